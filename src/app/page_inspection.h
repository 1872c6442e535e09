// What the browser build's page tells the tests that drive it by touch: the
// headless driver's `dump` and `locate` replies for the game running in the
// window, read with the driver's own code.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "platform/platform.h"

namespace tp {

// The driver's `dump` reply, `{"ok":true,"state":{...}}`, for the game as it
// is: the game's fields and the platform's clock date, lock and volume.
nlohmann::json PageDump(Game& game, Platform& platform);

// The driver's reply to `locate TARGET` ("card 5",
// "@HomeController.OnButtonClassisClick"): the rectangle in the game's screen
// pixels, origin top left; `{"ok":false,"error":...}` for a target that is not
// one `locate` takes or names nothing on the screen.
nlohmann::json PageLocate(Game& game, Platform& platform, std::string_view target);

}  // namespace tp
