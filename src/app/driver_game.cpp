// The game handed to the headless driver.
#include "app/driver_game.h"

#include "game/game_state.h"
#include "play/play_game_controller.h"

namespace tp {

DriverGame MakeDriverGame(Game& game) {
    DriverGame driverGame;
    driverGame.dumpState = [&game](nlohmann::json& state) { FillGameState(game, state); };
    driverGame.cardViews = [&game] { return game.playGameController().CardViews(); };
    return driverGame;
}

}  // namespace tp
