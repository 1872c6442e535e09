// The page's `dump` and `locate`, through the driver's state and locator.
#include "app/page_inspection.h"

#include <cstdio>
#include <string>

#include "backends/headless/driver_command.h"
#include "backends/headless/screen_locator.h"
#include "game/game_state.h"
#include "platform/ui/canvas.h"
#include "play/play_game_controller.h"

namespace tp {
namespace {

using nlohmann::json;

// Has the same shape as the driver's failed reply; tp_web_locate reads "ok" to decide whether to
// add the screen size.
json Failure(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

// The buffer holds the ten characters of a date such as 2026-03-15 and the closing zero, with room
// to spare.
std::string DateText(const LocalDateTime& now) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    return date;
}

}  // namespace

// The platform's fields are set first, then FillGameState, which the headless driver's dump also
// uses, fills in the same object.
json PageDump(Game& game, Platform& platform) {
    json state;
    state["clock"] = platform.loop.UnscaledTime();
    state["date"] = DateText(platform.clock.Now());
    state["orientationLock"] =
        std::string(OrientationLockName(platform.screen.GetOrientationLock()));
    state["volume"] = platform.audio.MasterVolume();
    FillGameState(game, state);
    return {{"ok", true}, {"state", state}};
}

json PageLocate(Game& game, Platform& platform, std::string_view target) {
    // Going through the driver's own parser keeps the target's spelling the same for page and
    // script.
    auto command = ParseDriverCommand("locate " + std::string(target));
    if (!command) return Failure(command.Failure().message);
    const auto kind = command.Value().kind;
    // Lets through only the two kinds that name an element; whatever else the parser accepts after
    // "locate" is refused.
    if (kind != DriverCommand::Kind::LocateBinding && kind != DriverCommand::Kind::LocateCard)
        return Failure("'" + std::string(target) + "' is not a button or a card");
    const ScreenSize screen = platform.screen.Size();
    // Built anew on each call, so the rectangle follows the current screen size.
    const CanvasMapping mapping(screen, platform.scaler.referenceResolution);
    const ScreenView view{platform.canvas, mapping, screen};
    auto element = FindTarget(view, command.Value(), game.playGameController().CardViews());
    if (!element) return Failure(element.Failure().message);
    return LocateReply(*element.Value(), mapping);
}

}  // namespace tp
