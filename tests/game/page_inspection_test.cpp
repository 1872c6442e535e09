// The browser page's `dump` and `locate` answer as the headless driver does for
// the same game: the same state and the same rectangles, and the driver's
// errors for targets that name nothing.
#include "app/page_inspection.h"

#include <gtest/gtest.h>

#include "app/driver_game.h"
#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "records/how_to_play_record.h"

namespace tp {
namespace {

using nlohmann::json;

// Asks one running game the same question in two ways: `Run` sends a line to the headless driver,
// and `Locate` calls the page's function on the same game and platform. As no frame runs between
// two such calls, their replies describe the same moment and can be compared whole.
class PageInspectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        MarkHowToPlayClosed(m_host.Prefs());  // a player who has seen how to play
        auto made = Game::Create(m_host.GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        m_driver = std::make_unique<Driver>(m_host, MakeDriverGame(*m_game));
        // Passes the one-second loading screen, so each test begins on home.
        Run("wait 1.2");
    }

    static HeadlessOptions Options() {
        HeadlessOptions options;
        options.screen = {1080, 2340};
        options.dataDirectory = TP_SOURCE_DIR "/data";
        return options;
    }

    // Blank lines and comments give no reply; they become a null value here, which equals no real
    // reply.
    json Run(const std::string& line) { return m_driver->Execute(line).value_or(json()); }
    json Locate(const std::string& target) {
        return PageLocate(*m_game, m_host.GetPlatform(), target);
    }

    // Members are destroyed in reverse order: the driver first, then the game it was made from,
    // and last the host that both use. Keep them declared in this order.
    HeadlessHost m_host{Options()};
    std::unique_ptr<Game> m_game;
    std::unique_ptr<Driver> m_driver;
};

TEST_F(PageInspectionTest, LocatesWhatTheDriverLocates) {
    const char* const home[] = {"@HomeController.OnButtonClassisClick",
                                "@HomeController.OnButtonArcadeClick"};
    // The home buttons are located before the tap below, while home is still the screen on show.
    for (const char* target : home) EXPECT_EQ(Locate(target), Run(std::string("locate ") + target));
    ASSERT_TRUE(Run("tap @HomeController.OnButtonClassisClick")["ok"]);
    Run("wait 3");
    for (const char* target : {"card 0", "card 17", "card 27", "card 28", "card 29"}) {
        const json reply = Locate(target);
        // Checked apart from the comparison, because two equal error replies would satisfy that as
        // well.
        EXPECT_TRUE(reply["ok"]) << target << ": " << reply.dump();
        EXPECT_EQ(reply, Run(std::string("locate ") + target)) << target;
    }
}

// Covers an empty target, card numbers outside the range, an unknown handler, and whole commands
// given where a target belongs. The text with a line break must not be read as a card followed by
// a second command, and `#9` asks for a tenth button with that binding.
TEST_F(PageInspectionTest, TargetsThatNameNothingAreErrors) {
    for (const char* target :
         {"", "card 99", "card -1", "@NoSuchController.OnClick", "dump", "tap card 3",
          "card 3\nquit", "@HomeController.OnButtonClassisClick#9"}) {
        const json reply = Locate(target);
        EXPECT_EQ(reply["ok"], false) << target;
        EXPECT_TRUE(reply["error"].is_string()) << target;
    }
}

TEST_F(PageInspectionTest, DumpsTheDriversStateOfTheGame) {
    Run("tap @HomeController.OnButtonClassisClick");
    Run("wait 3");
    Run("tap card 28");  // the two piles: one of them draws
    Run("tap card 29");
    Run("wait 1");
    // Both dumps are taken with no frame between them, so fields that change with time still
    // agree.
    const json page = PageDump(*m_game, m_host.GetPlatform());
    const json driven = Run("dump");
    ASSERT_EQ(page["ok"], true);
    for (const char* field :
         {"screens", "deal", "texts", "mode", "date", "orientationLock", "volume"})
        EXPECT_EQ(page["state"][field], driven["state"][field]) << field;
    // Fixes the state itself and not just the agreement: of the two pile taps exactly one counts
    // as a move, and the comparison above was made on a deal that had really been played.
    EXPECT_EQ(page["state"]["deal"]["moves"], 1);
}

}  // namespace
}  // namespace tp
