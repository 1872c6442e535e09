// What every back end builds the same way for one run of the game: the frame
// loop, the canvas, the handler registry, input and its delivery through hit
// testing, and the platform bundle that hands all of it, with the back end's own
// services, to the game.
#pragma once

#include <string>

#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "platform/ui/pointer_dispatcher.h"

namespace tp {

// The services a back end provides.
struct BackEndServices {
    Preferences& prefs;
    Clock& clock;
    Random& random;
    Screen& screen;
    Audio& audio;
    AppServices& app;
    const SpriteCatalogue* sprites;  // nullptr when no art is loaded
    std::string dataDirectory;
    std::string startupWarning;
};

class PlatformSession {
public:
    // Runs input delivery and the layouts in the loop's hooks; an advertising
    // service built on the canvas is set into `platform.ads` afterwards.
    explicit PlatformSession(const BackEndServices& services);
    PlatformSession(const PlatformSession&) = delete;
    PlatformSession& operator=(const PlatformSession&) = delete;

    // Screen pixels (origin top left) and the canvas, as the last frame mapped them.
    const CanvasMapping& Mapping() const { return m_mapping; }

    FrameLoop loop;
    HandlerRegistry handlers;
    Element canvas{"Canvas"};
    CanvasScaler scaler;
    SizeChangeEvents sizeChanges;
    Input input;
    PointerDispatcher dispatcher{canvas, handlers};
    Platform platform;

private:
    // At the start of each frame: a changed screen size is announced, the canvas
    // fitted to the screen, and the frame's touches delivered.
    void DeliverInput();

    Screen& m_screen;
    CanvasMapping m_mapping;
    ScreenSize m_reportedSize{0, 0};
};

}  // namespace tp
