// The solver against the game itself: real deals, dealt by the game on the
// headless back end, are solved from what the driver sees, and every winning
// line, replayed by touching cards and the stock as a player would, wins.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "play/card_controller.h"
#include "play/layout/scene_layout.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "shell/home_controller.h"
#include "solver/solver.h"

namespace tp {
namespace {

class ReplayTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        HeadlessOptions options;
        options.seed = static_cast<std::uint64_t>(GetParam());
        options.dataDirectory = TP_SOURCE_DIR "/data";
        m_host = std::make_unique<HeadlessHost>(options);
        MarkHowToPlayClosed(m_host->Prefs());  // a player who has seen how to play
        auto made = Game::Create(m_host->GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        m_driver = std::make_unique<Driver>(
            *m_host, DriverGame{.dumpState = {},
                                .cardViews = [this] { return Play().CardViews(); },
                                .screenshot = {}});
        Run("wait 1.2");
        Run("tap @HomeController.OnButtonClassisClick");
        Run("wait 2.5");
    }

    PlayGameController& Play() { return m_game->playGameController(); }

    nlohmann::json Run(const std::string& line) {
        auto reply = m_driver->Execute(line);
        EXPECT_TRUE(reply && reply->value("ok", false))
            << line << ": " << (reply ? reply->dump() : "");
        return reply ? *reply : nlohmann::json();
    }

    // The deal as the player sees it: the tableau, the stock and the waste card.
    Position Seen() {
        Position position;
        const int tableau = static_cast<int>(Play().Elements().allCardList.size()) - 2;
        for (int i = 0; i < tableau; ++i) {
            const CardController& card = *Play().Elements().allCardList[static_cast<size_t>(i)];
            position.tableauValues.push_back(card.realIndex);
            position.removed.push_back(card.IsRemoved());
        }
        position.stock = Play().CardLeftValue();
        position.wasteTop = Play().CardRightValue().empty() ? -1 : Play().CardRightValue().back();
        return position;
    }

    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<Driver> m_driver;
};

TEST_P(ReplayTest, AWinningLineReplayedThroughTheGameWins) {
    auto layout = LayoutFromSceneFile(TP_SOURCE_DIR "/data/scenes/play.json");
    ASSERT_TRUE(layout.Ok()) << layout.Failure().message;
    const SolveResult solved = Solve(layout.Value(), Seen(), 20'000'000);
    if (solved.outcome != SolveResult::Outcome::Winnable) GTEST_SKIP() << "not a winnable deal";

    for (const int step : solved.line) {
        ASSERT_FALSE(Play().Session().EndRecorded());
        if (step == kDrawMove) {
            Run("tap @PlayGameController.OnDrawClick");
            Run("wait 0.3");  // the drawn card lands before the next touch
        } else {
            Run("tap card " + std::to_string(step));
            Run("wait 1.1");  // the played card's spin ends and the end tests run
        }
    }
    EXPECT_TRUE(Play().Session().EndRecorded());
    EXPECT_EQ(Play().Session().End(), DealEnd::Won);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReplayTest, ::testing::Values(1, 2, 3, 7, 42));

}  // namespace
}  // namespace tp
