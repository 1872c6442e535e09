// The game on a preferences file that fails: damaged or not a database, read-only,
// full, or removed while the game runs. The player is told once, on screen, after
// the loading screen; the game plays on in memory; and a damaged or read-only file
// is left exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "../platform/store/temp_folder.h"
#include "backends/headless/headless_host.h"
#include "deal/deal_state.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "platform/store/sqlite_prefs.h"
#include "play/play_game_controller.h"
#include "records/saved_deal.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/notice_controller.h"
#include "shell/scene_manager.h"

namespace tp {
namespace {

using testing::HasSubstr;

using test::Bytes;

// A store with a little progress in it, written and closed.
void WriteStore(const std::string& file) {
    auto prefs = SqlitePrefs::Open(file);
    ASSERT_TRUE(prefs.Ok());
    prefs.Value()->SetString("USER_DATA", "*+1-3-8500+1-0-0");
    for (int i = 0; i < 200; ++i) prefs.Value()->SetString("filler" + std::to_string(i), "x");
}

// The file cannot be written even by the superuser while it is immutable.
bool SetImmutable(const std::string& file, bool on) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

class FailingStoreTest : public testing::Test {
protected:
    // `beforeGame` runs on the opened store before the game starts on it.
    void Start(const std::function<void(Preferences&)>& beforeGame = {}) {
        HeadlessOptions options;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        options.prefsPath = m_file;
        options.noAds = true;
        m_host = std::make_unique<HeadlessHost>(options);
        if (beforeGame) beforeGame(m_host->Prefs());
        auto made = Game::Create(m_host->GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
    }
    void TearDown() override {
        m_game.reset();
        m_host.reset();
    }

    void Seconds(double seconds) {
        m_host->Frames(static_cast<long long>(seconds * m_host->Fps()));
    }
    bool NoticeShown() { return m_game->noticeController().IsNoticeShown(); }
    std::string NoticeText() { return m_game->noticeController().message->text->text; }

    // Enters Classis (closing how to play, which a fresh game shows first), makes
    // a few moves and leaves; comes back to the same deal.
    void PlayAndResume() {
        PlayGameController& play = m_game->playGameController();
        m_game->homeController().OnButtonClassisClick();
        if (m_game->howToPlayController().IsShown()) m_game->howToPlayController().OnCloseClick();
        ASSERT_TRUE(play.IsShown()) << "the deal goes ahead";
        Seconds(2.5);
        for (int i = 0; i < 3; ++i) {
            play.OnDrawClick();
            Seconds(0.5);
        }
        const std::vector<int> stock = play.Deal().stock;
        play.OnButtonBackClick();
        Seconds(0.5);
        m_game->homeController().OnButtonClassisClick();
        Seconds(0.5);
        EXPECT_EQ(play.Deal().stock, stock) << "the deal is kept in memory";
        play.OnButtonBackClick();
        Seconds(0.5);
    }

    test::TempFolder m_folder;
    std::string m_file = m_folder.File("prefs.sqlite3");
    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;
};

TEST_F(FailingStoreTest, ADamagedFileIsToldOnceAfterLoadingAndNeverWritten) {
    struct Damage {
        const char* what;
        void (*make)(const std::string& file);
        const char* said;
    };
    const Damage damages[] = {
        {"not a database",
         [](const std::string& file) { std::ofstream(file) << "my shopping list\n"; },
         "not a preferences database"},
        {"a damaged database",
         [](const std::string& file) {
             WriteStore(file);
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(4096 + 100);  // inside the table's pages
             out << std::string(2000, '\x5a');
         },
         "damaged"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::filesystem::remove(m_file);
        damage.make(m_file);
        const std::string before = Bytes(m_file);
        Start();
        EXPECT_FALSE(NoticeShown()) << "not over the loading screen";
        Seconds(1.1);
        ASSERT_TRUE(NoticeShown());
        EXPECT_THAT(NoticeText(), HasSubstr(damage.said));
        EXPECT_THAT(NoticeText(), HasSubstr("not be saved"));
        m_game->noticeController().OnOkClick();
        EXPECT_FALSE(NoticeShown());
        PlayAndResume();
        EXPECT_FALSE(NoticeShown()) << "told once";
        m_game.reset();
        m_host.reset();
        EXPECT_EQ(Bytes(m_file), before);
    }
}

TEST_F(FailingStoreTest, AReadOnlyFileIsToldAndLeftAsItWas) {
    WriteStore(m_file);
    const bool superuser = ::geteuid() == 0;
    if (superuser ? !SetImmutable(m_file, true) : ::chmod(m_file.c_str(), 0400) != 0)
        GTEST_SKIP() << "this file system cannot make the file read-only";
    const std::string before = Bytes(m_file);
    Start();
    Seconds(1.1);
    ASSERT_TRUE(NoticeShown());
    EXPECT_THAT(NoticeText(), HasSubstr("read-only"));
    // The back key closes the notice, and does not quit from the home screen under it.
    InputEvent back;
    back.kind = InputEvent::Kind::KeyDown;
    back.key = Key::Back;
    m_host->GetInput().Push(back);
    m_host->Frame();
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(m_host->QuitRequested());
    PlayAndResume();
    m_game.reset();
    m_host.reset();
    if (superuser) SetImmutable(m_file, false);
    EXPECT_EQ(Bytes(m_file), before);
}

TEST_F(FailingStoreTest, AFullDiskIsToldOnceAndTheGamePlaysOnInMemory) {
    // No room beyond the empty store: the first start's records don't fit.
    Start([](Preferences& prefs) {
        auto* store = dynamic_cast<SqlitePrefs*>(&prefs);
        ASSERT_NE(store, nullptr);
        store->LimitPages(1);
    });
    EXPECT_FALSE(NoticeShown());
    Seconds(1.1);
    ASSERT_TRUE(NoticeShown());
    EXPECT_THAT(NoticeText(), HasSubstr("full"));
    m_game->noticeController().OnOkClick();
    PlayAndResume();
    EXPECT_FALSE(NoticeShown()) << "told once";
    m_game.reset();
    m_host.reset();
    EXPECT_TRUE(test::ExecOn(m_file, "PRAGMA integrity_check"));
}

TEST_F(FailingStoreTest, AFileRemovedWhileRunningIsToldOnceAndTheGamePlaysOnInMemory) {
    Start();
    Seconds(1.1);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_file + suffix);
    PlayAndResume();
    ASSERT_TRUE(NoticeShown());
    EXPECT_THAT(NoticeText(), HasSubstr("moved or deleted"));
    m_game->noticeController().OnOkClick();
    PlayAndResume();
    EXPECT_FALSE(NoticeShown());
}

TEST(NoticeText, BreaksAtSpacesAndCutsWordsLongerThanALine) {
    const std::string wrapped = WrapNoticeText(
        "Could not open the preferences file '/home/player/.local/share/threepeaks/ThreePeaks/"
        "prefs.sqlite3': the file is read-only.",
        30);
    std::size_t start = 0;
    while (start < wrapped.size()) {
        const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
        EXPECT_LE(end - start, 30u) << wrapped;
        start = end + 1;
    }
    EXPECT_THAT(wrapped, HasSubstr("Could not open the"));
    EXPECT_THAT(wrapped, HasSubstr("the file is read-only."));
    EXPECT_EQ(WrapNoticeText("a b", 30), "a b");
}

}  // namespace
}  // namespace tp
