// The greedy player, played on the deal's own rules with no search, masks or
// tables.
#include "solver/greedy.h"

#include "deal/deal_state.h"

namespace tp {

namespace {

// The cards that playing `card` would free.
int FreedBy(const DealState& deal, int card) {
    DealState after = deal;
    after.removed[static_cast<std::size_t>(card)] = true;
    int freed = 0;
    for (int other = 0; other < TableauSize(deal); ++other)
        if (!IsFree(deal, other) && !deal.removed[static_cast<std::size_t>(other)] &&
            IsFree(after, other))
            ++freed;
    return freed;
}

// The card the rule plays, or -1 when no free card matches the waste.
int ChoosePlay(const DealState& deal) {
    int best = -1;
    int bestFreed = -1;
    for (int card : PlayableCards(deal)) {
        const int freed = FreedBy(deal, card);
        if (freed > bestFreed) {
            best = card;
            bestFreed = freed;
        }
    }
    return best;
}

}  // namespace

bool PlayGreedy(const TableauLayout& layout, Position position) {
    if (!ValidatePosition(layout, position)) return false;
    DealState deal = StartDeal(layout, position.tableauValues, position.stock);
    deal.removed.assign(position.removed.begin(), position.removed.end());
    if (position.wasteTop >= 0) deal.waste.push_back(position.wasteTop);
    while (!IsWon(deal)) {
        const int card = ChoosePlay(deal);
        if (card >= 0) {
            Play(deal, card);
        } else if (!Draw(deal)) {
            return false;
        }
    }
    return true;
}

}  // namespace tp
