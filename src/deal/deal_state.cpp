// The rules of a deal on its plain data.
#include "deal/deal_state.h"

#include <algorithm>

#include "deal/card_rank.h"

namespace tp {

namespace {

// Plays a deal by changing its piles and recording each move, so that Undo can reverse it.
// StartDeal gives the tableau, the removed flags and the cover lists one length, and one card
// index serves all three. IsFree and CanPlay decide what may move, Play and Draw append to the
// history, and the run counts and Undo read it back.
std::size_t At(int card) {
    return static_cast<std::size_t>(card);
}

// The caller makes sure the waste is not empty. Entry 0 is drawn next, so inserting at the front
// makes this card the next draw.
void ReturnWasteCardToStock(DealState& deal) {
    deal.stock.insert(deal.stock.begin(), deal.waste.back());
    deal.waste.pop_back();
}

}  // namespace

DealState StartDeal(TableauLayout layout, std::vector<int> tableau, std::vector<int> stock) {
    DealState deal;
    deal.layout = std::move(layout);
    deal.tableau = std::move(tableau);
    // The layout decides the number of cards: missing values are filled with 0 and surplus ones
    // dropped.
    deal.tableau.resize(deal.layout.coveredBy.size(), 0);
    deal.removed.assign(deal.tableau.size(), false);
    deal.stock = std::move(stock);
    return deal;
}

int TableauSize(const DealState& deal) {
    return static_cast<int>(deal.tableau.size());
}

bool IsTableauCard(const DealState& deal, int card) {
    return card >= 0 && card < TableauSize(deal);
}

bool IsFree(const DealState& deal, int card) {
    if (!IsTableauCard(deal, card) || deal.removed[At(card)]) return false;
    const std::vector<int>& coverers = deal.layout.coveredBy[At(card)];
    return std::all_of(coverers.begin(), coverers.end(), [&deal](int coverer) {
        // A coverer outside the tableau counts as gone and blocks nothing.
        return !IsTableauCard(deal, coverer) || deal.removed[At(coverer)];
    });
}

bool CanPlay(const DealState& deal, int card) {
    // IsFree comes first because it also checks the index used below. Value 51 is rank 13 and
    // value 2 is rank 1, so that King plays on that Ace.
    return IsFree(deal, card) && !deal.waste.empty() &&
           AreNeighbourRanks(RankOf(deal.tableau[At(card)]), RankOf(deal.waste.back()));
}

std::vector<int> PlayableCards(const DealState& deal) {
    std::vector<int> playable;
    for (int card = 0; card < TableauSize(deal); ++card)
        if (CanPlay(deal, card)) playable.push_back(card);
    return playable;
}

bool Play(DealState& deal, int card) {
    if (!CanPlay(deal, card)) return false;
    deal.removed[At(card)] = true;
    deal.waste.push_back(deal.tableau[At(card)]);
    deal.history.push_back({MoveKind::Play, card});
    return true;
}

bool Draw(DealState& deal, int under) {
    // The sign is tested before the cast, which would turn a negative number into a huge one.
    if (under < 0 || static_cast<std::size_t>(under) >= deal.stock.size()) return false;
    const auto drawn = deal.stock.begin() + under;
    // The card is copied before the erase, which invalidates the iterator. With stock 7, 20, 33
    // and under 1, card 20 goes to the waste and 7, 33 remain.
    deal.waste.push_back(*drawn);
    deal.stock.erase(drawn);
    deal.history.push_back({MoveKind::Draw, -1});
    return true;
}

bool IsWon(const DealState& deal) {
    return std::all_of(deal.layout.keys.begin(), deal.layout.keys.end(), [&deal](int key) {
        // A key outside the tableau never counts as gone, so such a deal cannot be won.
        return IsTableauCard(deal, key) && deal.removed[At(key)];
    });
}

bool IsLost(const DealState& deal) {
    // The win is ruled out first, since a won deal may also have an empty stock and nothing to
    // play.
    return !IsWon(deal) && deal.stock.empty() && PlayableCards(deal).empty();
}

namespace {

bool IsPlayMove(MoveKind kind) {
    return kind == MoveKind::Play || kind == MoveKind::StockPlay;
}

}  // namespace

int CurrentRun(const DealState& deal) {
    int run = 0;
    // Read from the newest move back, the history Play, Draw, Play, Other, StockPlay gives a run
    // of 2.
    for (auto move = deal.history.rbegin(); move != deal.history.rend(); ++move) {
        if (move->kind == MoveKind::Draw) break;
        if (IsPlayMove(move->kind)) ++run;
    }
    return run;
}

int LongestRun(const DealState& deal) {
    int run = 0;
    int longest = 0;
    for (const Move& move : deal.history) {
        if (move.kind == MoveKind::Draw) run = 0;
        if (IsPlayMove(move.kind)) longest = std::max(longest, ++run);
    }
    return longest;
}

DealtCards StartingCards(const DealState& deal) {
    DealtCards cards;
    cards.tableau = deal.tableau;
    // A waste value also found in the tableau was played from there, and the rest came off the
    // stock. Tableau 0, 4 with waste 8, 4, 12 and stock 16 gives the stock 8, 12, 16. This relies
    // on no value occurring twice in the deal.
    for (const int value : deal.waste)
        if (std::find(deal.tableau.begin(), deal.tableau.end(), value) == deal.tableau.end())
            cards.stock.push_back(value);
    cards.stock.insert(cards.stock.end(), deal.stock.begin(), deal.stock.end());
    return cards;
}

std::optional<Move> Undo(DealState& deal) {
    if (deal.history.empty()) return std::nullopt;
    const Move last = deal.history.back();
    deal.history.pop_back();
    switch (last.kind) {
        case MoveKind::Play:
            // The index is checked again, so a record naming a card outside the tableau cannot
            // write past the flags.
            if (IsTableauCard(deal, last.card)) deal.removed[At(last.card)] = false;
            if (!deal.waste.empty()) deal.waste.pop_back();
            break;
        case MoveKind::Draw:
            if (deal.waste.size() > 1) ReturnWasteCardToStock(deal);
            break;
        case MoveKind::StockPlay:
            if (!deal.waste.empty()) ReturnWasteCardToStock(deal);
            break;
        case MoveKind::Other:
            break;
    }
    return last;
}

}  // namespace tp
