// Positions from the deal model and from freshly dealt cards.
#include "solver/deal_position.h"

#include <utility>

namespace tp {

// Builds the solver's Position from a deal in play or from fresh cards; of the waste it carries
// only the top card, with -1 for an empty waste.
Position PositionOf(const DealState& deal) {
    Position position;
    position.tableauValues = deal.tableau;
    position.removed = deal.removed;
    position.stock = deal.stock;
    position.wasteTop = deal.waste.empty() ? -1 : deal.waste.back();
    return position;
}

Position StartPositionOf(DealtCards dealt) {
    Position position;
    position.tableauValues = std::move(dealt.tableau);
    position.removed.assign(position.tableauValues.size(), false);
    position.stock = std::move(dealt.stock);
    if (!position.stock.empty()) {
        // The front of the stock is drawn first, so it leaves the stock.
        position.wasteTop = position.stock.front();
        position.stock.erase(position.stock.begin());
    }
    return position;
}

}  // namespace tp
