// The window in a web page: the browser's frame callback drives the frames,
// its back navigation is the device's back key, F11 makes the page full
// screen, and the pictures left out of the package are fetched from beside
// the page when first drawn.
#include <SDL.h>
#include <emscripten.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "backends/sdl/host_page.h"

namespace tp::page {
namespace {

struct Frames {
    Turn turn;
    std::function<int()> finish;
};

void RunOneFrame(void* data) {
    auto* frames = static_cast<Frames*>(data);
    if (frames->turn(false)) return;
    emscripten_cancel_main_loop();
    frames->finish();
}

// Packaged files live under this folder; the page serves the others at the
// same path relative to itself.
constexpr std::string_view kPackageRoot = "/game/";

std::map<std::string, Fetch>& Fetches() {
    static std::map<std::string, Fetch> fetches;
    return fetches;
}
unsigned g_fetchesEnded = 0;

void FetchEnded(const char* path) {
    Fetches()[path] = Fetch::Done;
    ++g_fetchesEnded;
}

void FetchFailed(const char* path) {
    SDL_Log("threepeaks: cannot fetch %s", path);
    FetchEnded(path);
}

}  // namespace

int DriveFrames(Turn turn, std::function<int()> finish) {
    // Lives as long as the page.
    auto* frames = new Frames{std::move(turn), std::move(finish)};
    emscripten_set_main_loop_arg(RunOneFrame, frames, 0, 0);
    return 0;
}

bool Leave() {
    // Past the entry Attach() keeps for the back key, to the page before.
    EM_ASM(window.history.go(-2));
    return false;
}

Fetch FetchMissing(const std::string& path) {
    if (!path.starts_with(kPackageRoot)) return Fetch::None;
    auto [entry, added] = Fetches().try_emplace(path, Fetch::Pending);
    if (added) {
        const std::string url = path.substr(kPackageRoot.size());
        emscripten_async_wget(url.c_str(), path.c_str(), FetchEnded, FetchFailed);
    }
    return entry->second;
}

unsigned FetchesEnded() {
    return g_fetchesEnded;
}

}  // namespace tp::page

// The page's back navigation, as the device's back key: a press and a release.
extern "C" EMSCRIPTEN_KEEPALIVE void tp_page_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
}

// A history entry of the game's own lies on top, so that the browser's back
// navigation stays in the page and reaches the game; it is put back after
// each use. Chromium skips entries made before the player has touched the
// page, so the first one is made at the first touch, click or key.
// clang-format off
EM_JS(void, tp_attach_back_navigation, (), {
    var guard = function() { window.history.pushState({threepeaks: "back"}, ""); };
    var events = ["pointerdown", "touchstart", "keydown"];
    var first = function() {
        events.forEach(function(name) { window.removeEventListener(name, first, true); });
        guard();
    };
    events.forEach(function(name) { window.addEventListener(name, first, true); });
    window.addEventListener("popstate", function() {
        guard();
        _tp_page_back();
    });
});

// F11, the game's full-screen key, puts the whole page in full screen and
// back. A browser grants that only while it handles the key, so the page
// answers it before the window sees the key; the canvas fills the page, and
// the window follows its new size as after any resize.
EM_JS(void, tp_attach_full_screen_key, (), {
    window.addEventListener("keydown", function(event) {
        if (event.key != "F11") return;
        event.preventDefault();
        event.stopImmediatePropagation();
        if (event.repeat) return;
        var page = document.documentElement;
        if (document.fullscreenElement) {
            document.exitFullscreen();
        } else if (page.requestFullscreen) {
            page.requestFullscreen().catch(function() {});
        }
    }, true);
});

// The page keeps the last buzz asked for, and how many, for its tests.
EM_JS(void, tp_vibrate, (int milliseconds), {
    if (typeof navigator.vibrate != "function") return;
    navigator.vibrate(milliseconds);
    var page = window.threepeaks = window.threepeaks || {};
    page.lastVibration = milliseconds;
    page.vibrations = (page.vibrations || 0) + 1;
});
// clang-format on

namespace tp::page {

// A browser lets a page's audio start only from a touch: a device closed
// while quiet could not sound again for a win that comes without one.
std::optional<std::chrono::milliseconds> AudioRestAfter() {
    return std::nullopt;
}

void Vibrate(int milliseconds) {
    tp_vibrate(milliseconds);
}

void Attach() {
    tp_attach_back_navigation();
    tp_attach_full_screen_key();
}

}  // namespace tp::page
