// What must hold after every frame of a soak: the deal's cards each in exactly
// one place, and no two screens up together that exclude each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "deal/deal_state.h"
#include "game/game.h"

namespace tp::soak {

// The play screen before its first deal: a tableau of placeholders, no piles.
bool NeverDealt(const DealState& deal);

// Every card value 0 to 51 exactly once among the tableau cards not removed,
// the stock and the waste, and every removed tableau card's value on the
// waste. A deal never dealt passes.
std::optional<std::string> DealFault(const DealState& deal);

// The play screen's views agree with the deal while no card flies: a tableau
// card is drawn exactly when it is not removed, and the waste view shows the
// waste card's rank.
std::optional<std::string> ViewFault(PlayGameController& play);

// The screens visible as the player sees them, by the driver's names.
std::vector<std::string> VisibleScreens(Game& game);

// A pair of screens that must never be visible together, or a popup visible
// without the one screen it lies over.
std::optional<std::string> ScreensFault(const std::vector<std::string>& visible);

}  // namespace tp::soak
