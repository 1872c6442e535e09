// The game on files that are not simply a store it made: another program's
// database is told to the player and left byte for byte as it was, and a store
// whose texts another program rewrote as bytes is read as the texts they are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../platform/store/temp_folder.h"
#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "platform/store/sqlite_prefs.h"
#include "records/player_progress.h"
#include "records/user_data.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/notice_controller.h"
#include "shell/scene_manager.h"

namespace tp {
namespace {

using testing::HasSubstr;

using test::Bytes;

class StoreOwnershipTest : public testing::Test {
protected:
    void Start() {
        HeadlessOptions options;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        options.prefsPath = m_file;
        options.noAds = true;
        m_host = std::make_unique<HeadlessHost>(options);
        auto made = Game::Create(m_host->GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
    }
    void Stop() {
        m_game.reset();
        m_host.reset();
    }
    void TearDown() override { Stop(); }
    void Seconds(double seconds) {
        m_host->Frames(static_cast<long long>(seconds * m_host->Fps()));
    }

    test::TempFolder m_folder;
    std::string m_file = m_folder.File("prefs.sqlite3");
    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;
};

TEST_F(StoreOwnershipTest, AnotherProgramsDatabaseIsToldAndLeftByteForByte) {
    ASSERT_TRUE(test::ExecOn(m_file,
                             "CREATE TABLE scores (name TEXT, points INTEGER);"
                             "INSERT INTO scores VALUES ('ann', 3), ('bob', 5)"));
    const std::string before = Bytes(m_file);
    Start();
    Seconds(1.1);
    NoticeController& notice = m_game->noticeController();
    ASSERT_TRUE(notice.IsNoticeShown());
    std::string said = notice.message->text->text;
    std::replace(said.begin(), said.end(), '\n', ' ');  // as wrapped to fit the panel
    EXPECT_THAT(said, HasSubstr("not one of this game's preferences files"));
    EXPECT_THAT(said, HasSubstr("not be saved"));
    notice.OnOkClick();
    m_game->homeController().OnButtonClassisClick();
    m_game->howToPlayController().OnCloseClick();  // a fresh game shows it first
    Seconds(3);
    Stop();
    EXPECT_TRUE(Bytes(m_file) == before) << "the file was written";
}

// Five levels won, kept as bytes by a program that copied the store.
TEST_F(StoreOwnershipTest, LevelRecordsStoredAsBytesKeepTheirLevels) {
    const std::string records = "*+1-3-8500+1-2-7000+1-3-9000+1-1-1100+1-2-6000+1-0-0+0-0-0";
    {
        auto prefs = SqlitePrefs::Open(m_file);
        ASSERT_TRUE(prefs.Ok());
        prefs.Value()->SetString(kUserDataKey, records);
    }
    ASSERT_TRUE(test::ExecOn(
        m_file, "UPDATE prefs SET value = CAST(value AS BLOB) WHERE key = 'USER_DATA'"));
    Start();
    Seconds(1.1);
    const std::vector<MapData>& levels = m_game->progress().Levels();
    ASSERT_GE(levels.size(), 7u);
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(levels[static_cast<std::size_t>(level)].score, 0) << "still won";
        EXPECT_FALSE(levels[static_cast<std::size_t>(level)].isLock);
    }
    EXPECT_FALSE(levels[5].isLock);
    EXPECT_FALSE(m_game->noticeController().IsNoticeShown());
    EXPECT_EQ(m_host->Prefs().GetString(kUserDataKey), records);
}

}  // namespace
}  // namespace tp
