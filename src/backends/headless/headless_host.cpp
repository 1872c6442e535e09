// Wires the headless services into the platform bundle and runs its frames.
#include "backends/headless/headless_host.h"

#include "platform/ui/layout.h"

namespace tp {

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : m_fps(options.fps),
      m_opened(OpenPreferences(options.prefsPath)),
      m_clock(options.date),
      m_random(options.seed),
      m_screen(options.screen),
      m_ads(options.noAds || options.houseAds ? nullptr : std::make_unique<RecordingAds>()),
      m_houseAds(options.noAds || !options.houseAds ? nullptr
                                                    : std::make_unique<HouseAdService>(m_canvas)),
      m_dispatcher(m_canvas, m_handlers),
      m_platform{.prefs = *m_opened.prefs,
                 .clock = m_clock,
                 .random = m_random,
                 .screen = m_screen,
                 .audio = m_audio,
                 .app = m_app,
                 .ads = m_houseAds ? static_cast<AdService*>(m_houseAds.get()) : m_ads.get(),
                 .input = m_input,
                 .loop = m_loop,
                 .handlers = m_handlers,
                 .canvas = m_canvas,
                 .scaler = m_scaler,
                 .sizeChanges = m_sizeChanges,
                 .sprites = nullptr,
                 .dataDirectory = options.dataDirectory,
                 .startupWarning = m_opened.warning} {
    m_loop.hooks.input = [this] { DeliverInput(); };
    m_loop.hooks.layout = [this] { ApplyLayouts(m_canvas); };
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Frame() {
    if (QuitRequested()) return;
    const double dt = 1.0 / m_fps;
    ++m_frames;
    m_clock.SetElapsed(static_cast<double>(m_frames) / m_fps);
    if (m_ads) m_ads->Advance(dt);
    if (m_houseAds) m_houseAds->Advance(dt);
    m_loop.Frame(static_cast<float>(dt));
}

int HeadlessHost::InterstitialsShown() const {
    if (m_houseAds) return m_houseAds->InterstitialsShown();
    return m_ads ? m_ads->InterstitialsShown() : 0;
}

bool HeadlessHost::InterstitialOnScreen() const {
    if (m_houseAds) return m_houseAds->IsInterstitialOnScreen();
    return m_ads && m_ads->InterstitialOnScreen();
}

void HeadlessHost::Frames(long long count) {
    for (long long i = 0; i < count && !QuitRequested(); ++i) Frame();
}

void HeadlessHost::FitCanvas() {
    m_mapping = CanvasMapping(m_screen.Size(), m_scaler.referenceResolution);
    FitRoot(m_canvas, m_mapping);
}

void HeadlessHost::DeliverInput() {
    const ScreenSize size = m_screen.Size();
    if (size != m_reportedSize) {
        m_reportedSize = size;
        m_sizeChanges.Raise(size);
    }
    FitCanvas();
    const auto events = m_input.BeginFrame();
    m_dispatcher.SetMapping(m_mapping);
    m_dispatcher.Deliver(events);
}

}  // namespace tp
