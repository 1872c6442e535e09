// The rating prompt that comes before the result popup on every twentieth
// Arcade level, and the second rating panel that only stores its answers.
#include <gtest/gtest.h>

#include <functional>

#include "../play/play_fixture.h"
#include "arcade/reward_controller.h"
#include "platform/ui/handlers.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/popup_controller.h"
#include "shell/rate_game_controller.h"
#include "shell/shell_config.h"

namespace tp {
namespace {

class RateTest : public PlayFixture {
protected:
    PopupController& Popup() { return m_game->popupController(); }
    PopUpRateController& Prompt() { return m_game->popUpRateController(); }
    bool PromptShown() { return IsScreenVisible(*Prompt().alpha); }
    const std::vector<std::string>& Urls() { return m_host->GetApp().Urls(); }

    // The result popup of an Arcade win, opened directly.
    void ArcadeWin(int levelIndex, int time) {
        Progress().EnterMode(SceneManager::Arcade);
        Progress().SelectLevel(levelIndex);
        Popup().ShowPopup(time, true, "");
    }

    void Click(const std::string& path) {
        Element* button = Prompt().alpha->Find(path);
        ASSERT_TRUE(button) << path;
        ASSERT_TRUE(RunClick(*button, m_host->GetPlatform().handlers, nullptr));
    }
};

TEST_F(RateTest, ThePromptComesInsteadOfThePopupOnEveryTwentiethArcadeLevel) {
    struct Case {
        int levelIndex, every;
        bool prompt;
    };
    for (const Case c :
         {Case{39, 20, true}, Case{19, 20, true}, Case{40, 20, false}, Case{0, 20, false},
          Case{-1, 20, false}, Case{39, 0, false}, Case{9, 5, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.levelIndex + 1) + ", every " +
                     std::to_string(c.every));
        Restart([&c](ShellConfig& config) { config.numberLevelShowPopUp = c.every; });
        Popup().HidePopup();
        Prompt().HidePopUpRate();
        ArcadeWin(c.levelIndex, 100);
        EXPECT_EQ(PromptShown(), c.prompt);
        EXPECT_EQ(Popup().IsShown(), !c.prompt);
    }
}

// The back key closes the prompt as "Not now" does: the result of the win
// comes up on the play screen, which stays.
TEST_F(RateTest, TheBackKeyClosesThePromptAndLeavesThePlayScreen) {
    Progress().EnterMode(SceneManager::Arcade);
    m_game->homeController().HideHome();
    Play().ShowPlayGame(true, false);
    ArcadeWin(19, 100);
    ASSERT_TRUE(PromptShown());
    Manager().OnButtonBackNativeClick();
    EXPECT_FALSE(PromptShown());
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_TRUE(IsScreenVisible(*Play().Elements().playGame));
    EXPECT_TRUE(Urls().empty());
}

// Either button closes the prompt and shows the popup of the win it came before,
// which the records have meanwhile entered; Rate opens the store page on the way.
TEST_F(RateTest, ClosingThePromptShowsTheResultPopupOfTheWin) {
    Restart([](ShellConfig& config) { config.rateUrl = "https://example.org/threepeaks"; });
    for (const bool rate : {false, true}) {
        SCOPED_TRACE(rate ? "Rate" : "Not now");
        Arrange(NearlyWon(39), SceneManager::Arcade);
        Play().SetTime(130);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
        // The first win of level 40 shows its reward first.
        if (!rate) m_game->rewardController().HideReward();
        ASSERT_TRUE(PromptShown());
        EXPECT_FALSE(Popup().IsShown());
        EXPECT_EQ(Progress().Level(), 40);
        const std::size_t opened = Urls().size();
        Click(rate ? "Rate" : "NotNow");
        EXPECT_FALSE(PromptShown());
        ASSERT_TRUE(Popup().IsShown());
        const PopupView view = Popup().Drawn();
        EXPECT_EQ(view.layout, "arcade");
        EXPECT_EQ(view.level, 40);
        EXPECT_EQ(view.stars, 2);
        EXPECT_EQ(view.time, "02:10");
        EXPECT_EQ(Urls().size(), opened + (rate ? 1 : 0));
        if (rate) {
            EXPECT_EQ(Urls().back(), "https://example.org/threepeaks");
        }
    }
}

TEST_F(RateTest, TheSecondRatingPanelStoresItsAnswerAndCloses) {
    struct Case {
        const char* button;
        int rateData, levelRating;
        bool opensStore;
    };
    RateGameController& panel = m_game->rateGameController();
    EXPECT_FALSE(IsScreenVisible(*panel.panel)) << "nothing shows it";
    for (const Case c :
         {Case{"RateNow", 1, 7, true}, Case{"Later", 0, 0, false}, Case{"Never", 1, 7, false}}) {
        SCOPED_TRACE(c.button);
        Prefs().SetInt(kRateDataKey, 5);
        Prefs().SetInt(kLevelRatingKey, 7);
        ShowScreen(*panel.panel);
        const std::size_t opened = Urls().size();
        Element* button = panel.panel->Find(c.button);
        ASSERT_TRUE(button);
        ASSERT_TRUE(RunClick(*button, m_host->GetPlatform().handlers, nullptr));
        EXPECT_EQ(Prefs().GetInt(kRateDataKey), c.rateData);
        EXPECT_EQ(Prefs().GetInt(kLevelRatingKey), c.levelRating);
        EXPECT_FALSE(IsScreenVisible(*panel.panel));
        ASSERT_EQ(Urls().size(), opened + (c.opensStore ? 1 : 0));
        if (c.opensStore) {
            EXPECT_EQ(Urls().back(), "market://details?id=" + m_host->GetApp().PackageIdentifier());
        }
    }
}

}  // namespace
}  // namespace tp
