// The headless services handed to the game, and its frames run.
#include "backends/headless/headless_host.h"

namespace tp {

// Assembles the game session over virtual and recording services and steps it frame by frame. The
// constructor picks one store, the journal if a path was given and the opened preferences
// otherwise, and at most one advertising service. A frame moves the virtual clock and that service
// first, then runs the session's loop; once the app has recorded a quit, no further frame runs.
HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : m_fps(options.fps),
      m_opened(OpenPreferences(options.prefsPath)),
      m_journal(options.journalPath.empty()
                    ? nullptr
                    : std::make_unique<JournalPrefs>(*m_opened.prefs, options.journalPath)),
      m_clock(options.date),
      m_random(options.seed),
      m_screen(options.screen),
      m_ads(options.noAds || options.houseAds ? nullptr : std::make_unique<RecordingAds>()),
      m_session({.prefs = m_journal ? *m_journal : *m_opened.prefs,
                 .clock = m_clock,
                 .random = m_random,
                 .screen = m_screen,
                 .audio = m_audio,
                 .app = m_app,
                 .sprites = nullptr,
                 .dataDirectory = options.dataDirectory,
                 .startupWarning = m_opened.warning}),
      m_houseAds(options.noAds || !options.houseAds
                     ? nullptr
                     : std::make_unique<HouseAdService>(m_session.canvas)) {
    // Set only now because the house service builds on the session's canvas and so comes after the
    // session; with noAds the pointer is null.
    m_session.platform.ads = m_houseAds ? static_cast<AdService*>(m_houseAds.get()) : m_ads.get();
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Frame() {
    if (QuitRequested()) return;
    const double dt = 1.0 / m_fps;
    ++m_frames;
    // Computed from the frame count, not summed, so rounding errors do not build up: at 60 fps,
    // frame 90 sets 1.5.
    m_clock.SetElapsed(static_cast<double>(m_frames) / m_fps);
    if (m_ads) m_ads->Advance(dt);
    if (m_houseAds) m_houseAds->Advance(dt);
    m_session.loop.Frame(static_cast<float>(dt));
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

}  // namespace tp
