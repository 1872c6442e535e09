// The window's own services: the screen (the window's drawable area, or the
// letterboxed part of it a lock asks for), the application services (quit,
// reload, links) and a minimal advertising service.
#pragma once

#include <string>

#include "backends/sdl/window_geometry.h"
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
    void Vibrate(int milliseconds) override;

    // True once per request: the host ends the loop, or in a page leaves it.
    bool TakeQuitRequest();
    // True once per request: the host rebuilds the game after the frame.
    bool TakeReloadRequest();

private:
    bool m_quit = false;
    bool m_reload = false;
};

}  // namespace tp
