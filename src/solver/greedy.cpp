// The greedy player, written straight from the rules with no search, masks or
// tables, so that it also reads as a plain statement of them.
#include "solver/greedy.h"

#include <algorithm>

#include "solver/card_rank.h"

namespace tp {

namespace {

bool IsFree(const TableauLayout& layout, const Position& position, int card) {
    const auto& coverers = layout.coveredBy[static_cast<std::size_t>(card)];
    return !position.removed[static_cast<std::size_t>(card)] &&
           std::all_of(coverers.begin(), coverers.end(), [&position](int coverer) {
               return position.removed[static_cast<std::size_t>(coverer)];
           });
}

bool KeysRemoved(const TableauLayout& layout, const Position& position) {
    return std::all_of(layout.keys.begin(), layout.keys.end(), [&position](int key) {
        return position.removed[static_cast<std::size_t>(key)];
    });
}

// The cards that removing `card` would free.
int FreedBy(const TableauLayout& layout, Position& position, int card) {
    const int count = static_cast<int>(layout.coveredBy.size());
    position.removed[static_cast<std::size_t>(card)] = true;
    int freed = 0;
    for (int other = 0; other < count; ++other) {
        const auto& coverers = layout.coveredBy[static_cast<std::size_t>(other)];
        const bool coveredByCard =
            std::find(coverers.begin(), coverers.end(), card) != coverers.end();
        if (coveredByCard && IsFree(layout, position, other)) ++freed;
    }
    position.removed[static_cast<std::size_t>(card)] = false;
    return freed;
}

// The card the rule plays, or -1 when no free card matches the waste.
int ChoosePlay(const TableauLayout& layout, Position& position) {
    if (position.wasteTop < 0) return -1;
    int best = -1;
    int bestFreed = -1;
    for (int card = 0; card < static_cast<int>(layout.coveredBy.size()); ++card) {
        const int rank = RankOf(position.tableauValues[static_cast<std::size_t>(card)]);
        if (!IsFree(layout, position, card) || !AreNeighbourRanks(rank, RankOf(position.wasteTop)))
            continue;
        const int freed = FreedBy(layout, position, card);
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
    std::size_t drawn = 0;
    while (!KeysRemoved(layout, position)) {
        const int card = ChoosePlay(layout, position);
        if (card >= 0) {
            position.removed[static_cast<std::size_t>(card)] = true;
            position.wasteTop = position.tableauValues[static_cast<std::size_t>(card)];
        } else if (drawn < position.stock.size()) {
            position.wasteTop = position.stock[drawn++];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace tp
