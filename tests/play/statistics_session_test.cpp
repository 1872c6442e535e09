// The statistics kept over a session of play: a deal counts when the player
// first moves, once however often it is left and resumed (across a restart),
// and as lost when a new deal replaces it; a lost deal dealt again counts once.
#include <gtest/gtest.h>

#include "daily/daily_controller.h"
#include "play/confirm_new_deal.h"
#include "play_fixture.h"
#include "records/statistics.h"
#include "shell/popup_controller.h"

namespace tp {
namespace {

class StatisticsSession : public PlayFixture {
protected:
    ModeStatistics Stats(GameMode mode = Classis) { return ReadStatistics(Prefs(), mode); }

    // The game quits and starts again on the same store.
    void Restart() {
        m_game.reset();
        auto made = Game::Create(m_host->GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        Seconds(1.1);
    }

    // The last peak played from a position one play from its win, won in
    // `seconds` (a resumed deal's clock counts a second at once).
    void WinArranged(int seconds, int mode = SceneManager::Classis) {
        Arrangement position = NearlyWon(0);
        position.time = seconds - 1;
        Arrange(position, mode);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
        ASSERT_EQ(Play().Session().End(), DealEnd::Won);
    }

    // Two peaks left, the stock empty: playing one leaves nothing to play.
    void LoseArranged() {
        Arrangement position = NearlyWon(0);
        position.removed.erase(26);
        position.cards[26] = V(9);
        Arrange(position);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
        ASSERT_TRUE(Play().Session().EndRecorded());
        ASSERT_NE(Play().Session().End(), DealEnd::Won);
    }

    void ExpectFigures(int played, int won, int streak, int bestStreak, int best, int average) {
        const ModeStatistics stats = Stats();
        EXPECT_EQ(stats.played, played);
        EXPECT_EQ(stats.won, won);
        EXPECT_EQ(stats.streak, streak);
        EXPECT_EQ(stats.bestStreak, bestStreak);
        EXPECT_EQ(stats.bestSeconds, best);
        EXPECT_EQ(AverageSeconds(stats), average);
    }
};

TEST_F(StatisticsSession, FiguresWorkedOutByHand) {
    EnterClassis();
    ExpectFigures(0, 0, 0, 0, 0, 0);  // the deal's own first draw is no move of the player's
    WinArranged(40);
    ExpectFigures(1, 1, 1, 1, 40, 40);

    m_game->popupController().OnButtonNextClick();
    Seconds(2.5);
    ExpectFigures(1, 1, 1, 1, 40, 40);
    Play().OnDrawClick();
    Seconds(0.5);
    ExpectFigures(2, 1, 1, 1, 40, 40);

    // Left, the game started again, and resumed: the same deal.
    Play().OnButtonBackClick();
    Restart();
    EnterClassis();
    ASSERT_EQ(Play().Session().Moves(), 2) << "the deal resumed";
    Play().OnDrawClick();
    Seconds(0.5);
    ExpectFigures(2, 1, 1, 1, 40, 40);

    // New Deal over it: lost, the streak broken.
    Play().NewGame();
    Seconds(2.5);
    ExpectFigures(2, 1, 0, 1, 40, 40);

    WinArranged(60);
    ExpectFigures(3, 2, 1, 1, 40, 50);
    m_game->popupController().OnButtonNextClick();
    Seconds(2.5);
    WinArranged(30);
    ExpectFigures(4, 3, 2, 2, 30, 43);  // (40 + 60 + 30) / 3

    m_game->popupController().OnButtonNextClick();
    Seconds(2.5);
    LoseArranged();
    ExpectFigures(5, 3, 0, 2, 30, 43);
    // Dealt again from the lose panel: the lost deal is not lost a second time.
    Play().RunLose();
    Seconds(2.5);
    Play().NewGame();
    ExpectFigures(5, 3, 0, 2, 30, 43);

    EXPECT_EQ(Stats().wonAnyDeal, 3);
    EXPECT_EQ(Stats(Arcade), ModeStatistics{});
    EXPECT_EQ(Stats(Daily), ModeStatistics{});
}

TEST_F(StatisticsSession, EachModeCountsItsOwnDeals) {
    WinArranged(50, SceneManager::Arcade);
    WinArranged(70, SceneManager::Daily);
    EXPECT_EQ(Stats(Arcade).won, 1);
    EXPECT_EQ(Stats(Arcade).bestSeconds, 50);
    EXPECT_EQ(Stats(Daily).won, 1);
    EXPECT_EQ(Stats(Daily).bestSeconds, 70);
    EXPECT_EQ(Stats(Classis), ModeStatistics{});
}

// The last play is saved at the touch and the deal ends when its card lands: a
// game stopped in between resumes a deal won or lost but not ended, which must
// end then, with its win counted, and not leave the player before an empty
// tableau or a deal without a move.
TEST_F(StatisticsSession, ADealStoppedBeforeItsLastPlayLandedEndsWhenResumed) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        Prefs().DeleteKey(StatisticsKey(Classis));
        Arrangement position = NearlyWon(0);
        position.time = 39;  // a resumed deal's clock counts a second at once
        if (!win) {
            position.removed.erase(26);
            position.cards[26] = V(9);
        }
        Arrange(position);
        Play().OnCardClick(Card(25));
        ASSERT_EQ(Saved(kSaveKey), 1) << "saved at the touch";
        Restart();

        m_game->homeController().OnButtonClassisClick();
        Frames(1);
        EXPECT_TRUE(Play().Session().EndRecorded());
        EXPECT_EQ(Play().Session().End() == DealEnd::Won, win);
        EXPECT_EQ(m_game->popupController().IsShown(), win);
        EXPECT_EQ(IsScreenVisible(*Play().Elements().losePopUp), !win);
        EXPECT_EQ(Saved(kSaveKey), 0);
        EXPECT_EQ(Stats().played, 1);
        EXPECT_EQ(Stats().won, win ? 1 : 0);
        EXPECT_EQ(Stats().bestSeconds, win ? 40 : 0) << "the time saved with the last play";
    }
}

// A deal in progress in one mode is not abandoned by a deal of another mode:
// each mode keeps its own deal.
TEST_F(StatisticsSession, ADealOfAnotherModeAbandonsNothing) {
    EnterClassis();
    Play().OnDrawClick();
    Seconds(0.5);
    Play().OnButtonBackClick();
    Progress().EnterMode(SceneManager::Arcade);
    Play().ShowPlayGame(false, true);
    Seconds(2.5);
    Play().OnButtonBackClick();
    EnterClassis();
    EXPECT_EQ(Play().Session().Moves(), 2) << "the Classis deal resumed";
    EXPECT_EQ(Stats().played, 1);
    EXPECT_EQ(Stats().won, 0);
    EXPECT_EQ(Stats().streak, 0);
    EXPECT_EQ(Stats(Arcade).played, 0);
}

// Choosing another day abandons the daily deal in progress; choosing its day
// again while its deal is saved resumes it.
TEST_F(StatisticsSession, ADailyDaySwitchedAbandonsTheDealInProgress) {
    DailyController& daily = m_game->dailyController();
    const auto playDay = [&](int day) {
        m_game->homeController().ButtonDailyClick();
        daily.currentDaily = day;
        daily.onButtonPlayClick();
        // Another day's deal moved in is given up once confirmed.
        if (m_game->confirmNewDeal().IsShown()) m_game->confirmNewDeal().NewDeal();
        Seconds(2.5);
        Play().OnDrawClick();
        Seconds(0.5);
        Play().OnButtonBackClick();
    };
    m_game->homeController().ButtonDailyClick();
    const int today = daily.currentDaily;  // the day chosen when the screen opens
    ASSERT_GT(today, 1);
    playDay(today);
    EXPECT_EQ(Stats(Daily).played, 1);
    playDay(today - 1);
    EXPECT_EQ(Stats(Daily).played, 2) << "the first day's deal was lost, the second counted";
    playDay(today - 1);
    EXPECT_EQ(Stats(Daily).played, 2) << "resumed";
    playDay(today);
    EXPECT_EQ(Stats(Daily).played, 3);
    EXPECT_EQ(Stats(Daily).won, 0);
}

}  // namespace
}  // namespace tp
