// The headless back end's services: a virtual clock that moves only when the
// driver advances time, a screen of a size set by the test, and audio, app and
// advertising services that record what the game asked of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/screen.h"

namespace tp {

// The date and time at start plus the virtual seconds elapsed since.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(LocalDateTime start) : m_start(start) {}
    LocalDateTime Now() override;
    void SetElapsed(double seconds) { m_elapsed = seconds; }
    double Elapsed() const { return m_elapsed; }

private:
    LocalDateTime m_start;
    double m_elapsed = 0;
};

class HeadlessScreen final : public Screen {
public:
    explicit HeadlessScreen(ScreenSize size) : m_size(size) {}
    // A lock the display's shape does not suit shows the game in a strip of
    // it, as the window and the page do.
    ScreenSize Size() override { return LockedShape(m_size, m_lock); }
    ScreenSize DisplaySize() override { return m_size; }
    void SetSize(ScreenSize size) { m_size = size; }
    void SetOrientationLock(OrientationLock lock) override { m_lock = lock; }
    OrientationLock GetOrientationLock() override { return m_lock; }

private:
    ScreenSize m_size;
    OrientationLock m_lock = OrientationLock::Auto;
};

// Every clip started by any player, in order; nothing is heard.
class RecordingAudio final : public Audio {
public:
    AudioPlayer& CreatePlayer() override;
    void SetMasterVolume(float volume) override { m_volume = volume; }
    float MasterVolume() override { return m_volume; }

    // The clips started since the previous call.
    std::vector<int> TakeStarted();
    void RecordStart(int clip) { m_started.push_back(clip); }

private:
    std::vector<std::unique_ptr<AudioPlayer>> m_players;
    std::vector<int> m_started;
    float m_volume = 1;
};

class RecordingApp final : public AppServices {
public:
    void Quit() override { m_quit = true; }
    void ReloadFirstScene() override { ++m_reloads; }
    void OpenUrl(std::string_view url) override { m_urls.emplace_back(url); }
    std::string PackageIdentifier() override { return "com.threepeaks.solitaire"; }
    void Vibrate(int milliseconds) override { m_vibrations.push_back(milliseconds); }

    bool QuitRequested() const { return m_quit; }
    // The buzzes asked for, in milliseconds, oldest first.
    const std::vector<int>& Vibrations() const { return m_vibrations; }
    int Reloads() const { return m_reloads; }
    const std::vector<std::string>& Urls() const { return m_urls; }

private:
    bool m_quit = false;
    int m_reloads = 0;
    std::vector<std::string> m_urls;
    std::vector<int> m_vibrations;
};

// Advertising as a network service would behave, without a network: a
// requested full-screen advertisement is loaded after a short delay, and a
// shown one is closed by its viewer a moment later. Time passes through Advance.
class RecordingAds final : public AdService {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kViewSeconds = 1.0;

    void ShowBanner() override { m_banner = true; }
    void HideBanner() override { m_banner = false; }
    bool IsBannerShown() override { return m_banner; }
    void LoadInterstitial() override;
    bool IsInterstitialLoaded() override { return m_loaded; }
    void ShowInterstitial() override;

    // Runs the notifications that fall due; called once a frame.
    void Advance(double seconds);
    int InterstitialsShown() const { return m_shown; }
    bool InterstitialOnScreen() const { return m_closeIn >= 0; }

private:
    bool m_banner = false;
    bool m_loaded = false;
    double m_loadIn = -1;   // seconds until the requested ad has loaded; -1 none
    double m_closeIn = -1;  // seconds until the shown ad is closed; -1 none shown
    int m_shown = 0;
};

}  // namespace tp
