// The wiring of one run of the game, shared by the back ends.
#include "platform/platform_session.h"

#include "platform/ui/layout.h"

namespace tp {

// Ties the run's own loop, input, canvas and handlers to the back end's services in one bundle of
// references, then hangs two steps on the loop's hooks. Input delivery fits the canvas and
// announces a new size before it dispatches touches; the layout hook lays out the same canvas.
// Both hooks capture this, so the session must outlive their use.
PlatformSession::PlatformSession(const BackEndServices& services)
    : platform{.prefs = services.prefs,
               .clock = services.clock,
               .random = services.random,
               .screen = services.screen,
               .audio = services.audio,
               .app = services.app,
               .ads = nullptr,
               .input = input,
               .loop = loop,
               .handlers = handlers,
               .canvas = canvas,
               .scaler = scaler,
               .sizeChanges = sizeChanges,
               .sprites = services.sprites,
               .dataDirectory = services.dataDirectory,
               .startupWarning = services.startupWarning},
      m_screen(services.screen) {
    loop.hooks.input = [this] { DeliverInput(); };
    loop.hooks.layout = [this] { ApplyLayouts(canvas); };
}

void PlatformSession::DeliverInput() {
    const ScreenSize size = m_screen.Size();
    const ScreenSize display = m_screen.DisplaySize();
    const auto fitCanvas = [this, size, display] {
        m_mapping = CanvasMapping(size, scaler.referenceResolution, display);
        FitRoot(canvas, m_mapping);
    };
    // The size-change handlers lay out on the canvas of the new size.
    fitCanvas();
    // The reported size starts at 0 x 0, so the first real size is announced too.
    if (size != m_reportedSize) {
        m_reportedSize = size;
        sizeChanges.Raise(size, fitCanvas);
    }
    const auto events = input.BeginFrame();
    // Set after the handlers, whose changes to the reference resolution may have refitted the
    // canvas.
    dispatcher.SetMapping(m_mapping);
    dispatcher.Deliver(events);
}

}  // namespace tp
