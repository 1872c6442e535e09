// The window's screen, application and advertising services.
#include "backends/sdl/window_services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "backends/sdl/host_page.h"

namespace tp {
namespace {

#if defined(__ANDROID__) || defined(__IPHONEOS__)
// Keeps the state behind the game's screen and application services, for the host to pick up. A
// new orientation lock or drawable size is stored, then Update() recomputes the viewport from
// both, so either may change first. Quit and reload requests are only flags until the host takes
// them.
constexpr bool kTurningDevice = true;
#else
constexpr bool kTurningDevice = false;
#endif

const char* AllowedOrientations(OrientationLock lock) {
    switch (lock) {
        case OrientationLock::Portrait:
            return "Portrait";
        case OrientationLock::LandscapeLeft:
            return "LandscapeLeft";
        case OrientationLock::Auto:
            return "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown";
    }
    return "";
}

}  // namespace

// A device follows the lock through SDL's hint, elsewhere only the viewport changes, so Update()
// must run after `m_lock` is set.
void WindowScreen::SetOrientationLock(OrientationLock lock) {
    m_lock = lock;
    if (kTurningDevice) SDL_SetHint(SDL_HINT_ORIENTATIONS, AllowedOrientations(lock));
    Update();
}

void WindowScreen::SetDrawableSize(ScreenSize drawable) {
    m_drawable = drawable;
    Update();
}

void WindowScreen::Update() {
    // A device turns itself; its whole screen is always the game's.
    m_viewport = GameViewport(m_drawable, kTurningDevice ? OrientationLock::Auto : m_lock);
}

void WindowApp::OpenUrl(std::string_view url) {
    // A string_view need not end in a null character, which SDL_OpenURL needs, hence the copy.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0)
        std::fprintf(stderr, "threepeaks: cannot open %s: %s\n", text.c_str(), SDL_GetError());
}

void WindowApp::Vibrate(int milliseconds) {
    page::Vibrate(milliseconds);
}

bool WindowApp::TakeQuitRequest() {
    // Reading clears the flag, so two requests before one take count as one.
    const bool requested = m_quit;
    m_quit = false;
    return requested;
}

bool WindowApp::TakeReloadRequest() {
    const bool requested = m_reload;
    m_reload = false;
    return requested;
}

}  // namespace tp
