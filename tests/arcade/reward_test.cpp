// The gift levels' rewards: the rules on the counters, and the whole flow of a
// first win on the game: the counters, the picture, the records the map shows,
// then the result popup.
#include <gtest/gtest.h>

#include "arcade/level_rewards.h"
#include "arcade_fixture.h"

namespace tp {
namespace {

// Checks the rewards of gift levels twice over: first the rules alone, as plain calls to
// RewardForLevel and RewardCodes, then first wins played on a running game. The table hands in its
// own coin toss, so each outcome is fixed; on the game, a test either accepts a background or a
// card back, or sets the counters so that no toss is needed. A flow test usually records the
// earlier levels with WinLevels, wins the gift level with WinArcadeLevel, and calls HideReward to
// let the result popup through.
TEST(RewardRules, EachCaseOfTheFifthAndTheLastLevelsOfAPage) {
    struct Case {
        const char* what;
        int levelOnPage;
        RewardCounters before;
        int draw;  // the coin toss, when asked
        bool face, bg, back;
        int picture;
        bool tossed;
    };
    // The limits are 20 for backgrounds and 30 for backs. A counter equal to its limit may still
    // be raised, so a kind only stops being given at 21 or 31.
    const RewardLimits limits{20, 30};
    // The counters before the win stand in the order face, background, back. A toss below 50 picks
    // the background, so 49 gives picture 1 and 50 gives picture 2. Picture 0 belongs to the last
    // level of a page, even when only a face is granted, and -1 means no reward.
    const Case cases[] = {
        {"a fifth level, the coin below half", 5, {0, 0, 0}, 49, false, true, false, 1, true},
        {"a fifth level, the coin at half", 5, {0, 0, 0}, 50, false, false, true, 2, true},
        {"the 25th level is a fifth level", 5, {3, 7, 9}, 10, false, true, false, 1, true},
        {"the last level of a page", 20, {0, 0, 0}, 0, true, true, true, 0, false},
        {"backgrounds at their limit still toss", 15, {0, 20, 5}, 10, false, true, false, 1, true},
        {"backgrounds past their limit give backs",
         10,
         {0, 21, 5},
         10,
         false,
         false,
         true,
         2,
         false},
        {"backs past their limit give backgrounds",
         10,
         {0, 5, 31},
         90,
         false,
         true,
         false,
         1,
         false},
        {"both past their limits give backs", 5, {0, 21, 31}, 10, false, false, true, 2, false},
        {"both past: a last level gives a face only",
         20,
         {4, 21, 31},
         0,
         true,
         false,
         false,
         0,
         false},
        {"the last level with backgrounds at their limit",
         20,
         {4, 20, 30},
         0,
         true,
         true,
         true,
         0,
         false},
        {"not a gift level", 7, {0, 0, 0}, 10, false, false, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool tossed = false;
        // The toss is a callback so that the test can tell whether it was asked for. With
        // backgrounds at 21 a draw of 10 would point to a background, yet the rule must give a
        // back without tossing.
        const GrantedReward reward = RewardForLevel(c.levelOnPage, c.before, limits, [&] {
            tossed = true;
            return c.draw;
        });
        EXPECT_EQ(reward.cardFace, c.face);
        EXPECT_EQ(reward.backGround, c.bg);
        EXPECT_EQ(reward.cardBack, c.back);
        EXPECT_EQ(reward.picture, c.picture);
        EXPECT_EQ(tossed, c.tossed);
    }
}

TEST(RewardRules, CodesComeFromTheRaisedCountersFaceBackgroundBack) {
    GrantedReward all;
    all.cardFace = all.backGround = all.cardBack = true;
    // A code is the raised counter times a factor for its kind: 1 x 998 for the face, 2 x 999 for
    // the background, 3 x 1000 for the back.
    EXPECT_EQ(RewardCodes(all, {1, 2, 3}), (std::vector<int>{998, 1998, 3000}));
    GrantedReward back;
    back.cardBack = true;
    // The face and background counters are not zero here, but a kind that was not granted adds no
    // code.
    EXPECT_EQ(RewardCodes(back, {1, 2, 3}), (std::vector<int>{3000}));
}

class RewardFlowTest : public ArcadeFixture {
protected:
    bool RewardShown() { return Shown(Reward().rewardElement); }
    bool PopupShown() { return m_game->popupController().IsShown(); }
};

TEST_F(RewardFlowTest, TheFirstWinOfLevelFiveShowsOneRewardThenThePopup) {
    WinLevels(4);
    // The argument is an index from 0, so 4 is level number 5. The stored rewards text uses the
    // number, hence its leading "5-".
    WinArcadeLevel(4);
    ASSERT_TRUE(RewardShown());
    EXPECT_FALSE(PopupShown());
    const int bg = Counter(kBackGroundRewardKey);
    const int back = Counter(kCardBackRewardKey);
    // The toss is not fixed in this test, so just the sum is certain; the expectations that follow
    // branch on which counter rose.
    EXPECT_EQ(bg + back, 1);
    EXPECT_EQ(Counter(kCardFaceRewardKey), 0);
    EXPECT_EQ(Reward().shownPicture, bg == 1 ? 1 : 2);
    EXPECT_EQ(Reward().receiveReward->image->sprite, bg == 1 ? "reward/background" : "reward/back");
    EXPECT_EQ(Prefs().GetString(kRewardDataKey), bg == 1 ? "5-999;" : "5-1000;");
    EXPECT_EQ(Progress().Level(), 5) << "the win is recorded meanwhile";

    // The popup waits behind the reward picture, and closing the picture is what brings it up.
    Reward().HideReward();
    EXPECT_FALSE(RewardShown());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(m_game->popupController().Drawn().level, 5);

    // The picker of that kind opens its item 1.
    CosmeticPicker& picker = bg == 1 ? static_cast<CosmeticPicker&>(Backgrounds())
                                     : static_cast<CosmeticPicker&>(CardBacks());
    // Show takes in the raised counter: at 1, items 0 and 1 are open and item 2 stays locked.
    picker.Show(false);
    EXPECT_FALSE(picker.IsLocked(1));
    EXPECT_TRUE(picker.IsLocked(2));

    // Winning it again grants nothing.
    WinArcadeLevel(4);
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Counter(kBackGroundRewardKey) + Counter(kCardBackRewardKey), 1);
    EXPECT_EQ(Prefs().GetString(kRewardDataKey), bg == 1 ? "5-999;" : "5-1000;");
}

TEST_F(RewardFlowTest, TheLastLevelsOfPagesRaiseAllThreeCountersAndRecordThreeCodes) {
    WinLevels(19);
    WinArcadeLevel(19);
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(Reward().shownPicture, 0);
    EXPECT_EQ(Counter(kCardFaceRewardKey), 1);
    EXPECT_EQ(Counter(kBackGroundRewardKey), 1);
    EXPECT_EQ(Counter(kCardBackRewardKey), 1);
    Reward().HideReward();

    WinLevels(39);
    WinArcadeLevel(39);
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(Counter(kCardFaceRewardKey), 2);
    // The second page's codes come from counters that now stand at 2: 2 x 998, 2 x 999 and 2 x
    // 1000. Its record is added behind the first, which stays as it was.
    EXPECT_EQ(Prefs().GetString(kRewardDataKey), "20-998-999-1000;40-1996-1998-2000;");
}

// The reward screen shows the very item won, the picture its picker shows it
// by; a completed page shows its face, background and back, and names the face.
TEST_F(RewardFlowTest, TheRewardScreenShowsThePictureOfTheItemWon) {
    struct Case {
        const char* what;
        int level;                   // index of the gift level won
        int backGroundsAt, backsAt;  // the counters before the win
        const char* sprite;
        bool wholePage;
    };
    for (const Case c :
         {Case{"a card back: the backgrounds are past their limit", 4, 21, 2, "back/3", false},
          Case{"a background: the backs are past their limit", 9, 1, 31, "bg/2/thumb", false},
          Case{"a whole page", 19, 1, 4, "face/1/thumb", true}}) {
        SCOPED_TRACE(c.what);
        // The counters are set on each pass, so nothing carries over from the case before, and in
        // the two single-item cases they settle the kind without a toss. Backgrounds at 21 are
        // past 20, so the back goes from 2 to 3 and "back/3" is shown; backs at 31 are past 30, so
        // the background goes from 1 to 2.
        Prefs().SetInt(kBackGroundRewardKey, c.backGroundsAt);
        Prefs().SetInt(kCardBackRewardKey, c.backsAt);
        WinLevels(c.level);
        WinArcadeLevel(c.level);
        ASSERT_TRUE(RewardShown());
        EXPECT_EQ(Reward().shownSprite, c.sprite);
        EXPECT_EQ(Reward().itemElement->ActiveInHierarchy(), !c.wholePage);
        EXPECT_EQ(Reward().items->ActiveInHierarchy(), c.wholePage);
        if (c.wholePage) {
            EXPECT_EQ(Reward().itemFace->image->sprite, "face/1/thumb");
            EXPECT_EQ(Reward().itemBackGround->image->sprite, "bg/2/thumb");
            EXPECT_EQ(Reward().itemBack->image->sprite, "back/5");
        } else {
            EXPECT_EQ(Reward().itemElement->image->sprite, c.sprite);
        }
        Reward().HideReward();
        // An emptied name ensures that the next case cannot pass on the picture of this one.
        EXPECT_EQ(Reward().shownSprite, "");
    }
}

TEST_F(RewardFlowTest, LeavingTheDealTakesTheRewardPictureAwayWithIt) {
    WinLevels(4);
    WinArcadeLevel(4);
    ASSERT_TRUE(RewardShown());
    // The back key closes the picture, as Continue does, then the result it
    // gives way to, and then leaves the deal.
    PressKey(Key::Back);
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(PopupShown());
    PressKey(Key::Back);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Shown(Play().Elements().playGame));
    PressKey(Key::Back);
    EXPECT_TRUE(Shown(m_game->homeController().alpha));
    m_game->homeController().OnButtonArcadeClick();
    // Index 5 is level 6, open now that level 5 is won. Its deal must start without the old
    // picture, and the counters must not have moved on the way.
    Map().OnThisLevelClick(*Map().ShownPage().currentLevelList[5].button);
    EXPECT_TRUE(Shown(Play().Elements().playGame));
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Counter(kBackGroundRewardKey) + Counter(kCardBackRewardKey), 1);
}

TEST_F(RewardFlowTest, AGiftLevelStoredWithoutAScoreGrantsItsRewardAgain) {
    WinLevels(4);
    WinArcadeLevel(4);
    Reward().HideReward();
    std::vector<MapData> levels = Progress().Levels();
    // A first win is told by the score, so a record with 0 counts as never won although the level
    // was played. The edit is made on a copy; it has to be saved and loaded again before the next
    // win can see it.
    FindMapData(levels, 4)->score = 0;
    UserData(Prefs()).SaveData(levels);
    Progress().LoadRecords();
    WinArcadeLevel(4);
    EXPECT_TRUE(RewardShown());
    // Both wins may toss differently, so one counter can stand at 2 or each at 1.
    EXPECT_EQ(Counter(kBackGroundRewardKey) + Counter(kCardBackRewardKey), 2);
}

TEST_F(RewardFlowTest, AMalformedRewardsTextIsKeptAndReadAsFarAsItIsSound) {
    // The last record lacks its closing semicolon, which the next win has to supply before adding
    // its own record.
    Prefs().SetString(kRewardDataKey, "x-1;5-abc-999;5-1000");
    WinLevels(9);
    WinArcadeLevel(9);
    Reward().HideReward();
    const std::string stored = Prefs().GetString(kRewardDataKey);
    // Searching backwards from position 0 makes this a test of the beginning only; the code after
    // "10-" depends on the toss.
    EXPECT_EQ(stored.rfind("x-1;5-abc-999;5-1000;10-", 0), 0u) << stored;
    OpenMap();
    const LevelController& five = Map().ShownPage().currentLevelList[4];
    // Code 999 is background 1, taken from the record that also holds "abc". The later record for
    // level 5 would have shown a card back instead.
    EXPECT_EQ(five.giftFace->image->sprite, "bg/1/thumb");
    EXPECT_TRUE(Map().ShownPage().currentLevelList[9].giftBlock->active);
}

}  // namespace
}  // namespace tp
