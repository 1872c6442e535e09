// The functions the page calls. Each returns the driver's JSON reply as text
// that stays valid until the next call. `locate` answers in the game's screen
// pixels and adds the screen's size: the page shows that screen centred and as
// large as fits in the canvas, and turns the rectangle into CSS pixels.
#include "app/web_exports.h"

#include <emscripten.h>

#include <string>

#include "app/page_inspection.h"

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
        const tp::ScreenSize screen = platform.screen.Size();
        reply["screen"] = {{"w", screen.width}, {"h", screen.height}};
    }
    return tp::Answer(reply);
}

// The page is hidden (another tab, the phone locked) or shown again: the game
// stands still while nobody sees it.
EMSCRIPTEN_KEEPALIVE void tp_web_set_in_front(int inFront) {
    if (tp::Platform* platform = tp::Current().platform) platform->loop.SetInFront(inFront != 0);
}

}  // extern "C"
