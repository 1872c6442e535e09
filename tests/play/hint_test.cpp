// Hints: the hint run's messages and timing, and the idle marker on the draw button.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace tp {
namespace {

using HintTest = PlayFixture;

// An inactive toast reads as "", whatever text it still holds, so comparing with "" checks that no
// message is showing.
std::string Toast(PlayGameController& play) {
    return play.Toast->active ? play.ToastText->text->text : "";
}

// Base cards 0 and 3 play on the 4 on the waste; no other free card does.
Position TwoHints() {
    Position p;
    // Free cards play one rank up or down: against the waste 4 only the 5 at index 0 and the 3 at
    // index 3 fit. Tests that need no play replace exactly these two.
    const int base[] = {V(5), V(8), V(9), V(3), V(10), V(11), V(12), V(13), V(1), V(7)};
    for (int i = 0; i < 10; ++i) p.cards[i] = base[i];
    p.waste = {V(4)};
    return p;
}

TEST_F(HintTest, TheHintShowsEachPlayableCardInLayoutOrderOneSecondApart) {
    Arrange(TwoHints());
    Play().Hint();
    EXPECT_TRUE(Play().isHinting);
    EXPECT_EQ(Toast(Play()), "Move 1 of 2");
    EXPECT_EQ(Play().Hint1->WorldPosition(), Card(0).CardBg.WorldPosition());
    Seconds(0.5);
    Play().Hint();
    EXPECT_EQ(Toast(Play()), "Move 1 of 2") << "a second press does not restart the run";
    // 1.05 seconds after the first press but only 0.55 after the second, so a restarted run would
    // still show "Move 1 of 2".
    Seconds(0.55);
    EXPECT_EQ(Toast(Play()), "Move 2 of 2");
    EXPECT_EQ(Play().Hint1->WorldPosition(), Card(3).CardBg.WorldPosition());
    Seconds(1);
    EXPECT_EQ(Toast(Play()), "");
    Frames(2);
    EXPECT_FALSE(Play().isHinting);
    EXPECT_EQ(Play().HintObject->WorldPosition(), (Vec2{10000, 10000}))
        << "its copy is parked again";
}

TEST_F(HintTest, WithNoPlayTheHintSaysToDrawOrThatNoMoveIsLeft) {
    Position draw = TwoHints();
    // With sixes at 0 and 3, no 3 or 5 is free. Suits 1 and 2 keep the values distinct, 21 and 22.
    draw.cards[0] = V(6, 1);
    draw.cards[3] = V(6, 2);
    Arrange(draw);
    Play().Hint();
    EXPECT_EQ(Toast(Play()), "Draw a new card");
    EXPECT_TRUE(Play().BlinkDraw->active);
    Seconds(1.05);
    EXPECT_EQ(Toast(Play()), "");
    EXPECT_FALSE(Play().BlinkDraw->active);

    Position stuck = draw;
    // The leftovers go under the waste 4 instead of into the stock, which leaves nothing to draw.
    stuck.leftoversToWaste = true;
    Arrange(stuck);
    Play().Hint();
    EXPECT_EQ(Toast(Play()), "No Moves Detected!");
    EXPECT_FALSE(Play().BlinkDraw->active);
    Seconds(1.05);
    EXPECT_EQ(Toast(Play()), "");
}

TEST_F(HintTest, APlayDuringTheRunStopsIt) {
    Arrange(TwoHints());
    Play().Hint();
    Play().OnCardClick(Card(0));
    EXPECT_FALSE(Play().isHinting);
    EXPECT_EQ(Toast(Play()), "");
    // Runs past the one-second mark at which "Move 2 of 2" would have appeared.
    Seconds(1.5);
    EXPECT_EQ(Toast(Play()), "");
}

TEST_F(HintTest, TheHintDoesNothingDuringTheDealAnimation) {
    // EnterClassis would wait the animation out, so the button is clicked directly and only 0.3
    // seconds pass.
    game->homeController().OnButtonClassisClick();
    Seconds(0.3);
    Play().preTimeBlinkDraw = 3;
    Play().Hint();
    EXPECT_FALSE(Play().isHinting);
    EXPECT_GE(Play().preTimeBlinkDraw, 3) << "not even the idle count restarts";
}

TEST_F(HintTest, TheDrawMarkerShowsAfterFiveIdleSecondsUntilTheNextAction) {
    Arrange(TwoHints());
    Play().ResetBlinkDraw();
    Seconds(4.9);
    EXPECT_FALSE(Play().BlinkDraw->active);
    Seconds(0.2);
    EXPECT_TRUE(Play().BlinkDraw->active);
    // Unlike the hint's own marker, gone after about a second, the idle one stays.
    Seconds(2);
    EXPECT_TRUE(Play().BlinkDraw->active);
    Play().OnDrawClick();
    EXPECT_FALSE(Play().BlinkDraw->active);
}

TEST_F(HintTest, TheIdleCountStopsWhenTheDealHasEnded) {
    Position lost = TwoHints();
    lost.cards[0] = V(6, 1);
    lost.cards[3] = V(6, 2);
    // The draw turns up a 2, so the ace at index 8 must go too; with no ace or 3 free and the
    // stock empty, the deal ends.
    lost.cards[8] = V(12, 1);
    lost.stock = {V(2, 3)};
    lost.leftoversToWaste = true;
    Arrange(lost);
    Play().OnDrawClick();
    ASSERT_TRUE(Play().isEndGame);
    Seconds(6);
    EXPECT_FALSE(Play().BlinkDraw->active);
}

}  // namespace
}  // namespace tp
