// The recording services of the headless back end.
#include "backends/headless/headless_services.h"

#include <cmath>

namespace tp {
namespace {

// Stands in for sound, time and advertising by recording requests and counting virtual seconds.
// Players report each start to the RecordingAudio that made them, and advertisements load and
// close only as Advance is called.
class RecordingPlayer final : public AudioPlayer {
public:
    explicit RecordingPlayer(RecordingAudio& audio) : m_audio(audio) {}
    void PlayOneShot(int clip) override { m_audio.RecordStart(clip); }
    void SetClip(int clip) override { m_clip = clip; }
    void SetLoop(bool loop) override { m_loop = loop; }
    void Play() override {
        if (m_clip < 0) return;
        m_audio.RecordStart(m_clip);
        m_playing = true;
    }
    void Stop() override { m_playing = false; }
    // Nothing is heard, so a clip that is not looping counts as playing until
    // stopped: the game only asks in order to stop a looping or long clip.
    bool IsPlaying() override { return m_playing; }

private:
    RecordingAudio& m_audio;
    int m_clip = -1;
    bool m_loop = false;
    bool m_playing = false;
};

}  // namespace

LocalDateTime VirtualClock::Now() {
    const auto whole = static_cast<long long>(std::floor(m_elapsed));
    // Counts from midnight of the start date. Starting at 23:59:30 with 45.7 seconds elapsed gives
    // 86370 + 45 = 86415, so one day is added and the time is 00:00:15.
    long long seconds = m_start.second + 60LL * (m_start.minute + 60LL * m_start.hour) + whole;
    const auto days = static_cast<int>(seconds / 86400);
    seconds %= 86400;
    LocalDateTime now = AddDays(m_start, days);
    now.hour = static_cast<int>(seconds / 3600);
    now.minute = static_cast<int>(seconds / 60 % 60);
    now.second = static_cast<int>(seconds % 60);
    return now;
}

AudioPlayer& RecordingAudio::CreatePlayer() {
    // Held by unique_ptr so the returned reference stays valid when the vector grows.
    m_players.push_back(std::make_unique<RecordingPlayer>(*this));
    return *m_players.back();
}

std::vector<int> RecordingAudio::TakeStarted() {
    std::vector<int> started;
    started.swap(m_started);
    return started;
}

void RecordingAds::LoadInterstitial() {
    // A request while one is loading or already loaded is ignored, so repeating it does not
    // restart the delay.
    if (!m_loaded && m_loadIn < 0) m_loadIn = kLoadSeconds;
}

void RecordingAds::ShowInterstitial() {
    if (!m_loaded || m_closeIn >= 0) return;
    m_loaded = false;
    ++m_shown;
    m_closeIn = kViewSeconds;
}

void RecordingAds::Advance(double seconds) {
    if (m_loadIn >= 0 && (m_loadIn -= seconds) <= 0) {
        // State is updated before the handler runs, so a handler may show the advertisement at
        // once; its viewing time then already loses this step below.
        m_loadIn = -1;
        m_loaded = true;
        if (onInterstitialLoaded) onInterstitialLoaded();
    }
    if (m_closeIn >= 0 && (m_closeIn -= seconds) <= 0) {
        m_closeIn = -1;
        if (onInterstitialClosed) onInterstitialClosed();
    }
}

}  // namespace tp
