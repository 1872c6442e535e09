// Hints: the hint run's messages and timing, and the idle marker on the draw button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "play_fixture.h"
#include "records/play_options.h"

namespace tp {
namespace {

using HintTest = PlayFixture;

// An inactive toast reads as "", whatever text its element still holds, so expecting "" checks
// that no message is up.
std::string Toast(PlayGameController& play) {
    return play.Elements().toast->active ? play.Elements().toastText->text->text : "";
}

// Base cards 0 and 3 play on the 4 on the waste; no other free card does.
Arrangement TwoHints() {
    Arrangement p;
    const int base[] = {V(5), V(8), V(9), V(3), V(10), V(11), V(12), V(13), V(1), V(7)};
    // Indexes 0 to 9 are the free base row. The 18 tableau cards above take the smallest unused
    // values, and the other 23 values form the stock, so a draw is possible here.
    for (int i = 0; i < 10; ++i) p.cards[i] = base[i];
    p.waste = {V(4)};
    return p;
}

TEST_F(HintTest, TheHintShowsEachPlayableCardInLayoutOrderOneSecondApart) {
    Arrange(TwoHints());
    Play().Hint();
    EXPECT_TRUE(Play().IsHinting());
    EXPECT_EQ(Toast(Play()), "Move 1 of 2");
    EXPECT_EQ(Play().Elements().hint1->WorldPosition(), Card(0).cardBg.WorldPosition());
    Seconds(0.5);
    Play().Hint();
    EXPECT_EQ(Toast(Play()), "Move 1 of 2") << "a second press does not restart the run";
    // This is 1.05 seconds after the first press but only 0.55 after the second. Had the second
    // press restarted the run, "Move 1 of 2" would still be up.
    Seconds(0.55);
    EXPECT_EQ(Toast(Play()), "Move 2 of 2");
    EXPECT_EQ(Play().Elements().hint1->WorldPosition(), Card(3).cardBg.WorldPosition());
    Seconds(1);
    EXPECT_EQ(Toast(Play()), "");
    Frames(2);
    EXPECT_FALSE(Play().IsHinting());
    EXPECT_EQ(Play().Elements().hintObject->WorldPosition(), (Vec2{10000, 10000}))
        << "its copy is parked again";
}

TEST_F(HintTest, WithNoPlayTheHintSaysToDrawOrThatNoMoveIsLeft) {
    Arrangement draw = TwoHints();
    // Sixes replace the 5 and the 3, so no base card is next to the 4 on the waste. Suits 1 and 2
    // give the values 21 and 22, which no other named card uses; Build does not check for
    // duplicates.
    draw.cards[0] = V(6, 1);
    draw.cards[3] = V(6, 2);
    Arrange(draw);
    Play().Hint();
    EXPECT_EQ(Toast(Play()), "Draw a new card");
    EXPECT_TRUE(Play().Elements().blinkDraw->active);
    Seconds(1.05);
    EXPECT_EQ(Toast(Play()), "");
    EXPECT_FALSE(Play().Elements().blinkDraw->active);

    Arrangement stuck = draw;
    // The unnamed values now go under the 4 on the waste and the stock stays empty, so there is
    // neither a play nor a draw.
    stuck.leftoversToWaste = true;
    Arrange(stuck);
    Play().Hint();
    EXPECT_EQ(Toast(Play()), "No Moves Detected!");
    EXPECT_FALSE(Play().Elements().blinkDraw->active);
    Seconds(1.05);
    EXPECT_EQ(Toast(Play()), "");
}

TEST_F(HintTest, APlayDuringTheRunStopsIt) {
    Arrange(TwoHints());
    Play().Hint();
    // Card 0 is the 5, which plays on the 4, so the click is a real move and not a refused one.
    Play().OnCardClick(Card(0));
    EXPECT_FALSE(Play().IsHinting());
    EXPECT_EQ(Toast(Play()), "");
    // The second move would be up from 1 to 2 seconds after the press, so looking at 1.5 seconds
    // catches a step that outlived the run.
    Seconds(1.5);
    EXPECT_EQ(Toast(Play()), "");
}

TEST_F(HintTest, TheHintDoesNothingDuringTheDealAnimation) {
    m_game->homeController().OnButtonClassisClick();
    // The deal is still being animated at this point; EnterClassis allows it 2.5 seconds.
    Seconds(0.3);
    // No frame runs between setting the count and reading it, so the check sees only what Hint
    // itself does to it.
    Play().SetPreTimeBlinkDraw(3);
    Play().Hint();
    EXPECT_FALSE(Play().IsHinting());
    EXPECT_GE(Play().PreTimeBlinkDraw(), 3) << "not even the idle count restarts";
}

TEST_F(HintTest, TheDrawMarkerShowsAfterFiveIdleSecondsUntilTheNextAction) {
    Arrange(TwoHints());
    // Arrange has already run a frame, so the count is restarted here; the checks at 4.9 and 5.1
    // seconds then bracket the five-second limit.
    Play().ResetBlinkDraw();
    Seconds(4.9);
    EXPECT_FALSE(Play().Elements().blinkDraw->active);
    Seconds(0.2);
    EXPECT_TRUE(Play().Elements().blinkDraw->active);
    Seconds(2);
    EXPECT_TRUE(Play().Elements().blinkDraw->active);
    Play().OnDrawClick();
    EXPECT_FALSE(Play().Elements().blinkDraw->active);
}

TEST_F(HintTest, TheIdleCountStopsWhenTheDealHasEnded) {
    Arrangement lost = TwoHints();
    lost.cards[0] = V(6, 1);
    lost.cards[3] = V(6, 2);
    // The drawn card will be a 2, which an ace or a 3 could play on. The sixes have replaced the 3
    // and this Queen replaces the ace, so no base card fits.
    lost.cards[8] = V(12, 1);
    // The stock holds this one card because the leftovers go to the waste. Drawing it empties the
    // stock with no play left, which ends the deal.
    lost.stock = {V(2, 3)};
    lost.leftoversToWaste = true;
    Arrange(lost);
    Play().OnDrawClick();
    // The wait below proves something only if the deal has really ended, so the test stops here
    // otherwise.
    ASSERT_TRUE(Play().Session().EndRecorded());
    Seconds(6);
    EXPECT_FALSE(Play().Elements().blinkDraw->active);
}

// HintShown gives the tableau index of the card pointed at, kHintAtStock when the hint is to draw,
// and nullopt when no hint points anywhere.
TEST_F(HintTest, TheHintTellsWhereItPoints) {
    Arrange(TwoHints());
    EXPECT_EQ(Play().HintShown(), std::nullopt);
    Play().Hint();
    EXPECT_EQ(Play().HintShown(), 0);
    Seconds(1.05);
    EXPECT_EQ(Play().HintShown(), 3);
    Seconds(1.05);
    EXPECT_EQ(Play().HintShown(), std::nullopt) << "the run is over";

    Play().Hint();
    Play().OnCancelAllHinting();
    EXPECT_EQ(Play().HintShown(), std::nullopt) << "a touch ends the run";

    Arrangement draw = TwoHints();
    draw.cards[0] = V(6, 1);
    draw.cards[3] = V(6, 2);
    Arrange(draw);
    Play().Hint();
    EXPECT_EQ(Play().HintShown(), PlayGameController::kHintAtStock);
    Seconds(1.05);
    EXPECT_EQ(Play().HintShown(), std::nullopt);
}

// Only the named tableau cards are left; the stock holds `stock` alone.
Arrangement Leaving(std::map<int, int> cards, int waste, std::vector<int> stock) {
    Arrangement p;
    p.cards = cards;
    // Every index not in `cards` counts as removed, and Build puts those values on the waste
    // beneath `waste`. The loop still reads `cards`, so it is copied above and not moved.
    for (int i = 0; i < kTableau; ++i)
        if (!cards.count(i)) p.removed.insert(i);
    p.waste = {waste};
    p.stock = std::move(stock);
    p.leftoversToWaste = true;
    return p;
}

// What a hint shows first, with the hints that lead to a win and without.
TEST_F(HintTest, HintsThatLeadToAWinShowTheWinningMoveFirst) {
    struct Shown {
        std::string toast;
        std::optional<int> at;
    };
    struct Case {
        const char* name;
        Arrangement position;
        Shown smart;
        Shown plain;
        Shown smartNext;  // a second later
    };
    // Plain hints go by layout index, so index 1 comes before 25. In the last case the 9 could
    // lead to the 8s, but it needs an 8 or a 10 on the waste, and only the Queen and the two Jacks
    // can get there.
    const Case cases[] = {
        // The 9 and the 7 play on the 8; only the 9 first wins.
        {"winning play",
         Leaving({{0, V(6)}, {1, V(7)}, {25, V(9)}, {26, V(5)}}, V(8), {V(13), V(7, 1), V(2)}),
         {"Move 1 of 2", 25},
         {"Move 1 of 2", 1},
         {"Move 2 of 2", 1}},
        // The 7 plays on the 8, but only drawing the Jack for the Queen wins.
        {"draw",
         Leaving({{0, V(7)}, {1, V(6)}, {25, V(12)}, {26, V(6, 1)}}, V(8), {V(11), V(8, 1)}),
         {"Draw a new card", PlayGameController::kHintAtStock},
         {"Move 1 of 1", 0},
         {"", std::nullopt}},
        // The Jack plays on the Queen, and nothing after it reaches the 8s.
        {"no win",
         Leaving({{0, V(9)}, {1, V(11)}, {25, V(8)}, {26, V(8, 1)}}, V(12), {V(11, 1)}),
         {"No winning moves left", std::nullopt},
         {"Move 1 of 1", 1},
         {"", std::nullopt}},
    };
    for (const Case& c : cases) {
        for (const bool smart : {true, false}) {
            // The option is written on both passes, since the value from the pass before would
            // otherwise stay in the store.
            SetOption(Prefs(), kSmartHintsKey, smart);
            // A plain pass ends with its hint still up. Arrange must leave no run going, because
            // Hint ignores a press during one.
            Arrange(c.position);
            Play().Hint();
            const Shown& first = smart ? c.smart : c.plain;
            EXPECT_EQ(Toast(Play()), first.toast) << c.name << (smart ? ", smart" : "");
            EXPECT_EQ(Play().HintShown(), first.at) << c.name << (smart ? ", smart" : "");
            // The marker goes with a hint to draw, not with a stock that has cards: in "no win" a
            // Jack is left to draw, yet the marker stays off.
            EXPECT_EQ(Play().Elements().blinkDraw->active,
                      first.at == PlayGameController::kHintAtStock)
                << c.name;
            if (!smart) continue;
            // Just over one step later, a run of two has moved to its second card, while a message
            // that stands alone has gone.
            Seconds(1.05);
            EXPECT_EQ(Toast(Play()), c.smartNext.toast) << c.name << ", a second later";
            EXPECT_EQ(Play().HintShown(), c.smartNext.at) << c.name << ", a second later";
        }
    }
}

}  // namespace
}  // namespace tp
