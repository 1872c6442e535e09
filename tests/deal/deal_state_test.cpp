// The rules of a deal on the model alone, on small tableaux written out by hand.
#include "deal/deal_state.h"

#include <gtest/gtest.h>

namespace tp {
namespace {

// Card values by rank: four per rank, rank 1 (Ace) is 0 to 3, rank 13 (King) 48 to 51.
constexpr int Ace = 0, Two = 4, Three = 8, Four = 12, Five = 16, Queen = 44, King = 48;

// Two base cards (0, 1) under one peak (2); cards 0 and 1 are the keys with it.
TableauLayout SmallPeak() {
    TableauLayout layout;
    layout.coveredBy = {{}, {}, {0, 1}};
    layout.keys = {0, 1, 2};
    return layout;
}

DealState Started(std::vector<int> tableau, std::vector<int> stock) {
    DealState deal = StartDeal(SmallPeak(), std::move(tableau), std::move(stock));
    Draw(deal);  // the deal's first draw turns the first waste card
    return deal;
}

TEST(DealStateTest, PlaysFollowRanksRoundTheCorner) {
    struct Case {
        const char* name;
        int waste;
        int card;
        bool plays;
    };
    const Case cases[] = {
        {"one above", Two, Three, true},      {"one below", Three, Two, true},
        {"King on Ace", Ace, King, true},     {"Ace on King", King, Ace, true},
        {"Queen on King", King, Queen, true}, {"same rank", Two, Two + 1, false},
        {"two apart", Three, Five, false},    {"Ace on Queen", Queen, Ace, false},
    };
    for (const Case& c : cases) {
        DealState deal = Started({c.card, Five, Five + 1}, {c.waste});
        EXPECT_EQ(CanPlay(deal, 0), c.plays) << c.name;
        EXPECT_EQ(Play(deal, 0), c.plays) << c.name;
        EXPECT_EQ(deal.waste.back(), c.plays ? c.card : c.waste) << c.name;
    }
}

TEST(DealStateTest, ACardIsFreeOnceEveryCardOnItIsPlayed) {
    DealState deal = Started({Two, Three, Four}, {Three, King});
    EXPECT_FALSE(IsFree(deal, 2));
    EXPECT_FALSE(CanPlay(deal, 2));  // a neighbour of the waste, but covered
    ASSERT_TRUE(Play(deal, 0));      // Two on Three
    EXPECT_FALSE(IsFree(deal, 2));   // card 1 still lies on it
    ASSERT_TRUE(Play(deal, 1));      // Three on Two
    EXPECT_TRUE(IsFree(deal, 2));
    EXPECT_FALSE(IsFree(deal, 0));  // played cards are free no more
    EXPECT_EQ(PlayableCards(deal), std::vector<int>{2});
}

TEST(DealStateTest, NothingPlaysBeforeTheFirstDrawAndNothingOutsideTheTableau) {
    DealState deal = StartDeal(SmallPeak(), {Two, Five, Five + 1}, {Three});
    EXPECT_FALSE(CanPlay(deal, 0));
    EXPECT_FALSE(Play(deal, 0));
    ASSERT_TRUE(Draw(deal));
    for (int card : {-1, 3, 52}) EXPECT_FALSE(Play(deal, card)) << card;
    EXPECT_EQ(PlayableCards(deal), std::vector<int>{0});
}

TEST(DealStateTest, TheLastStockCardEndsTheDealOnlyWhenNothingPlaysOnIt) {
    DealState stuck = Started({Five, Five + 1, Queen}, {Ace, King});
    EXPECT_FALSE(IsLost(stuck));  // a card is left to draw
    ASSERT_TRUE(Draw(stuck));
    EXPECT_TRUE(stuck.stock.empty());
    EXPECT_TRUE(IsLost(stuck));
    EXPECT_FALSE(Draw(stuck));

    DealState playable = Started({Five, Five + 1, Queen}, {Ace, King});
    playable.tableau[0] = Ace;  // an Ace plays on the King drawn last
    ASSERT_TRUE(Draw(playable));
    EXPECT_FALSE(IsLost(playable));
}

TEST(DealStateTest, AWinIsNoLossEvenWithTheStockEmpty) {
    DealState deal = Started({Two, Three, Four}, {Ace});
    ASSERT_TRUE(Play(deal, 0));
    ASSERT_TRUE(Play(deal, 1));
    ASSERT_TRUE(Play(deal, 2));
    EXPECT_TRUE(deal.stock.empty());
    EXPECT_TRUE(IsWon(deal));
    EXPECT_FALSE(IsLost(deal));
}

TEST(DealStateTest, UndoTakesBackEachKindOfMove) {
    DealState deal = Started({Two, Five, Five + 1}, {Ace, Three, King});
    const DealState dealt = deal;
    ASSERT_TRUE(Play(deal, 0));
    ASSERT_TRUE(Draw(deal));

    const std::optional<Move> draw = Undo(deal);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->kind, MoveKind::Draw);
    EXPECT_EQ(deal.stock, (std::vector<int>{Three, King}));
    EXPECT_EQ(deal.waste, (std::vector<int>{Ace, Two}));

    const std::optional<Move> play = Undo(deal);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->kind, MoveKind::Play);
    EXPECT_EQ(play->card, 0);
    EXPECT_EQ(deal.removed, dealt.removed);
    EXPECT_EQ(deal.waste, dealt.waste);
    EXPECT_TRUE(CanPlay(deal, 0));

    // The first draw leaves the history but keeps its waste card.
    const std::optional<Move> first = Undo(deal);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, MoveKind::Draw);
    EXPECT_EQ(deal.waste, std::vector<int>{Ace});
    EXPECT_EQ(deal.stock, dealt.stock);
    EXPECT_FALSE(Undo(deal));
}

// While an undone draw's card flies back to the stock, the draw takes the card
// under it; the flying card stays on top.
TEST(DealStateTest, ADrawUnderTheCardsFlyingBackLeavesThemOnTop) {
    DealState deal = Started({Two, Five, Five + 1}, {Ace, Three, King});
    ASSERT_TRUE(Draw(deal, 1));
    EXPECT_EQ(deal.waste, (std::vector<int>{Ace, King}));
    EXPECT_EQ(deal.stock, std::vector<int>{Three});
    EXPECT_FALSE(Draw(deal, 1)) << "no card under the only one";
    EXPECT_FALSE(Draw(deal, -1));
    ASSERT_EQ(Undo(deal)->kind, MoveKind::Draw);
    EXPECT_EQ(deal.stock, (std::vector<int>{King, Three}));
}

// A resumed history may hold a card recorded as played off the stock, and records
// of a type that moves nothing.
TEST(DealStateTest, UndoTakesBackTheRecordsOfAResumedHistory) {
    DealState deal = Started({Two, Five, Five + 1}, {Ace, Three});
    deal.history = {{MoveKind::StockPlay, -1}, {MoveKind::Other, -1}};
    const DealState resumed = deal;

    const std::optional<Move> other = Undo(deal);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->kind, MoveKind::Other);
    EXPECT_EQ(deal.waste, resumed.waste);
    EXPECT_EQ(deal.stock, resumed.stock);

    // Unlike the first draw, it takes the only waste card back to the stock.
    const std::optional<Move> stockPlay = Undo(deal);
    ASSERT_TRUE(stockPlay);
    EXPECT_EQ(stockPlay->kind, MoveKind::StockPlay);
    EXPECT_TRUE(deal.waste.empty());
    EXPECT_EQ(deal.stock, (std::vector<int>{Ace, Three}));
    EXPECT_TRUE(deal.history.empty());
}

// A run counts the plays since the last draw; a record that moves nothing
// neither ends it nor lengthens it, and the longest run is the deal's best.
TEST(DealStateTest, RunsCountThePlaysSinceTheLastDraw) {
    using K = MoveKind;
    struct Case {
        const char* name;
        std::vector<MoveKind> history;
        int run, longest;
    };
    const Case cases[] = {
        {"nothing played", {K::Draw}, 0, 0},
        {"three plays", {K::Draw, K::Play, K::Play, K::Play}, 3, 3},
        {"a draw ends the run", {K::Draw, K::Play, K::Play, K::Play, K::Play, K::Draw}, 0, 4},
        {"four, a draw, two",
         {K::Draw, K::Play, K::Play, K::Play, K::Play, K::Draw, K::Play, K::Play},
         2,
         4},
        {"a resumed stock play counts", {K::Draw, K::StockPlay, K::Play}, 2, 2},
        {"a record that moves nothing", {K::Draw, K::Play, K::Other, K::Play}, 2, 2},
        {"no history", {}, 0, 0},
    };
    for (const Case& c : cases) {
        DealState deal;
        for (const MoveKind kind : c.history) deal.history.push_back({kind, -1});
        EXPECT_EQ(CurrentRun(deal), c.run) << c.name;
        EXPECT_EQ(LongestRun(deal), c.longest) << c.name;
    }
}

TEST(DealStateTest, UndoTakesTheRunBackWithThePlay) {
    DealState deal = Started({Three, Four, Five}, {Two, Ace});
    ASSERT_TRUE(Play(deal, 0));
    ASSERT_TRUE(Play(deal, 1));
    ASSERT_TRUE(Draw(deal));
    EXPECT_EQ(CurrentRun(deal), 0);
    Undo(deal);
    EXPECT_EQ(CurrentRun(deal), 2) << "the draw taken back, the run goes on";
    Undo(deal);
    EXPECT_EQ(CurrentRun(deal), 1);
    EXPECT_EQ(LongestRun(deal), 1);
}

// The cards as dealt come back from any point of the deal: the tableau, then
// the first waste card and the stock in the order they are drawn.
TEST(DealStateTest, TheStartingCardsAreWorkedOutFromTheDealAsItStands) {
    const DealtCards dealt{{Three, Four, Queen}, {Two, King, Ace, Five}};
    DealState deal = StartDeal(SmallPeak(), dealt.tableau, dealt.stock);
    EXPECT_EQ(StartingCards(deal).stock, dealt.stock) << "before the first draw";
    Draw(deal);
    ASSERT_TRUE(Play(deal, 0));
    ASSERT_TRUE(Play(deal, 1));
    Draw(deal);
    Draw(deal);
    const DealtCards back = StartingCards(deal);
    EXPECT_EQ(back.tableau, dealt.tableau);
    EXPECT_EQ(back.stock, dealt.stock);
}

}  // namespace
}  // namespace tp
