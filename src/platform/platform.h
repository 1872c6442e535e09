// Everything the game receives from the platform that runs it, in one bundle:
// the services, the frame loop, the canvas its screens are built under, and the
// registry its button handlers are bound through. A back end fills it in; the
// game keeps the references for the whole run.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace tp {

class Element;
class HandlerRegistry;
class SpriteCatalogue;

// The reference resolution the canvas is scaled from; the game switches it
// between portrait and landscape when the screen changes shape.
struct CanvasScaler {
    Vec2 referenceResolution{800, 1280};
};

// Handlers of screen size changes, run by the back end at the start of the first
// frame after the size changed (and once at start-up).
class SizeChangeEvents {
public:
    using Handler = std::function<void(ScreenSize)>;

    void Subscribe(const void* owner, Handler handler) {
        m_handlers.emplace_back(owner, std::move(handler));
    }
    void Unsubscribe(const void* owner) {
        std::erase_if(m_handlers, [owner](const auto& entry) { return entry.first == owner; });
    }
    // `afterEach` runs after every handler: the canvas is fitted again there, so
    // that a handler that changes the reference resolution is followed by ones
    // that lay out on the canvas as it now is.
    void Raise(ScreenSize size, const std::function<void()>& afterEach = {}) const {
        // A copy: a handler may subscribe or unsubscribe others.
        const auto handlers = m_handlers;
        for (const auto& [owner, handler] : handlers) {
            handler(size);
            if (afterEach) afterEach();
        }
    }

private:
    std::vector<std::pair<const void*, Handler>> m_handlers;
};

struct Platform {
    Preferences& prefs;
    Clock& clock;
    Random& random;
    Screen& screen;
    Audio& audio;
    AppServices& app;
    AdService* ads;  // nullptr when the run has no advertising service
    Input& input;
    FrameLoop& loop;
    HandlerRegistry& handlers;
    Element& canvas;
    CanvasScaler& scaler;
    SizeChangeEvents& sizeChanges;
    const SpriteCatalogue* sprites;  // nullptr when no art is loaded (headless tests)
    std::string dataDirectory;       // holds scenes/
    // Shown to the player once the game is up (e.g. the store could not be
    // opened and progress is not being saved).
    std::string startupWarning;
};

}  // namespace tp
