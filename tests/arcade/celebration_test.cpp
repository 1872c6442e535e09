// The win celebration after an Arcade win: its figure, its length, the next
// level dealt by itself, the orientation it holds and gives back, and the ways
// it can end early.
#include "../daily/daily_game_fixture.h"
#include "../play/play_fixture.h"
#include "arcade/win_celebration.h"
#include "shell/popup_controller.h"

namespace tp {
namespace {

class CelebrationTest : public DailyGameFixture {
protected:
    // Wins Arcade level 1 and presses the result's Next button.
    void WinLevelOneAndGoOn() {
        Progress().EnterMode(SceneManager::Arcade);
        m_game->homeController().HideHome();
        Play().ShowPlayGame(true, false);
        WriteSavedDeal(Prefs(), 0, NearlyWon(0).Build());
        ASSERT_TRUE(Play().LoadGame());
        Play().OnCardClick(*Play().Elements().allCardList[25]);
        Seconds(1.1);
        ASSERT_EQ(Play().Session().End(), DealEnd::Won);
        m_game->popupController().OnButtonNextClick();
    }

    WinCelebration& Celebration() { return m_game->winCelebration(); }
    OrientationLock Lock() { return m_host->GetScreen().GetOrientationLock(); }
    static std::function<void(Preferences&)> Orientation(int mode) {
        return [mode](Preferences& prefs) { prefs.SetInt("ORIENT_MODE", mode); };
    }
};

TEST_F(CelebrationTest, TheCardsAtPositionIShowValueI) {
    Start({2026, 3, 15, 9, 0, 0});
    const std::vector<AnimEnd>& cards = Celebration().anim();
    ASSERT_EQ(cards.size(), 52u);
    for (int i = 0; i < 52; ++i) EXPECT_EQ(cards[static_cast<std::size_t>(i)].stt, i);
    EXPECT_EQ(CardNumberOfName("Card (12)"), 12);
    EXPECT_EQ(CardNumberOfName("Card"), 0);
    EXPECT_EQ(CardNumberOfName("Card (x)"), 0);
}

TEST_F(CelebrationTest, ThirteenCardsGoToEachCornerInTurnAndTheNextLevelFollows) {
    Start({2026, 3, 15, 9, 0, 0});
    WinLevelOneAndGoOn();
    EXPECT_TRUE(Celebration().IsRunning());
    EXPECT_TRUE(Play().IsAnimDraw());
    EXPECT_FALSE(m_game->popupController().IsShown());
    EXPECT_TRUE(IsScreenVisible(*Play().Elements().endAnim));
    EXPECT_EQ(Play().Elements().cardBack->image->color.a, 0);
    for (const CardController* card : Play().Elements().allCardList)
        EXPECT_EQ(card->cardBg.scale.x, 0);
    EXPECT_EQ(Lock(), OrientationLock::Portrait);

    Seconds(2);
    const RectangleAnim& rect = Celebration().rect();
    const Element& first = *Celebration().anim()[0].image;
    EXPECT_NEAR(first.WorldPosition().x, rect.listPos[0].x, 0.01);
    EXPECT_NEAR(first.WorldPosition().y, rect.listPos[0].y, 0.01);
    EXPECT_EQ(rect.listPos[0].y - rect.listPos[2].y, 2 * rect.radius);
    EXPECT_EQ(rect.listPos[1].x - rect.listPos[3].x, 2 * rect.radius);

    Seconds(3.25);  // every card dealt out, the sweep under way
    for (int corner = 0; corner < 4; ++corner) {
        std::vector<int> expected;
        for (int i = corner; i < 52; i += 4) expected.push_back(i);
        EXPECT_EQ(rect.listResult[static_cast<std::size_t>(corner)], expected) << corner;
    }
    EXPECT_FLOAT_EQ(RectangleAnim::SweepTime(0), 1.0f);
    EXPECT_FLOAT_EQ(RectangleAnim::SweepTime(12), 1.78f);

    Seconds(1.65);  // 6.9 s in: the last card still sweeps
    EXPECT_TRUE(Celebration().IsRunning());
    Seconds(0.15);  // 5.2 + 1.78 s in all
    EXPECT_FALSE(Celebration().IsRunning());
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().endAnim));
    EXPECT_EQ(Play().CurrentLevel(), 2) << "level 2 is dealt";
    EXPECT_TRUE(Play().IsAnimDraw()) << "by the deal animation";
    Seconds(2.5);
    EXPECT_FALSE(Play().IsAnimDraw());
    EXPECT_FALSE(Play().CardLeftValue().empty());
}

// A deal started from elsewhere (the New Deal button) ends the celebration's
// claim on the play screen: no second deal follows, and the screen takes the
// orientation setting in force again.
TEST_F(CelebrationTest, ANewDealMeanwhileEndsItWithoutAnotherAndTheSettingReturns) {
    struct Case {
        int orientMode;
        ScreenSize screen;
        OrientationLock during, after;
    };
    for (const Case c :
         {Case{1, {1080, 1920}, OrientationLock::Portrait, OrientationLock::Portrait},
          Case{0, {1920, 1080}, OrientationLock::LandscapeLeft, OrientationLock::Auto}}) {
        SCOPED_TRACE(c.orientMode);
        Start({2026, 3, 15, 9, 0, 0}, Orientation(c.orientMode), c.screen);
        WinLevelOneAndGoOn();
        EXPECT_EQ(Lock(), c.during);
        Seconds(1);
        Play().NewGame();
        Seconds(3);
        ASSERT_FALSE(Play().IsAnimDraw()) << "the new deal's animation is over";
        Seconds(3.2);
        EXPECT_FALSE(Celebration().IsRunning());
        EXPECT_FALSE(Play().IsAnimDraw()) << "no second deal";
        EXPECT_EQ(Lock(), c.after);
    }
}

TEST_F(CelebrationTest, StoppedDuringTheDealOutItNeverSweepsNorDeals) {
    Start({2026, 3, 15, 9, 0, 0}, Orientation(0), {1920, 1080});
    WinLevelOneAndGoOn();
    Seconds(1);
    Celebration().rect().StopAnimation();
    Seconds(10);
    EXPECT_TRUE(Celebration().IsRunning());
    EXPECT_TRUE(Play().IsAnimDraw());
    EXPECT_TRUE(IsScreenVisible(*Play().Elements().endAnim));
    EXPECT_EQ(Lock(), OrientationLock::LandscapeLeft);
    EXPECT_LT(Celebration().rect().listResult[0].size(), 13u);
}

}  // namespace
}  // namespace tp
