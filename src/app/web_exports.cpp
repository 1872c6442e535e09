// The functions the page calls. Each returns the driver's JSON reply as text
// that stays valid until the next call. `locate` answers in the canvas's own
// pixels, the game's screen placed where the window draws it; the page turns
// them into CSS pixels, which only it knows.
#include "app/web_exports.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "app/page_inspection.h"
#include "backends/sdl/window_geometry.h"

namespace tp {
namespace {

struct Exposed {
    std::weak_ptr<Game> game;
    Platform* platform = nullptr;
};

Exposed& Current() {
    static Exposed exposed;
    return exposed;
}

const char* Answer(const nlohmann::json& reply) {
    static std::string text;
    text = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}

const char* NotStarted() {
    return Answer({{"ok", false}, {"error", "the game has not started"}});
}

// The game's screen in the canvas: the whole of it, or the strip a lock on a
// canvas of the other shape shows, as the window draws it.
PixelRect Viewport(Platform& platform) {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    return GameViewport({width, height}, platform.screen.GetOrientationLock());
}

}  // namespace

void ExposeToPage(const std::shared_ptr<Game>& game, Platform& platform) {
    Current() = {game, &platform};
}

}  // namespace tp

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tp_web_dump() {
    const std::shared_ptr<tp::Game> game = tp::Current().game.lock();
    if (!game) return tp::NotStarted();
    return tp::Answer(tp::PageDump(*game, *tp::Current().platform));
}

EMSCRIPTEN_KEEPALIVE const char* tp_web_locate(const char* target) {
    const std::shared_ptr<tp::Game> game = tp::Current().game.lock();
    if (!game) return tp::NotStarted();
    tp::Platform& platform = *tp::Current().platform;
    nlohmann::json reply = tp::PageLocate(*game, platform, target ? target : "");
    if (reply.value("ok", false)) {
        const tp::PixelRect viewport = tp::Viewport(platform);
        reply["x"] = reply["x"].get<float>() + static_cast<float>(viewport.x);
        reply["y"] = reply["y"].get<float>() + static_cast<float>(viewport.y);
    }
    return tp::Answer(reply);
}

}  // extern "C"
