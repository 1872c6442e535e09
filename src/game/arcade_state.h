// The driver's state of the Arcade screens: the map's page on display and its
// buttons, the settings screen's controls, the pickers and the reward picture,
// all as drawn, and how each screen is laid out.
#pragma once

#include <nlohmann/json.hpp>

#include "game/game.h"

namespace tp {

void FillArcadeState(Game& game, nlohmann::json& state);

}  // namespace tp
