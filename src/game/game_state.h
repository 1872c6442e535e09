// The game's part of the headless driver's state: which screens are visible,
// the mode and level, the orientation, the screen-shape flags, the deal on the
// play screen and its texts, read from the controllers as they are.
#pragma once

#include <nlohmann/json.hpp>

#include "game/game.h"

namespace tp {

// Visible as the player sees it: shown, and opacity exactly 1 all the way up.
bool IsVisibleScreen(const Element* screen);

// Adds the game's fields to `state` (see the driver's contract for their shapes).
void FillGameState(Game& game, nlohmann::json& state);

}  // namespace tp
