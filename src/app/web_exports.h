// The game in a web page, shown to the page's scripts: `window.threepeaks.dump()`
// and `window.threepeaks.locate(TARGET)` (page/pre.js) call the functions
// exported here. Built only for the browser.
#pragma once

#include <memory>

#include "game/game.h"
#include "platform/platform.h"

namespace tp {

// The game the page's calls read from now on; the page gets an error while
// there is none (before start-up, between a rebuild's release and remaking).
void ExposeToPage(const std::shared_ptr<Game>& game, Platform& platform);

}  // namespace tp
