// Undo: plays and draws taken back one by one, back to the first draw of the deal.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace tp {
namespace {

using UndoTest = PlayFixture;

// What the player sees of a deal, to compare before and after.
struct Snapshot {
    std::vector<int> stock, waste, values;
    std::vector<bool> removed, faceUp;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(PlayGameController& play) {
    Snapshot s{play.CardLeftValue(), play.CardRightValue(), {}, {}, {}};
    for (int i = 0; i < kTableau; ++i) {
        const CardController& card = *play.Elements().allCardList[static_cast<std::size_t>(i)];
        s.values.push_back(card.realIndex);
        s.removed.push_back(card.IsRemoved());
        s.faceUp.push_back(!card.IsRemoved() && !card.ShowsBack());
    }
    return s;
}

TEST_F(UndoTest, UndoingAPlayPutsTheCardBackAndTurnsTheCardsItUncoveredDown) {
    Arrange(Deal({{0, V(5)}, {1, V(6)}, {10, V(9)}}, {V(4)}));
    Play().OnCardClick(Card(0));
    Seconds(1.1);
    Play().OnCardClick(Card(1));
    Seconds(1.1);
    ASSERT_FALSE(Card(10).ShowsBack());
    const int moves = Play().Session().Moves();

    Play().Undo();
    EXPECT_FALSE(Card(1).IsRemoved());
    EXPECT_EQ(Card(1).realIndex, V(6));
    EXPECT_FALSE(Card(1).ShowsBack());
    EXPECT_EQ(Play().CardRightValue().back(), V(5));
    EXPECT_EQ(Play().Elements().cardRight->cardIndex, 5);
    EXPECT_TRUE(Play().IsBlock());
    Play().Undo();
    EXPECT_EQ(Play().Session().History().size(), 2u)
        << "undo is refused while an undone play flies";

    Seconds(0.5);
    EXPECT_FALSE(Play().IsBlock());
    EXPECT_TRUE(Card(10).ShowsBack());
    EXPECT_EQ(Card(1).cardBg.scale, (Vec2{1, 1}));
    EXPECT_EQ(Play().Session().Moves(), moves + 1);
    EXPECT_EQ(Saved(kMoveKey), moves + 1) << "saved when the undone play landed";
    EXPECT_EQ(SavedText(kUndoDataKey), "1-;0-0-" + std::to_string(V(5)) + "-;");
}

// The undone play's image is taken out of the air at once: it must not go on
// spinning towards the waste and land there.
TEST_F(UndoTest, UndoingAPlayWhileItsCardFliesLeavesNoCardInTheAir) {
    auto flying = [this] {
        int count = 0;
        for (const auto& image : Play().Elements().dropHolder->Children())
            if (image->image && image->scale != Vec2{0, 0}) ++count;
        return count;
    };
    Arrange(Deal({{0, V(5)}}, {V(4)}));
    Play().OnCardClick(Card(0));
    Seconds(0.2);
    ASSERT_EQ(flying(), 1);
    Play().Undo();
    Frames(1);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(Play().Elements().dropList.size(), 8u);

    Seconds(1.2);
    EXPECT_EQ(flying(), 0);
    EXPECT_FALSE(Card(0).IsRemoved());
    EXPECT_EQ(Play().CardRightValue().back(), V(4));
    EXPECT_EQ(Play().Elements().cardRight->realIndex, V(4));
    EXPECT_FALSE(Play().IsBlock());
    EXPECT_TRUE(EveryCardOnce());
}

TEST_F(UndoTest, UndoingADrawPutsTheCardBackOnTopOfTheStockAndSavesIt) {
    Arrange(Deal({{0, V(1)}}, {V(4)}, {V(8), V(9)}));
    Play().OnDrawClick();
    EXPECT_EQ(Play().CardRightValue().back(), V(8));
    Play().Undo();
    EXPECT_EQ(Play().Session().History().size(), 2u) << "undo is refused while a drawn card flies";
    Seconds(0.3);

    Play().Undo();
    EXPECT_EQ(Play().CardRightValue().back(), V(4));
    Seconds(0.3);
    EXPECT_FALSE(Play().IsBlock());
    EXPECT_EQ(Play().CardLeftValue().front(), V(8));
    EXPECT_EQ(Play().Elements().cardLeft->realIndex, V(8));
    EXPECT_EQ(
        SavedText(kCardLeftKey).rfind(std::to_string(V(8)) + "-" + std::to_string(V(9)) + "-", 0),
        0u);
    EXPECT_EQ(SavedText(kCardRightKey), std::to_string(V(4)) + "-");
    EXPECT_EQ(SavedText(kUndoDataKey), "1-;");
}

TEST_F(UndoTest, UndoingTheDrawOfTheLastStockCardShowsTheStockAgain) {
    Arrangement position = Deal({{0, V(9)}}, {V(4)}, {V(8)});
    position.leftoversToWaste = true;
    Arrange(position);
    Play().OnDrawClick();
    Seconds(0.3);
    ASSERT_TRUE(Play().CardLeftValue().empty());
    ASSERT_EQ(Play().Elements().cardBack->image->color.a, 0);
    Play().Undo();
    Seconds(0.3);
    EXPECT_EQ(Play().CardLeftValue(), std::vector<int>{V(8)});
    EXPECT_EQ(Play().Elements().cardLeft->cardBg.image->color.a, 1);
    EXPECT_EQ(Play().Elements().cardBack->image->color.a, 1);
}

// A play's landing unlocks the touches while an undone draw's card still flies
// back: a draw then takes the card shown under it, and the flying card lands on
// top of the stock. No card is lost or doubled on the way.
TEST_F(UndoTest, ADrawWhileAnUndoneDrawFliesBackTakesTheCardUnderIt) {
    Arrange(Deal({{0, V(5)}}, {V(4)}, {V(8), V(9), V(10)}));
    Play().OnCardClick(Card(0));  // lands after a second
    Seconds(0.05);
    Play().OnDrawClick();
    Seconds(0.8);
    Play().Undo();
    Seconds(0.17);
    ASSERT_FALSE(Play().IsBlock()) << "the play has landed";
    ASSERT_EQ(Play().CardLeftValue().front(), V(9)) << "the undone card still flies";

    Play().OnDrawClick();
    EXPECT_EQ(Play().CardRightValue().back(), V(9));
    Seconds(0.3);
    EXPECT_EQ(Play().CardLeftValue().front(), V(8));
    EXPECT_EQ(Play().Elements().cardLeft->realIndex, V(8));
    EXPECT_TRUE(EveryCardOnce());
}

TEST_F(UndoTest, UndoRightAfterANewDealOnlyCountsAMove) {
    EnterClassis();
    const Snapshot dealt = Take(Play());
    Play().Undo();
    EXPECT_EQ(Play().Session().Moves(), 2);
    EXPECT_TRUE(Play().Session().History().empty());
    Seconds(0.5);
    Play().Undo();
    EXPECT_EQ(Play().Session().Moves(), 2);
    EXPECT_EQ(Take(Play()), dealt);
}

// Plays whatever plays, else draws, for many moves, leaves and comes back, then
// undoes every move.
TEST_F(UndoTest, ALongChainUndoneOneByOneReturnsToTheFirstDraw) {
    EnterClassis();
    const Snapshot dealt = Take(Play());
    int actions = 0;
    for (int step = 0; step < 40 && !Play().Session().EndRecorded(); ++step) {
        CardController* playable = nullptr;
        for (int i = 0; i < kTableau && !playable; ++i) {
            const int difference =
                std::abs(Card(i).cardIndex - Play().Elements().cardRight->cardIndex);
            if (Card(i).CheckCardClick() && (difference == 1 || difference == 12))
                playable = &Card(i);
        }
        if (playable) {
            Play().OnCardClick(*playable);
        } else if (Play().CardLeftValue().size() > 1) {
            Play().OnDrawClick();
        } else {
            break;
        }
        ++actions;
        Seconds(1.1);
        ASSERT_TRUE(EveryCardOnce());
    }
    ASSERT_FALSE(Play().Session().EndRecorded()) << "the chain should not end this deal";
    ASSERT_GT(actions, 10);
    // The history as saved takes the resumed deal back just as well.
    Play().OnButtonBackClick();
    m_game->homeController().OnButtonClassisClick();
    ASSERT_FALSE(Play().IsAnimDraw()) << "the deal was resumed";
    while (!Play().Session().History().empty()) {
        Play().Undo();
        Seconds(0.5);
        ASSERT_TRUE(EveryCardOnce());
    }
    EXPECT_EQ(Take(Play()), dealt);
}

}  // namespace
}  // namespace tp
