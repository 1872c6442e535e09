// New Deal on a deal the player has moved in asks first: "Keep playing" (or the
// back key) leaves the deal, its clock and the statistics as they were, "New
// deal" counts it lost and deals; a deal not yet touched is replaced at once.
// Leaving a Daily deal for another day asks the same.
#include <gtest/gtest.h>

#include "daily/daily_controller.h"
#include "platform/input.h"
#include "platform/ui/handlers.h"
#include "play/confirm_new_deal.h"
#include "play_fixture.h"
#include "records/daily_calendar.h"
#include "records/statistics.h"

namespace tp {
namespace {

class NewDealTest : public PlayFixture {
protected:
    void Handle(const std::string& name) {
        const Handler* handler = m_host->GetPlatform().handlers.Find(name);
        ASSERT_NE(handler, nullptr) << name;
        (*handler)(*Play().Elements().playGame, {});
        Frames(1);
    }
    void PressBack() {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = Key::Back;
        m_host->GetInput().Push(event);
        Frames(1);
    }
    bool Asking() { return m_game->confirmNewDeal().IsShown(); }

    struct Seen {
        std::vector<int> stock, waste;
        int moves, seconds;
        ModeStatistics stats;
        bool operator==(const Seen&) const = default;
    };
    Seen Now(GameMode mode = Classis) {
        return {Play().CardLeftValue(), Play().CardRightValue(), Play().Session().Moves(),
                Play().Session().Seconds(), ReadStatistics(Prefs(), mode)};
    }
};

TEST_F(NewDealTest, AnUntouchedDealIsReplacedAtOnce) {
    EnterClassis();
    const std::vector<int> before = Play().CardLeftValue();
    Handle("PlayGameController.NewGame");
    EXPECT_FALSE(Asking());
    Seconds(2.5);
    EXPECT_NE(Play().CardLeftValue(), before);
    EXPECT_EQ(ReadStatistics(Prefs(), Classis).played, 0);
}

TEST_F(NewDealTest, ADealMovedInIsKeptUntilTheNewDealIsConfirmed) {
    EnterClassis();
    Handle("PlayGameController.OnDrawClick");
    Seconds(1);
    const Seen drawn = Now();
    ASSERT_EQ(drawn.stats.played, 1);

    // Keep playing, by its button or by the back key: nothing changed, and the
    // clock stood still while the question was up.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "Keep playing");
        Handle("PlayGameController.NewGame");
        ASSERT_TRUE(Asking());
        Seconds(5);
        EXPECT_EQ(Now(), drawn);
        if (byBackKey) {
            PressBack();
        } else {
            Handle("PlayGameController.OnKeepPlayingClick");
        }
        EXPECT_FALSE(Asking());
        EXPECT_TRUE(IsScreenVisible(*Play().Elements().playGame))
            << "the deal is still on the table";
        EXPECT_EQ(Now(), drawn);
    }
    Seconds(1.05);
    EXPECT_EQ(Play().Session().Seconds(), drawn.seconds + 1) << "the clock runs on";

    Handle("PlayGameController.NewGame");
    Handle("PlayGameController.OnConfirmNewDealClick");
    EXPECT_FALSE(Asking());
    Seconds(2.5);
    EXPECT_NE(Play().CardLeftValue(), drawn.stock);
    EXPECT_EQ(Play().Session().Moves(), 1);
    const ModeStatistics after = ReadStatistics(Prefs(), Classis);
    EXPECT_EQ(after.played, 1);
    EXPECT_EQ(after.won, 0);
    EXPECT_FALSE(IsDealCounted(Prefs(), Classis)) << "the new deal is untouched";
}

// A Daily deal moved in on one day, then another day chosen on the calendar.
TEST_F(NewDealTest, LeavingADailyDealForAnotherDayAsksFirst) {
    DailyController& daily = m_game->dailyController();
    const int today = daily.currentDaily;
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "Keep playing" : "New deal");
        m_game->homeController().HideHome();
        daily.ShowDaily(false);
        daily.onButtonPlayClick();
        Seconds(2.5);
        if (!IsDealCounted(Prefs(), Daily)) Handle("PlayGameController.OnDrawClick");
        Seconds(1);
        const Seen drawn = Now(Daily);

        Handle("PlayGameController.OnButtonBackClick");
        daily.ShowDaily(false);
        daily.currentDaily = today - 1;
        daily.onButtonPlayClick();
        ASSERT_TRUE(Asking());
        EXPECT_TRUE(daily.IsDailyShown()) << "the calendar waits under the question";
        EXPECT_EQ(Prefs().GetInt(kSetDateKey), today);

        Handle(keep ? "PlayGameController.OnKeepPlayingClick"
                    : "PlayGameController.OnConfirmNewDealClick");
        EXPECT_FALSE(Asking());
        Seconds(2.5);
        EXPECT_TRUE(IsScreenVisible(*Play().Elements().playGame));
        if (keep) {
            EXPECT_EQ(Prefs().GetInt(kSetDateKey), today);
            EXPECT_EQ(Play().CardLeftValue(), drawn.stock);
            EXPECT_EQ(ReadStatistics(Prefs(), Daily), drawn.stats);
        } else {
            EXPECT_EQ(Prefs().GetInt(kSetDateKey), today - 1);
            EXPECT_EQ(ReadStatistics(Prefs(), Daily).played, drawn.stats.played);
            EXPECT_FALSE(IsDealCounted(Prefs(), Daily));
        }
        Handle("PlayGameController.OnButtonBackClick");
    }
}

// The back key on the calendar's question closes it alone.
TEST_F(NewDealTest, TheBackKeyClosesTheDailyQuestionAndLeavesTheCalendar) {
    DailyController& daily = m_game->dailyController();
    m_game->homeController().HideHome();
    daily.ShowDaily(false);
    const int today = daily.currentDaily;
    daily.onButtonPlayClick();
    Seconds(2.5);
    Handle("PlayGameController.OnDrawClick");
    Handle("PlayGameController.OnButtonBackClick");
    daily.ShowDaily(false);
    daily.currentDaily = today - 1;
    daily.onButtonPlayClick();
    ASSERT_TRUE(Asking());
    PressBack();
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(daily.IsDailyShown());
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().playGame));
    EXPECT_EQ(Prefs().GetInt(kSetDateKey), today);
    EXPECT_TRUE(IsDealCounted(Prefs(), Daily));
}

}  // namespace
}  // namespace tp
