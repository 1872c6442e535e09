// The result popup: the time pictures, the stars, the new-record mark and
// "BEST_SCORE", the Classic best times, each layout's buttons, Retry after an
// Arcade win, and the scale for the orientation, on the whole game.
#include <gtest/gtest.h>

#include <functional>

#include <climits>

#include "../play/play_fixture.h"
#include "daily/daily_controller.h"
#include "platform/input.h"
#include "platform/ui/handlers.h"
#include "records/best_times.h"
#include "records/user_data.h"
#include "shell/popup_controller.h"
#include "shell/shell_config.h"

namespace tp {
namespace {

TEST(PopupTimeDigitsTest, DrawsMinutesAndSecondsAndClampsWhatFourDigitsCannotHold) {
    struct Case {
        int seconds;
        const char* drawn;
    };
    for (const Case c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{60, "01:00"}, Case{599, "09:59"},
                         Case{754, "12:34"}, Case{5999, "99:59"}, Case{6000, "99:59"},
                         Case{INT_MAX, "99:59"}, Case{-1, "00:00"}, Case{INT_MIN, "00:00"}}) {
        EXPECT_EQ(FormatPopupTime(c.seconds), c.drawn) << c.seconds << " s";
        const std::array<int, 4> digits = PopupTimeDigits(c.seconds);
        const std::string joined{char('0' + digits[0]), char('0' + digits[1]), ':',
                                 char('0' + digits[2]), char('0' + digits[3])};
        EXPECT_EQ(joined, c.drawn) << c.seconds << " s";
    }
}

class PopupTest : public PlayFixture {
protected:
    PopupController& Popup() { return m_game->popupController(); }
    PopupView Shown() { return Popup().Drawn(); }

    // Wins a deal of `mode` in `time` seconds by playing its last card.
    void WinIn(int time, int mode, int mapLevel = 0) {
        Arrange(NearlyWon(mapLevel), mode);
        Play().SetTime(time);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
        ASSERT_EQ(Play().Session().End(), DealEnd::Won);
    }

    // The popup opened directly, as the win opens it, in `mode`.
    void ShowIn(int mode, int time) {
        Progress().EnterMode(static_cast<SceneManager::GameMode>(mode));
        Popup().HidePopup();
        Popup().ShowPopup(time, true, "");
    }

    // A click as the screen definition binds it.
    void Click(Element* button) {
        ASSERT_TRUE(RunClick(*button, m_host->GetPlatform().handlers, nullptr));
    }

    static bool Visible(const Element* button) { return button->ActiveInHierarchy(); }
};

TEST_F(PopupTest, AnArcadeWinShowsItsLevelStarsByTheTimeBandsAndItsTime) {
    struct Case {
        int time, stars;
        const char* drawn;
    };
    for (const Case c : {Case{95, 3, "01:35"}, Case{119, 3, "01:59"}, Case{120, 2, "02:00"},
                         Case{179, 2, "02:59"}, Case{180, 1, "03:00"}, Case{754, 1, "12:34"},
                         Case{6000, 1, "99:59"}, Case{86400, 1, "99:59"}}) {
        SCOPED_TRACE(std::to_string(c.time) + " s");
        WinIn(c.time, SceneManager::Arcade, 6);
        const PopupView view = Shown();
        EXPECT_EQ(view.layout, "arcade");
        EXPECT_EQ(view.level, 7);
        EXPECT_EQ(view.stars, c.stars);
        EXPECT_EQ(view.time, c.drawn);
        EXPECT_EQ(view.bestTimes, (std::array<std::string, 3>{}));
    }
}

// An Arcade win is measured against its level's own best time, a Daily win
// against the Daily one: the first win, or a faster one, is a new record, and
// the best drawn is the best as the win leaves it. "BEST_SCORE" is still kept
// as the fastest win of all for whatever reads it.
TEST_F(PopupTest, AFasterOrFirstWinIsANewRecordAndBecomesTheBestTime) {
    struct Case {
        int mode, storedBest, time;
        bool record;
        int bestAfter;
        const char* bestDrawn;  // "" where the layout shows no best time
    };
    const int arcade = SceneManager::Arcade, daily = SceneManager::Daily;
    for (const Case c :
         {Case{arcade, 0, 100, true, 100, "01:40"}, Case{arcade, 90, 100, false, 90, "01:30"},
          Case{arcade, 100, 90, true, 90, "01:30"}, Case{arcade, 100, 100, false, 100, "01:40"},
          Case{arcade, -7, 100, true, 100, "01:40"},  // a broken stored value
          Case{arcade, 7000, 6500, true, 6500, "99:59"},
          Case{arcade, 50, -30, false, 50, "00:50"},  // no real win
          Case{daily, 0, 80, true, 80, ""}, Case{daily, 60, 80, false, 60, ""}}) {
        SCOPED_TRACE(std::to_string(c.storedBest) + " stored, " + std::to_string(c.time) + " s");
        const std::string key =
            c.mode == arcade ? LevelBestTimeKey(1) : std::string(kDailyBestTimeKey);
        Prefs().SetInt(key, c.storedBest);
        Prefs().SetInt(kBestScoreKey, 0);
        Progress().SelectLevel(0);
        ShowIn(c.mode, c.time);
        const PopupView view = Shown();
        EXPECT_EQ(view.record, c.record);
        EXPECT_EQ(ReadLevelBestTime(Prefs(), 1), c.mode == arcade ? c.bestAfter : 0);
        EXPECT_EQ(Prefs().GetInt(kBestScoreKey), std::max(c.time, 0));
        EXPECT_EQ(view.best, c.bestDrawn);
        EXPECT_EQ(view.time, FormatPopupTime(c.time));
        Prefs().DeleteKey(key);
    }
}

// A Classic win is no level's best time, nor another level's: the first win of
// each level is its own record, drawn with its own time.
TEST_F(PopupTest, EachLevelIsMeasuredAgainstItsOwnBestTimeOnly) {
    WinIn(31, SceneManager::Classis);
    WinIn(100, SceneManager::Arcade, 0);
    PopupView view = Shown();
    EXPECT_EQ(view.level, 1);
    EXPECT_TRUE(view.record);
    EXPECT_EQ(view.best, "01:40");

    WinIn(150, SceneManager::Arcade, 1);
    view = Shown();
    EXPECT_EQ(view.level, 2);
    EXPECT_TRUE(view.record) << "level 1's faster time is not level 2's";
    EXPECT_EQ(view.best, "02:30");

    WinIn(120, SceneManager::Arcade, 0);
    view = Shown();
    EXPECT_FALSE(view.record);
    EXPECT_EQ(view.best, "01:40");
    EXPECT_EQ(view.time, "02:00");
}

// The rating prompt comes before the popup of every numberLevelShowPopUp-th
// level; the popup shown when it closes still marks the record its win set.
TEST_F(PopupTest, APopupShownAfterTheRatingPromptKeepsItsRecordMark) {
    Restart([](ShellConfig& config) { config.numberLevelShowPopUp = 7; });
    WinIn(100, SceneManager::Arcade, 6);
    EXPECT_FALSE(Popup().IsShown());
    Popup().ReShowDialog();
    const PopupView view = Shown();
    EXPECT_EQ(view.level, 7);
    EXPECT_TRUE(view.record);
    EXPECT_EQ(view.best, "01:40");
}

// The popup opens before the win is entered; it lists the best times as the win
// leaves them, and the records agree.
TEST_F(PopupTest, AClassicWinListsTheBestTimesWithItsNewTime) {
    struct Case {
        std::vector<int> before;
        int time;
        std::array<std::string, 3> listed;
        std::vector<int> after;
    };
    const int empty = kEmptyBestTime;
    for (const Case& c : {Case{{60, 120, empty}, 95, {"01:00", "01:35", "02:00"}, {60, 95, 120}},
                          Case{{empty, empty, empty}, 95, {"01:35", "", ""}, {95, empty, empty}},
                          Case{{60, 90, 100}, 200, {"01:00", "01:30", "01:40"}, {60, 90, 100}},
                          Case{{30, 40, 50}, 20, {"00:20", "00:30", "00:40"}, {20, 30, 40}}}) {
        SCOPED_TRACE(std::to_string(c.time) + " s");
        for (int place = 1; place <= kNumberTopScore; ++place)
            Prefs().SetInt(TopScoreKey(place), c.before[static_cast<std::size_t>(place - 1)]);
        WinIn(c.time, SceneManager::Classis);
        const PopupView view = Shown();
        EXPECT_EQ(view.layout, "classis");
        EXPECT_EQ(view.time, FormatPopupTime(c.time));
        EXPECT_EQ(view.bestTimes, c.listed);
        EXPECT_EQ(view.stars, 0);
        EXPECT_FALSE(view.record);
        EXPECT_EQ(Progress().Records().GetTopScore(), c.after);
    }
}

// Arcade goes on or replays, Daily replays or leaves, Classic goes on or leaves,
// whichever layout came before.
TEST_F(PopupTest, EachLayoutOffersItsOwnButtons) {
    struct Case {
        int mode;
        const char* layout;
        bool retry, next, menu, caption;
    };
    for (const Case c : {Case{SceneManager::Arcade, "arcade", true, true, false, false},
                         Case{SceneManager::Daily, "daily", true, false, true, true},
                         Case{SceneManager::Classis, "classis", false, true, true, false},
                         Case{SceneManager::Arcade, "arcade", true, true, false, false},
                         Case{SceneManager::Classis, "classis", false, true, true, false}}) {
        SCOPED_TRACE(c.layout);
        Progress().SelectLevel(0);
        ShowIn(c.mode, 100);
        EXPECT_EQ(Shown().layout, c.layout);
        EXPECT_EQ(Visible(Popup().retry), c.retry);
        EXPECT_EQ(Visible(Popup().nextElement), c.next);
        EXPECT_EQ(Visible(Popup().menu), c.menu);
        EXPECT_EQ(Visible(Popup().dailyText), c.caption);
    }
    EXPECT_EQ(Popup().dailyText->text->text, "Daily Challenge  ");
    Popup().HidePopup();
    EXPECT_EQ(Shown().layout, "");
    EXPECT_EQ(Shown().stars, 0);
}

// The win has moved the records on to the next level; Retry, with the new deal
// the screen definition binds after it, replays the level just won. The last
// level has no next one to step back from.
TEST_F(PopupTest, RetryAfterAnArcadeWinReplaysTheLevelJustWon) {
    const int lastLevel = Progress().MapNumber() * Progress().LevelPerMap() - 1;
    for (const int level : {0, 19, lastLevel}) {
        SCOPED_TRACE("level index " + std::to_string(level));
        WinIn(95, SceneManager::Arcade, level);
        EXPECT_EQ(Progress().Level(), std::min(level + 1, lastLevel));
        Click(Popup().retry);
        EXPECT_FALSE(Popup().IsShown());
        EXPECT_EQ(Progress().Level(), level);
        EXPECT_EQ(Progress().LevelRecord(), Progress().RecordOf(level));
        EXPECT_TRUE(Play().IsAnimDraw()) << "the level is dealt again";
        EXPECT_EQ(Play().CurrentLevel(), level + 1);
        EXPECT_FALSE(Progress().LastWinMovedOn()) << "Retry steps back once";
    }
}

TEST_F(PopupTest, AFirstArcadeWinRecordsItsStarsAndOpensTheNextLevel) {
    WinIn(95, SceneManager::Arcade, 0);
    EXPECT_EQ(Prefs().GetString(kUserDataKey).substr(0, 18), "*+1-3-8500+1-0-0+0");
    Click(Popup().nextElement);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Progress().Level(), 1);
    Seconds(7.1);  // the win celebration
    EXPECT_EQ(Play().CurrentLevel(), 2) << "Next deals level 2";
}

TEST_F(PopupTest, MenuAfterADailyWinReturnsToTheDailyScreen) {
    WinIn(80, SceneManager::Daily);
    Click(Popup().menu);
    EXPECT_TRUE(IsScreenVisible(*m_game->dailyController().alpha));
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().playGame));
}

// The back key closes the result or the lose popup first and leaves the
// finished table; New Deal deals from there, and the next back leaves.
TEST_F(PopupTest, TheBackKeyClosesTheResultOrTheLosePopupAndLeavesTheTable) {
    const auto back = [this] {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = Key::Back;
        m_host->GetInput().Push(event);
        Frames(1);
    };
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost" : "won");
        if (lost) {
            Arrange(NearlyWon(0));
            ShowScreen(*Play().Elements().losePopUp);
        } else {
            WinIn(95, SceneManager::Classis);
            ASSERT_TRUE(Popup().IsShown());
        }
        back();
        EXPECT_FALSE(Popup().IsShown());
        EXPECT_FALSE(IsScreenVisible(*Play().Elements().losePopUp));
        EXPECT_TRUE(IsScreenVisible(*Play().Elements().playGame));
        back();
        EXPECT_FALSE(IsScreenVisible(*Play().Elements().playGame));
        EXPECT_TRUE(IsScreenVisible(*m_game->homeController().alpha));
    }
}

TEST_F(PopupTest, TheLosePopupsContinueButtonDealsAnew) {
    Arrange(NearlyWon(0));
    ShowScreen(*Play().Elements().losePopUp);
    m_host->GetPlatform().loop.timeScale = 0.5f;
    Click(Play().Elements().losePopUp->Find("Continue"));
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().losePopUp));
    EXPECT_EQ(m_host->GetPlatform().loop.timeScale, 1);
    EXPECT_TRUE(Play().IsAnimDraw());
}

// Portrait enlarges both popups, a wide landscape screen gives them their own
// size back, and another landscape screen keeps what they had. A hidden result
// popup is left alone, except when the lose popup asks.
TEST_F(PopupTest, ThePopupsScaleForTheOrientation) {
    m_host->GetScreen().SetOrientationLock(OrientationLock::Auto);  // the game turns
    const auto resize = [this](ScreenSize size) {
        m_host->GetScreen().SetSize(size);
        Frames(1);
    };
    const auto scales = [this](float expected) {
        EXPECT_FLOAT_EQ(Popup().alpha->scale.x, expected);
        EXPECT_FLOAT_EQ(Play().Elements().loseDialog->scale.x, expected);
    };
    Progress().SelectLevel(0);
    ShowIn(SceneManager::Classis, 100);
    scales(1.3f);
    resize({1920, 1080});
    scales(1.3f);
    resize({2340, 1080});
    scales(1.0f);
    resize({1080, 2340});
    scales(1.3f);

    Popup().HidePopup();
    resize({2340, 1080});
    scales(1.3f);
    Popup().CheckLoseUI();
    scales(1.0f);
}

}  // namespace
}  // namespace tp
