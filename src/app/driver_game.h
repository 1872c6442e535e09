// The game as the headless driver sees it: its part of the state and the card
// views it touches.
#pragma once

#include "backends/headless/driver.h"
#include "game/game.h"

namespace tp {

// The game's state fields and the card views in AllCardList order. `game` must
// outlive the driver.
DriverGame MakeDriverGame(Game& game);

}  // namespace tp
