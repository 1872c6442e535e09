// The daily screen on the whole game: the month grid, the day offered, the
// panel, the arrows and their warnings, the popups, the cup celebration, the
// start of a day's deal and its banner, and the trophy screen.
#include "daily_game_fixture.h"
#include "play/confirm_new_deal.h"
#include "records/saved_game.h"

namespace tp {
namespace {

// 2026: 1 March is day 60 and a Sunday; 1 August is day 213 and a Saturday.
constexpr int kMarch1 = 60;

// Starts the whole game on a chosen date with a prepared store, then works the daily and trophy
// screens and reads back their elements, the store and the play screen. Days are handled as days
// of the year, so expected values are written as offsets from 1 March, while Cell looks a day up
// by its number in the month shown. Start must come first in each test, since it builds the host
// and the game. Timed effects move on only when the test runs frames or seconds.
class DailyScreenTest : public DailyGameFixture {};

TEST_F(DailyScreenTest, OpensOnTheNewestUnsolvedDayWithSolvedDaysTickedAndFutureDaysGrey) {
    // The solved days are 69 to 71, the 10th to the 12th, and today is the 12th. The search back
    // from today therefore stops at day 68, the 9th.
    Start({2026, 3, 12, 9, 0, 0}, Stored(3, Days(kMarch1 + 9, kMarch1 + 11)));
    OpenDaily();
    ASSERT_TRUE(Shown(Daily().alpha));
    EXPECT_EQ(Daily().currentDaily, kMarch1 + 8) << "the 9th";
    EXPECT_TRUE(Cell(9).selected);
    EXPECT_EQ(Cell(9).block->image->color, kSelectedDayColor);
    EXPECT_EQ(Text(Daily().currentDate), "March 9");
    EXPECT_EQ(Text(Daily().solvedElement), "Unsolved");
    EXPECT_EQ(Text(Daily().buttonPlayText), "Play");
    EXPECT_EQ(Daily().buttonPlay->image->color, kPlayButtonColor);

    // A solved day draws its tick in the first digit's picture and hides the second, so a
    // two-digit day such as the 10th shows no leftover digit.
    const DayController& solved = Cell(10);
    EXPECT_EQ(solved.dayText[0]->image->sprite, "ui/tick");
    EXPECT_FALSE(solved.dayText[1]->active);
    EXPECT_EQ(Cell(8).dayText[0]->image->sprite, "digit/2/8");
    EXPECT_FALSE(Cell(8).dayText[1]->active) << "one digit, one picture";

    for (int day = 1; day <= 31; ++day) {
        const DayController& cell = Cell(day);
        EXPECT_EQ(cell.isBlock, day > 12) << day;
        EXPECT_EQ(cell.block->image->takesTouches, day > 12) << day;
        // The colour is checked for future days only, because the same block image also carries
        // the colour of the selected day, here the 9th.
        if (day > 12) {
            EXPECT_EQ(cell.block->image->color, kFutureDayColor) << day;
        }
    }
    EXPECT_EQ(Text(Daily().thisMonth), "This Month: 3");
    EXPECT_EQ(Text(Daily().allTime), "All Time: 3");
}

TEST_F(DailyScreenTest, AllDaysSolvedOffersToday) {
    // Days 60 to 71 are all won and 71 is today, so no unsolved day is left to offer and the
    // choice falls back to today.
    Start({2026, 3, 12, 9, 0, 0}, Stored(3, Days(kMarch1, kMarch1 + 11)));
    OpenDaily();
    EXPECT_EQ(Daily().currentDaily, kMarch1 + 11);
    EXPECT_EQ(Text(Daily().solvedElement), "Solved");
    EXPECT_EQ(Text(Daily().buttonPlayText), "Replay");
    EXPECT_EQ(Daily().buttonPlay->image->color, kReplayButtonColor);
    EXPECT_TRUE(Daily().buttonPlay->button->enabled);
    // 12 of 31 days lies between 10 and 20, so the cup has the bronze colour.
    EXPECT_EQ(Daily().cupElement->image->color, CupProgressColor(12, 31));
}

TEST_F(DailyScreenTest, TheGridStartsOnTheWeekdayOfTheFirstAndHidesCellsOutsideTheMonth) {
    Start({2026, 8, 20, 9, 0, 0}, Stored(1, {}));
    struct Case {
        int month, firstCell, days;
    };
    // The first cell is the weekday of the 1st, counted from Sunday as 0: in 2026 that is 0 for
    // February and March and 6 for August.
    for (const Case c : {Case{3, 0, 31}, Case{8, 6, 31}, Case{2, 0, 28}}) {
        SCOPED_TRACE(c.month);
        // The month is set by hand because GetMonthDate is called here without the arrows that
        // normally lead to it.
        Daily().currentMonth = c.month;
        Daily().GetMonthDate(c.month, true);
        for (int i = 0; i < static_cast<int>(Daily().allDay.size()); ++i) {
            const DayController& cell = Daily().allDay[static_cast<std::size_t>(i)];
            // August fills cells 6 to 36, so cell 6 holds the 1st and cell 36 the 31st.
            const bool inMonth = i >= c.firstCell && i < c.firstCell + c.days;
            EXPECT_EQ(cell.Shown(), inMonth) << i;
            EXPECT_EQ(cell.buttonElement->active, inMonth) << i;
            if (inMonth) {
                EXPECT_EQ(cell.day, i - c.firstCell + 1);
            }
        }
    }
    // February was drawn last and fills cells 0 to 27, so the 42nd cell must be hidden again after
    // August.
    EXPECT_FALSE(Daily().allDay[42 - 1].Shown());
}

TEST_F(DailyScreenTest, ADayCellSelectsItsDayAndEarlierMonthsHaveNoGreyDays) {
    Start({2026, 4, 10, 9, 0, 0}, Stored(3, {kMarch1 + 4}));
    OpenDaily();
    // An argument of true steps back a month and false steps forward; here it goes from April to
    // March.
    Daily().OnChangeClick(true);
    EXPECT_EQ(Daily().currentMonth, 3);
    for (int day = 1; day <= 31; ++day) EXPECT_FALSE(Cell(day).isBlock) << day;
    Click(Cell(5).buttonElement);
    // The 5th of March is 60 + 4 = 64, the day stored as won, which is why the button offers a
    // replay.
    EXPECT_EQ(Daily().currentDaily, kMarch1 + 4);
    EXPECT_EQ(Text(Daily().currentDate), "March 5");
    EXPECT_EQ(Text(Daily().buttonPlayText), "Replay");
    // Adds up the flags over the whole grid, so a day that stayed selected after the click would
    // make the sum 2.
    int selected = 0;
    for (const DayController& cell : Daily().allDay) selected += cell.selected;
    EXPECT_EQ(selected, 1);
}

TEST_F(DailyScreenTest, AFutureDayStartsNothing) {
    Start({2026, 3, 15, 9, 0, 0});
    OpenDaily();
    // Marks the daily slot's save, so that the check at the end can tell whether the refused start
    // touched it.
    Prefs().SetInt("SAVE2", 1);
    // Day 80 is 21 March, six days after today.
    Daily().ShowDailyDay(80, 21, false, true);
    EXPECT_FALSE(Daily().buttonPlay->button->enabled);
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // future day.
    Daily().onButtonPlayClick();
    Frames(2);
    EXPECT_FALSE(Shown(Play().Elements().playGame));
    EXPECT_TRUE(Shown(Daily().alpha));
    EXPECT_EQ(Prefs().GetInt("SAVE2"), 1);
}

TEST_F(DailyScreenTest, ArrowsAndWarningsBetweenTheFirstViewableAndTheCurrentMonth) {
    Start({2026, 5, 20, 9, 0, 0}, Stored(3, {}));
    OpenDaily();
    EXPECT_EQ(Daily().left->image->color, kArrowEnabledColor);
    EXPECT_EQ(Daily().right->image->color, kArrowDisabledColor);

    // May is the current month, so a step forward must keep it and show the warning. The warning
    // uses the cup popup, whose cup lines are hidden meanwhile.
    Daily().OnChangeClick(false);
    EXPECT_EQ(Daily().currentMonth, 5);
    EXPECT_TRUE(Daily().popUpCup->active);
    EXPECT_TRUE(Daily().warning->active);
    EXPECT_FALSE(Daily().broneText->active);
    EXPECT_EQ(Text(Daily().warning), kNextMonthWarning);
    Click(Daily().popUpCup->Find("Panel/Ok"));
    EXPECT_FALSE(Daily().popUpCup->active);

    // Two steps back go from May to March, the first viewable month, where the left arrow turns to
    // its disabled colour.
    Daily().OnChangeClick(true);
    Daily().OnChangeClick(true);
    EXPECT_EQ(Daily().currentMonth, 3);
    EXPECT_EQ(Text(Daily().textMonth), "March");
    EXPECT_EQ(Daily().left->image->color, kArrowDisabledColor);
    EXPECT_EQ(Daily().right->image->color, kArrowEnabledColor);
    // The handler still runs at the limit; the month stays and the popup now carries the other
    // warning.
    Daily().OnChangeClick(true);
    EXPECT_EQ(Daily().currentMonth, 3);
    EXPECT_EQ(Text(Daily().warning), kPreviousMonthWarning);
}

TEST_F(DailyScreenTest, TheCupPopupTellsWhatEachCupNeeds) {
    // Ten days won are exactly enough for bronze, leaving 20 - 10 = 10 for silver and 31 - 10 = 21
    // for gold.
    Start({2026, 3, 15, 9, 0, 0}, Stored(3, Days(kMarch1, kMarch1 + 9)));
    OpenDaily();
    EXPECT_EQ(Text(Daily().thisMonth), "This Month: 10");
    Click(Daily().cupElement);
    EXPECT_TRUE(Daily().popUpCup->active);
    // The popup is shared with the month warnings, so opening it for the cups must hide the
    // warning line.
    EXPECT_FALSE(Daily().warning->active);
    EXPECT_EQ(Text(Daily().broneText), "Bronze is earned");
    EXPECT_EQ(Text(Daily().silverText), "10 until Silver");
    EXPECT_EQ(Text(Daily().goldText), "21 until Gold");
}

TEST_F(DailyScreenTest, TheFirstDaysOfAMonthReportTheCupOfTheMonthBefore) {
    struct Case {
        LocalDateTime date;
        std::vector<int> solved;
        bool shown;
        const char* month;
        const char* info;
        int cup;
    };
    // A result is shown only for a month that earned a cup: 12 days of March give one, 9 days do
    // not. The case of 28 February reports the current month itself, on its last day with all 28
    // days won. On 1 January there is neither a win nor an earlier month in the year.
    const Case cases[] = {
        {{2026, 4, 1, 9, 0, 0},
         Days(kMarch1, kMarch1 + 11),
         true,
         "March",
         "Solved 12 out of 31\nBronze is earned",
         Bronze},
        {{2026, 4, 1, 9, 0, 0}, Days(kMarch1, kMarch1 + 8), false, "", "", None},
        {{2026, 4, 2, 9, 0, 0},
         Days(kMarch1, kMarch1 + 30),
         true,
         "March",
         "Solved 31 out of 31\nGold is earned",
         Gold},
        {{2026, 2, 28, 9, 0, 0},
         Days(32, 59),
         true,
         "February",
         "Solved 28 out of 28\nGold is earned",
         Gold},
        {{2026, 1, 1, 9, 0, 0}, {}, false, "", "", None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.month) + "/" + std::to_string(c.date.day));
        // The first month is January for all cases, so it lies before each month that is reported.
        Start(c.date, Stored(1, c.solved));
        OpenDaily();
        EXPECT_EQ(Daily().popUpCupInfo->active, c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(Text(Daily().monthElement), c.month);
        EXPECT_EQ(Text(Daily().info), c.info);
        EXPECT_EQ(Daily().cupPopUp->image->color, CupTint(c.cup));
        Daily().onButtonCloseCupPopUpInfo();
        EXPECT_FALSE(Daily().popUpCupInfo->active);
    }
}

// The tenth and twentieth days of a month, and only they, run the celebration
// when the player comes back from the deal's result.
TEST_F(DailyScreenTest, TheCupCelebrationRunsAtTenAndTwentyAndFadesAway) {
    struct Case {
        int solvedBefore;
        bool runs;
        int cup;
    };
    // The win saved below adds one day, so 9 becomes 10 and 19 becomes 20, which run the
    // celebration. From 10 or 20 the count goes to 11 or 21, and the cup was already won.
    for (const Case c : {Case{9, true, Bronze}, Case{19, true, Silver}, Case{10, false, None},
                         Case{20, false, None}}) {
        SCOPED_TRACE(c.solvedBefore);
        Start({2026, 3, 25, 9, 0, 0}, Stored(3, Days(kMarch1, kMarch1 + c.solvedBefore - 1)));
        OpenDaily();
        // Records the win for the day on offer, the 25th, which none of the cases has solved
        // beforehand. ShowDaily(true) then opens the screen as on the way back from a result.
        Daily().saveDaily(100, 2);
        Daily().ShowDaily(true);
        EXPECT_EQ(Daily().cupWinLayer->active, c.runs);
        if (!c.runs) continue;
        EXPECT_EQ(Daily().cupWin->image->color, CupTint(c.cup));
        // The cup is still opaque at 2.4 seconds, partly faded at 2.7 and gone with its layer by
        // 3.05. The times checked keep some distance from the moments of change.
        Seconds(2.4);
        EXPECT_EQ(Daily().cupWin->image->color.a, 1);
        Seconds(0.3);
        EXPECT_LT(Daily().cupWin->image->color.a, 1);
        EXPECT_TRUE(Daily().cupWinLayer->active);
        Seconds(0.35);
        EXPECT_FALSE(Daily().cupWinLayer->active);
    }
}

TEST_F(DailyScreenTest, PlayStartsTheDaysDealWithItsBannerForTwoSeconds) {
    Start({2026, 3, 15, 9, 0, 0});
    OpenDaily();
    Click(Cell(7).buttonElement);
    Click(Daily().buttonPlay);
    Frames(1);
    EXPECT_TRUE(Shown(Play().Elements().playGame));
    EXPECT_FALSE(Shown(Daily().alpha));
    EXPECT_FALSE(Shown(m_game->homeController().alpha));
    EXPECT_EQ(Progress().Mode(), SceneManager::Daily);
    // The day of the deal is stored as a day of the year: 7 March is 60 + 6 = 66.
    EXPECT_EQ(Prefs().GetInt(kSetDateKey), kMarch1 + 6);
    EXPECT_TRUE(Play().Elements().dailyObj->active);
    EXPECT_EQ(Text(Play().Elements().dailyText), "Playing Daily Challenge 3/7/2026");
    // The checks at about 1.9 and 2.1 seconds enclose the two seconds that the banner stays.
    Seconds(1.9);
    EXPECT_TRUE(Play().Elements().dailyObj->active);
    Seconds(0.2);
    EXPECT_FALSE(Play().Elements().dailyObj->active);
}

// The daily slot's deal is kept only for the day it was dealt for.
TEST_F(DailyScreenTest, ChoosingTheSameDayAgainResumesItsDealAndAnotherDayDealsAnew) {
    Start({2026, 3, 15, 9, 0, 0});
    OpenDaily();
    Click(Cell(7).buttonElement);
    Click(Daily().buttonPlay);
    Seconds(2.5);
    // The draw counts as a move and changes the stock, so a resumed deal can be told from a new
    // one, which has no moves.
    Play().OnDrawClick();
    Seconds(0.5);
    const int moves = Play().Session().Moves();
    const std::vector<int> stock = Play().CardLeftValue();
    // Slot 2 holds the daily deal; without a resumable save there the next part could not show a
    // resume.
    ASSERT_TRUE(IsResumable(Prefs(), 2));

    Manager().OnButtonBackNativeClick();
    ASSERT_TRUE(Shown(Daily().alpha));
    Click(Cell(7).buttonElement);
    Click(Daily().buttonPlay);
    Frames(2);
    // The same day was chosen, so the moves and the stock must come back unchanged and without a
    // question.
    EXPECT_EQ(Play().Session().Moves(), moves) << "resumed";
    EXPECT_EQ(Play().CardLeftValue(), stock);

    Manager().OnButtonBackNativeClick();
    // The 8th differs from the day stored with the deal, so playing it would replace a deal that
    // has moves. The game asks first, and the new day is dealt after NewDeal.
    Click(Cell(8).buttonElement);
    Click(Daily().buttonPlay);
    ASSERT_TRUE(m_game->confirmNewDeal().IsShown())
        << "the deal moved in is given up only once confirmed";
    m_game->confirmNewDeal().NewDeal();
    Frames(2);
    EXPECT_EQ(Play().Session().Moves(), 0) << "a new deal";
    EXPECT_EQ(Prefs().GetInt(kSetDateKey), kMarch1 + 7);
}

TEST_F(DailyScreenTest, AWonDayIsTickedAndOffersReplay) {
    Start({2026, 3, 15, 9, 0, 0});
    OpenDaily();
    // No day was won yet, so the day on offer is today, the 15th, and the win goes there.
    Daily().saveDaily(95, 3);
    Daily().ShowDaily(true);
    EXPECT_EQ(Daily().currentDaily, kMarch1 + 13) << "the day before";
    // Reopening moved the selection to the 14th, the newest unsolved day, so the won day has to be
    // selected before its replay text can be read.
    Click(Cell(15).buttonElement);
    EXPECT_EQ(Cell(15).dayText[0]->image->sprite, "ui/tick");
    EXPECT_EQ(Text(Daily().buttonPlayText), "Replay");
    EXPECT_EQ(Text(Daily().allTime), "All Time: 1");
}

TEST_F(DailyScreenTest, TheLayoutFollowsTheOrientationSettingAndTheScreensShape) {
    // A stored 0 lets the layout follow the shape of the screen; this start is on a sideways one.
    Start({2026, 3, 15, 9, 0, 0}, [](Preferences& prefs) { prefs.SetInt("ORIENT_MODE", 0); },
          {1920, 1080});
    OpenDaily();
    EXPECT_EQ(Daily().popUp->LocalPosition(), (Vec2{-270, -110}));
    EXPECT_EQ(Daily().popUp->scale.x, 0.85f) << "1920 x 1080 is a tall shape";
    EXPECT_EQ(Daily().bgBottom->LocalPosition(), (Vec2{370, -50}));
    EXPECT_EQ(Daily().rectBgBottom->Size(), (Vec2{515, 450}));
    m_host->GetScreen().SetSize({1080, 1920});
    // The layout is renewed while frames run, so the new positions can't be read straight after
    // SetSize.
    Frames(2);
    EXPECT_EQ(Daily().popUp->LocalPosition(), (Vec2{3, 230}));
    EXPECT_EQ(Daily().bgBottom->LocalPosition(), (Vec2{3, -230}));
    EXPECT_EQ(Daily().rectBgBottom->Size(), (Vec2{740, 450}));
    // Asks the layout function directly, without a screen: with only the third flag set the bottom
    // panel's scale is 0.7.
    EXPECT_EQ(DailyPortraitLayout({false, false, true}).bottomScale, 0.7f);
}

// August 2026 begins on a Saturday and fills a sixth week: its last days must
// stay clear of the day panel under the calendar, whatever the screen's shape.
TEST_F(DailyScreenTest, ASixthWeekOfDaysStaysClearOfTheDayPanel) {
    // Two rectangles are apart when one ends before the other begins on at least one axis; edges
    // that just touch count as apart.
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    for (const ScreenSize screen :
         {ScreenSize{1080, 1920}, ScreenSize{1080, 2340}, ScreenSize{1536, 2048},
          ScreenSize{1920, 1080}, ScreenSize{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        // The game is started anew for each size, so no layout carries over from the shape before.
        Start(
            {2026, 8, 20, 9, 0, 0}, [](Preferences& prefs) { prefs.SetInt("ORIENT_MODE", 0); },
            screen);
        OpenDaily();
        ASSERT_TRUE(Daily().allDay[36].Shown()) << "the 31st, in the sixth week";
        const Rect panel = Daily().bgBottom->WorldBounds();
        // August's 1st sits in cell 6, so cells 35 and 36 hold the 30th and 31st, the only days in
        // the sixth week.
        for (std::size_t i = 35; i <= 36; ++i)
            EXPECT_TRUE(apart(Daily().allDay[i].cell->WorldBounds(), panel)) << "cell " << i;
    }
}

// The calendar and the day panel keep clear of the screen's edges on every
// shape, the sideways tablet's too.
TEST_F(DailyScreenTest, BothPanelsKeepClearOfTheScreensEdges) {
    // The margin is in the canvas's own units, not in pixels of the screen size, since both
    // rectangles compared below are world bounds.
    constexpr float kMargin = 16;
    for (const ScreenSize screen :
         {ScreenSize{1080, 1920}, ScreenSize{720, 1280}, ScreenSize{1536, 2048},
          ScreenSize{1920, 1080}, ScreenSize{2340, 1080}, ScreenSize{2048, 1536},
          ScreenSize{1600, 900}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        Start(
            {2026, 3, 15, 9, 0, 0}, [](Preferences& prefs) { prefs.SetInt("ORIENT_MODE", 0); },
            screen);
        OpenDaily();
        // Read after Start, because each start makes a new host with its own canvas and size.
        const Rect edges = m_host->Canvas().WorldBounds();
        for (const Element* panel : {Daily().popUp, Daily().bgBottom}) {
            const Rect r = panel->WorldBounds();
            // The four checks measure the gap at each side of the panel in turn; a panel reaching
            // past an edge gives a negative gap and fails as well.
            EXPECT_GE(r.x - edges.x, kMargin) << panel->Path();
            EXPECT_GE(edges.x + edges.w - (r.x + r.w), kMargin) << panel->Path();
            EXPECT_GE(r.y - edges.y, kMargin) << panel->Path();
            EXPECT_GE(edges.y + edges.h - (r.y + r.h), kMargin) << panel->Path();
        }
    }
}

// The back key closes what lies over the calendar, the topmost first, and
// leaves the calendar as it was; only then does it leave the calendar.
TEST_F(DailyScreenTest, TheBackKeyClosesTheTopmostPopupFirst) {
    // April 1st reports March, which earned a bronze cup.
    Start({2026, 4, 1, 9, 0, 0}, Stored(3, Days(kMarch1, kMarch1 + 11)));
    OpenDaily();
    const auto back = [this] { Manager().OnButtonBackNativeClick(); };
    ASSERT_TRUE(Daily().popUpCupInfo->active) << "the month's result";
    // Opens the cups and then the trophies while the month's result is still up, so three layers
    // lie over the calendar.
    Daily().onButtonCupClick();
    Daily().onButtonTrophyClick();
    ASSERT_TRUE(Shown(Trophy().group));
    const int month = Daily().currentMonth;

    back();
    EXPECT_FALSE(Shown(Trophy().group));
    EXPECT_TRUE(Daily().popUpCupInfo->active);
    // The month's result was opened before the cups but lies over them, so it closes first: the
    // order follows what is on top, not what was opened last.
    back();
    EXPECT_FALSE(Daily().popUpCupInfo->active);
    EXPECT_TRUE(Daily().popUpCup->active) << "the cups, under the month's result";
    back();
    EXPECT_FALSE(Daily().popUpCup->active);
    // April is the current month, so the step forward is refused and its warning appears in the
    // cup popup, which one back key must close.
    Daily().OnChangeClick(false);
    ASSERT_TRUE(Daily().warning->active);
    back();
    EXPECT_FALSE(Daily().popUpCup->active) << "the warning";
    EXPECT_TRUE(Shown(Daily().alpha));
    // Neither the refused step nor the back keys may have changed the month on show.
    EXPECT_EQ(Daily().currentMonth, month);
    back();
    EXPECT_FALSE(Shown(Daily().alpha));
    EXPECT_TRUE(Shown(m_game->homeController().alpha));
}

TEST_F(DailyScreenTest, TrophyTilesFromTheFirstViewableMonthToNow) {
    Start({2026, 5, 20, 9, 0, 0}, Stored(3, Days(91, 115)));  // 25 days of April
    OpenDaily();
    Daily().onButtonTrophyClick();
    ASSERT_TRUE(Shown(Trophy().group));
    for (const DailyMonth& tile : Trophy().months) {
        // The first month is March and the current one May, so tiles 3 to 5 are in use and the
        // others show neither cup nor name.
        const bool enabled = tile.month >= 3 && tile.month <= 5;
        EXPECT_EQ(tile.enabled, enabled) << tile.month;
        EXPECT_EQ(tile.backGround->button->enabled, enabled) << tile.month;
        EXPECT_EQ(tile.cup->active, enabled) << tile.month;
        EXPECT_EQ(tile.currentMonth->active, enabled) << tile.month;
    }
    // Tiles are indexed from 0, so index 3 is April. Its 25 wins of 30 days give silver, while
    // March at index 2 has none.
    EXPECT_EQ(Text(Trophy().months[3].currentMonth), "April");
    EXPECT_EQ(Trophy().months[3].cup->image->color, CupTint(Silver));
    EXPECT_EQ(Trophy().months[2].cup->image->color, CupTint(None));
    EXPECT_EQ(Text(Trophy().monthElement), "March") << "the first viewable month";
    EXPECT_EQ(Text(Trophy().info), "Solved 0 out of 31\nNo cup was earned") << "March has ended";

    Click(Trophy().months[3].backGround);
    EXPECT_EQ(Text(Trophy().monthElement), "April");
    EXPECT_EQ(Text(Trophy().info), "Solved 25 out of 30\nSilver is earned");
    EXPECT_EQ(Trophy().cup->image->color, CupTint(Silver));
    // Index 8 is September, which lies after May, so the details of April must stay on show.
    Click(Trophy().months[8].backGround);
    EXPECT_EQ(Text(Trophy().monthElement), "April") << "an empty tile selects nothing";

    Trophy().onButtonDoneClick();
    EXPECT_FALSE(Shown(Trophy().group));
    EXPECT_TRUE(Shown(Daily().alpha));
}

TEST_F(DailyScreenTest, AfterANewYearEveryMonthToNowIsViewableFromJanuary) {
    // The store belongs to 2025 with March as its first month; starting in 2026 moves the first
    // month to January.
    Start({2026, 3, 15, 9, 0, 0}, Stored(3, {10, 20}, 2025));
    EXPECT_EQ(Prefs().GetInt(kFirstInstallKey), 1);
    OpenDaily();
    Daily().onButtonTrophyClick();
    EXPECT_EQ(Text(Trophy().monthElement), "January");
    for (const DailyMonth& tile : Trophy().months) EXPECT_EQ(tile.enabled, tile.month <= 3);
    Daily().ShowDaily(false);
    EXPECT_FALSE(Shown(Trophy().group)) << "opening the daily screen closes the trophies";
    // Two steps back from March reach January, which the old first month would not have allowed.
    Daily().OnChangeClick(true);
    Daily().OnChangeClick(true);
    EXPECT_EQ(Daily().currentMonth, 1);
    EXPECT_EQ(Text(Daily().thisMonth), "This Month: 0")
        << "last year's wins are kept in last year's calendar";
}

// Left open into the new year, the game shows the new year's calendar when the
// daily screen opens again, and a win goes there; last year's stays as it was.
TEST_F(DailyScreenTest, LeftOpenIntoANewYearTheDailyScreenFollowsTheClock) {
    // The start is two minutes before midnight with day 360, 26 December, already won.
    Start({2026, 12, 31, 23, 58, 0}, Stored(3, {360}));
    OpenDaily();
    EXPECT_EQ(Text(Daily().allTime), "All Time: 1");
    Daily().HideDaily();
    // 125 seconds carry the clock past midnight while the daily screen is closed, so the new year
    // must be noticed when it opens again.
    Seconds(125);
    OpenDaily();
    EXPECT_EQ(Daily().currentMonth, 1);
    // On 1 January the last, the first and the shown month are all January, and the day on offer
    // is day 1.
    EXPECT_EQ(Daily().maxMonth, 1);
    EXPECT_EQ(Daily().monthFirstInstall, 1);
    EXPECT_EQ(Daily().currentDaily, 1);
    EXPECT_EQ(Text(Daily().allTime), "All Time: 0");
    // The win goes to day 1 of the new calendar, at index 0.
    Daily().saveDaily(100, 2);
    EXPECT_EQ(Text(Daily().allTime), "All Time: 0") << "the count is drawn when the screen opens";
    EXPECT_EQ(Prefs().GetInt(kCurrentYearKey), 2027);
    EXPECT_TRUE(ParseCalendar(Prefs().GetString(kCalendarKey), 365)[0].Counted());
    // The calendar of 2026 must keep day 360 at index 359 and stay unsolved at index 0; a win
    // written to the old calendar would show there.
    const Calendar before = ParseCalendar(Prefs().GetString("Calendar2026"), 365);
    EXPECT_TRUE(before[359].Counted());
    EXPECT_FALSE(before[0].Solved()) << "1 January 2027 is not a day of 2026";
}

}  // namespace
}  // namespace tp
