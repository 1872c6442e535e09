// The window's screen, application and advertising services.
#include "backends/sdl/window_services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace tp {
namespace {

#if defined(__ANDROID__) || defined(__IPHONEOS__)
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
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0)
        std::fprintf(stderr, "threepeaks: cannot open %s: %s\n", text.c_str(), SDL_GetError());
}

bool WindowApp::TakeReloadRequest() {
    const bool requested = m_reload;
    m_reload = false;
    return requested;
}

void MinimalAds::LoadInterstitial() {
    if (!m_loaded && m_loadIn < 0) m_loadIn = kLoadSeconds;
}

void MinimalAds::ShowInterstitial() {
    if (!m_loaded || m_closeIn >= 0) return;
    m_loaded = false;
    m_closeIn = kViewSeconds;
}

void MinimalAds::Advance(double seconds) {
    if (m_loadIn >= 0 && (m_loadIn -= seconds) <= 0) {
        m_loadIn = -1;
        m_loaded = true;
        if (onInterstitialLoaded) onInterstitialLoaded();
    }
    if (m_closeIn >= 0 && (m_closeIn -= seconds) <= 0) {
        m_closeIn = -1;
        if (onInterstitialClosed) onInterstitialClosed();
    }
}

std::optional<double> MinimalAds::SecondsUntilNext() const {
    std::optional<double> next;
    for (const double due : {m_loadIn, m_closeIn})
        if (due >= 0) next = next ? std::min(*next, due) : due;
    return next;
}

}  // namespace tp
