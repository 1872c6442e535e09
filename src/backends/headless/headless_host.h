// The headless back end: the platform's services with a virtual clock, a canvas
// with no pixels, and frames that run only when asked. Tests, tools and the
// scenario driver run the whole game on it, deterministically.
#pragma once

#include <memory>
#include <string>

#include "backends/headless/headless_services.h"
#include "backends/headless/journal_prefs.h"
#include "platform/ads/house_ad_service.h"
#include "platform/platform_session.h"
#include "platform/random.h"
#include "platform/store/open_preferences.h"

namespace tp {

struct HeadlessOptions {
    std::string prefsPath = ":memory:";
    std::uint64_t seed = 1;
    LocalDateTime date{2026, 3, 15, 12, 0, 0};
    ScreenSize screen{1080, 1920};
    int fps = 60;
    bool noAds = false;
    // The game's own advertising elements (drawn, touched, closed by a tap) in
    // place of the recording service, whose advertisements close by themselves
    // and cover nothing: scripted flows keep their taps, and a test of the
    // advertising itself sees what the player sees.
    bool houseAds = false;
    std::string dataDirectory = "data";
    // When set, every write to the store is journalled to this file (see
    // journal_prefs.h), for tests that kill the game.
    std::string journalPath;
};

class HeadlessHost {
public:
    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Platform& GetPlatform() { return m_session.platform; }

    // Runs one frame of 1/fps virtual seconds, unless the game has quit.
    void Frame();
    void Frames(long long count);
    bool QuitRequested() const { return m_app.QuitRequested(); }

    // Screen pixels (origin top left) and the canvas, as the last frame mapped
    // them.
    const CanvasMapping& Mapping() const { return m_session.Mapping(); }

    int Fps() const { return m_fps; }
    Element& Canvas() { return m_session.canvas; }
    Input& GetInput() { return m_session.input; }
    HeadlessScreen& GetScreen() { return m_screen; }
    RecordingAudio& GetAudio() { return m_audio; }
    RecordingApp& GetApp() { return m_app; }
    RecordingAds* GetAds() { return m_ads.get(); }  // nullptr unless the recording service runs
    HouseAdService* GetHouseAds() { return m_houseAds.get(); }
    // Full-screen advertisements shown so far by whichever service runs.
    int InterstitialsShown() const;
    bool InterstitialOnScreen() const;
    VirtualClock& GetClock() { return m_clock; }
    // The store the game writes to: through the journal when there is one.
    Preferences& Prefs() { return m_session.platform.prefs; }
    // False when a journal was asked for and its file could not be opened.
    bool JournalOpen() const { return !m_journal || m_journal->IsOpen(); }
    const PointerDispatcher& Dispatcher() const { return m_session.dispatcher; }
    const std::string& StartupWarning() const { return m_session.platform.startupWarning; }
    // Why the store was not opened when another running game holds it; empty
    // when it does not.
    const std::string& StoreHeldElsewhere() const { return m_opened.heldElsewhere; }

private:
    int m_fps;
    long long m_frames = 0;  // run so far; virtual time is m_frames / m_fps exactly
    OpenedPreferences m_opened;
    std::unique_ptr<JournalPrefs> m_journal;
    VirtualClock m_clock;
    Random m_random;
    HeadlessScreen m_screen;
    RecordingAudio m_audio;
    RecordingApp m_app;
    std::unique_ptr<RecordingAds> m_ads;
    PlatformSession m_session;
    std::unique_ptr<HouseAdService> m_houseAds;  // after the canvas it builds under
};

}  // namespace tp
