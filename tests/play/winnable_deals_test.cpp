// Winnable deals only, on the whole game: every deal the play screen deals with
// the option on is won by replaying a solved line with the plain rules; with it
// off the deals are those the random numbers always gave; a resumed deal is
// never dealt again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../solver/rule_check.h"
#include "backends/headless/headless_host.h"
#include "deal/shuffle.h"
#include "game/game.h"
#include "platform/random.h"
#include "play/numbered_deal.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "records/play_options.h"
#include "records/player_progress.h"
#include "records/saved_game.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"
#include "solver/analysis.h"
#include "solver/deal_position.h"
#include "solver/winnable_deal.h"

namespace tp {
namespace {

constexpr std::uint64_t kSeed = 42;

// The cards of a deal as dealt: the tableau, and the stock with its first card
// (drawn onto the waste when the deal animation ends) on top.
struct Cards {
    std::vector<int> tableau;
    std::vector<int> stock;
    bool operator==(const Cards&) const = default;
};

class WinnableDealsTest : public ::testing::Test {
protected:
    // Starts the game afresh, as a first start on an empty store.
    void Start(bool winnableOnly) {
        m_game.reset();
        HeadlessOptions options;
        options.seed = kSeed;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        m_host = std::make_unique<HeadlessHost>(options);
        MarkHowToPlayClosed(m_host->Prefs());  // a player who has seen how to play
        auto made = Game::Create(m_host->GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        SetOption(m_host->Prefs(), kWinnableOnlyKey, winnableOnly);
        Frames(66);
    }

    PlayGameController& Play() { return m_game->playGameController(); }
    void Frames(int count) { m_host->Frames(count); }

    // Lets the deal animation run to its first draw.
    void AwaitDeal() {
        for (int frame = 0; frame < 600 && Play().IsAnimDraw(); ++frame) Frames(1);
        ASSERT_FALSE(Play().IsAnimDraw());
    }

    // The deals of `count` new Classis deals in a row, each right after the last.
    std::vector<Cards> ClassisDeals(int count) {
        std::vector<Cards> deals;
        m_game->homeController().OnButtonClassisClick();
        for (int deal = 0; deal < count; ++deal) {
            if (deal > 0) Play().NewGame();
            AwaitDeal();
            const DealState& dealt = Play().Deal();
            Cards cards{dealt.tableau, dealt.waste};
            cards.stock.insert(cards.stock.end(), dealt.stock.begin(), dealt.stock.end());
            deals.push_back(cards);
        }
        return deals;
    }

    void TearDown() override { m_game.reset(); }

    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;
};

TEST_F(WinnableDealsTest, TwoHundredDealsInARowAreEachWonByTheirSolvedLine) {
    Start(true);
    m_game->homeController().OnButtonClassisClick();
    for (int deal = 0; deal < 200; ++deal) {
        if (deal > 0) Play().NewGame();
        AwaitDeal();
        const Position start = PositionOf(Play().Deal());
        const TableauLayout& layout = Play().Deal().layout;
        const SolveResult solved = Solve(layout, start, kAnalysisNodeBudget);
        const testing::Replay replay = testing::ReplayLine(layout, start, solved.line);
        ASSERT_TRUE(replay.won) << "deal " << deal << ": " << replay.problem;
    }
}

// Off, each deal is the deal of the next random number; on, the same deals but
// for those the solver could not prove winnable.
TEST_F(WinnableDealsTest, OffTheDealsAreTheSameAsEverOnTheUnwinnableOnesAreSkipped) {
    Start(false);
    const std::vector<Cards> off = ClassisDeals(40);
    Random random(kSeed);
    int unwinnable = 0;
    for (const Cards& deal : off) {
        const DealtCards dealt =
            CardsOfDealNumber(random.Range(kFirstDealNumber, kDealNumberEnd), 28);
        EXPECT_EQ(deal, (Cards{dealt.tableau, dealt.stock}));
        if (Solve(StandardLayout(), StartPositionOf(dealt), kWinnableDealNodeBudget).outcome !=
            SolveResult::Outcome::Winnable)
            ++unwinnable;
    }
    ASSERT_GT(unwinnable, 0) << "the seed should deal some deal the option skips";

    Start(true);
    const std::vector<Cards> on = ClassisDeals(40 - unwinnable);
    std::size_t next = 0;
    int skipped = 0;
    for (const Cards& deal : on) {
        while (next < off.size() && !(off[next] == deal)) {
            const Position start = StartPositionOf({off[next].tableau, off[next].stock});
            EXPECT_NE(Solve(StandardLayout(), start, kWinnableDealNodeBudget).outcome,
                      SolveResult::Outcome::Winnable)
                << "deal " << next << " was skipped";
            ++next;
            ++skipped;
        }
        ASSERT_LT(next, off.size()) << "each deal is one of the deals of the option off, in turn";
        ++next;
    }
    EXPECT_EQ(skipped, unwinnable) << "the deals on are the winnable ones of the deals off";
}

TEST_F(WinnableDealsTest, EveryModeDealsOnlyWinnableDeals) {
    Start(true);
    for (const SceneManager::GameMode mode :
         {SceneManager::Arcade, SceneManager::Classis, SceneManager::Daily}) {
        m_game->progress().EnterMode(mode);
        m_game->homeController().HideHome();
        Play().ShowPlayGame(false, false);
        for (int deal = 0; deal < 20; ++deal) {
            Play().NewGame();
            AwaitDeal();
            ASSERT_EQ(DealVerdict(Play().Deal()), SolveResult::Outcome::Winnable)
                << "mode " << mode << ", deal " << deal;
        }
    }
}

// A deal that cannot be won, left in the Classis slot, resumes as it was: the
// peak 25 is a 7, and every 6 and 8 lies on the waste under an Ace.
TEST_F(WinnableDealsTest, AResumedDealIsKeptAsItWas) {
    Start(true);
    SavedDeal saved;
    saved.moves = 9;
    saved.waste = {20, 21, 22, 23, 28, 29, 30, 31, 0};
    std::vector<int> rest;
    for (int value = 1; value < 52; ++value)
        if (value != 24 && (value < 20 || value > 31 || (value > 23 && value < 28)))
            rest.push_back(value);
    for (int card = 0; card < 28; ++card) {
        if (card < 8) {
            saved.tableau.push_back({saved.waste[static_cast<std::size_t>(card)], false});
        } else if (card == 25) {
            saved.tableau.push_back({24, true});
        } else {
            saved.tableau.push_back({rest.front(), true});
            rest.erase(rest.begin());
        }
    }
    saved.stock = rest;
    saved.undo.assign(9, SavedUndoRecord{});
    WriteSavedDeal(m_host->Prefs(), 1, saved);

    m_game->homeController().OnButtonClassisClick();
    Frames(120);
    ASSERT_EQ(DealVerdict(Play().Deal()), SolveResult::Outcome::NotWinnable);
    std::vector<int> tableau;
    for (const TableauEntry& entry : saved.tableau) tableau.push_back(entry.value);
    EXPECT_EQ(Play().Deal().tableau, tableau);
    EXPECT_EQ(Play().Deal().stock, saved.stock);
    EXPECT_EQ(Play().Deal().waste, saved.waste);
    EXPECT_EQ(Play().MoveCount(), 9);
}

}  // namespace
}  // namespace tp
