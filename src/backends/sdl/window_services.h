// The window's own services: the screen (the window's drawable area, or the
// letterboxed part of it a lock asks for), the application services (quit,
// reload, links) and a minimal advertising service.
#pragma once

#include <optional>
#include <string>

#include "backends/sdl/window_geometry.h"
#include "platform/ads.h"
#include "platform/app_services.h"
#include "platform/screen.h"

namespace tp {

// On a phone the lock turns the device's allowed orientations; on a desktop
// the window cannot turn, so a lock shows the locked shape letterboxed in a
// window of the other shape, and the game sees a screen of the shape it asked.
class WindowScreen final : public Screen {
public:
    explicit WindowScreen(OrientationLock lock) : m_lock(lock) {}

    ScreenSize Size() override { return {m_viewport.w, m_viewport.h}; }
    void SetOrientationLock(OrientationLock lock) override;
    OrientationLock GetOrientationLock() override { return m_lock; }

    // The window's output size in pixels, told once a frame by the host.
    void SetDrawableSize(ScreenSize drawable);
    // Where the game's screen sits in the output.
    PixelRect Viewport() const { return m_viewport; }

private:
    void Update();

    OrientationLock m_lock;
    ScreenSize m_drawable;
    PixelRect m_viewport;
};

class WindowApp final : public AppServices {
public:
    void Quit() override { m_quit = true; }
    void ReloadFirstScene() override { m_reload = true; }
    void OpenUrl(std::string_view url) override;
    std::string PackageIdentifier() override { return "com.threepeaks.solitaire"; }

    bool QuitRequested() const { return m_quit; }
    // True once per request: the host rebuilds the game after the frame.
    bool TakeReloadRequest();

private:
    bool m_quit = false;
    bool m_reload = false;
};

// Advertising without a network, as a network service behaves: a requested
// full-screen advertisement is loaded a moment later, and a shown one is
// dismissed a moment after that. The house advertising screens take its place
// later; the notifications are the same.
class MinimalAds final : public AdService {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kViewSeconds = 1.0;

    void ShowBanner() override { m_banner = true; }
    void HideBanner() override { m_banner = false; }
    bool IsBannerShown() override { return m_banner; }
    void LoadInterstitial() override;
    bool IsInterstitialLoaded() override { return m_loaded; }
    void ShowInterstitial() override;

    // Runs the notifications that fall due within `seconds` more of time.
    void Advance(double seconds);
    // Seconds until the next notification, so that an idle window wakes for it.
    std::optional<double> SecondsUntilNext() const;

private:
    bool m_banner = false;
    bool m_loaded = false;
    double m_loadIn = -1;   // seconds until the requested one has loaded; -1 none
    double m_closeIn = -1;  // seconds until the shown one is dismissed; -1 none shown
};

}  // namespace tp
