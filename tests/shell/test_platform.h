// A headless platform for the shell's tests whose store logs every write and
// whose players log every call, so that tests can check the order of writes
// and which player played or stopped what.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "platform/platform.h"
#include "platform/store/memory_prefs.h"

namespace tp {

// Runs code under test on the headless host while keeping a record of its preference writes and
// sound calls. A key is noted first and the value then goes into a real in-memory store, so later
// reads see it as usual; sound calls leave only an entry in one list shared by the players.
// TestPlatform joins the two recorders to the host's own clock, input, loop and other services.
// Tests hand its platform member to the code under test, then move time on through Frames, Seconds
// or PressBack.
class LoggingPrefs final : public Preferences {
public:
    bool HasKey(std::string_view key) override { return m_store.HasKey(key); }
    int GetInt(std::string_view key) override { return m_store.GetInt(key); }
    void SetInt(std::string_view key, int value) override {
        writes.push_back(std::string(key));
        m_store.SetInt(key, value);
    }
    std::string GetString(std::string_view key) override { return m_store.GetString(key); }
    void SetString(std::string_view key, std::string_view value) override {
        writes.push_back(std::string(key));
        m_store.SetString(key, value);
    }
    // Deletions and transaction calls pass through unrecorded, so a rollback leaves the keys it
    // undoes in writes.
    void DeleteKey(std::string_view key) override { m_store.DeleteKey(key); }
    void BeginTransaction() override { m_store.BeginTransaction(); }
    void CommitTransaction() override { m_store.CommitTransaction(); }
    void RollbackTransaction() override { m_store.RollbackTransaction(); }

    std::vector<std::string> writes;  // keys, in the order written

private:
    MemoryPrefs m_store;
};

// Each player logs "<player>:<call>" into the shared log, e.g. "0:shot4", "0:stop".
class LoggingAudio final : public Audio {
public:
    AudioPlayer& CreatePlayer() override;
    void SetMasterVolume(float volume) override { m_volume = volume; }
    float MasterVolume() override { return m_volume; }

    std::vector<std::string> log;

private:
    // Players live on the heap, so the references CreatePlayer has handed out stay valid when this
    // vector grows.
    std::vector<std::unique_ptr<AudioPlayer>> m_players;
    float m_volume = 1;
};

class LoggingPlayer final : public AudioPlayer {
public:
    LoggingPlayer(std::vector<std::string>& log, int id) : m_log(log), m_id(id) {}
    void PlayOneShot(int clip) override { Log("shot" + std::to_string(clip)); }
    void SetClip(int clip) override { Log("clip" + std::to_string(clip)); }
    void SetLoop(bool loop) override { Log(loop ? "loop" : "noloop"); }
    void Play() override { Log("play"); }
    void Stop() override { Log("stop"); }
    // Stays false even after Play, so code that waits for a sound to end never waits here.
    bool IsPlaying() override { return false; }

private:
    void Log(const std::string& what) { m_log.push_back(std::to_string(m_id) + ":" + what); }
    std::vector<std::string>& m_log;
    int m_id;
};

inline AudioPlayer& LoggingAudio::CreatePlayer() {
    // The id is the size before the push, so the first player logs as 0 and the second as 1.
    m_players.push_back(std::make_unique<LoggingPlayer>(log, static_cast<int>(m_players.size())));
    return *m_players.back();
}

// The headless host's platform with the logging store and players in place of
// its own; frames still run through the host.
struct TestPlatform {
    explicit TestPlatform(ScreenSize screen = {1080, 1920}) : host(Options(screen)) {}

    static HeadlessOptions Options(ScreenSize screen) {
        HeadlessOptions options;
        options.screen = screen;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        return options;
    }

    void Frames(int count) { host.Frames(count); }
    void Seconds(double seconds) {
        // The cast truncates, so adding 0.5 rounds to the nearest frame: at 60 frames a second,
        // 0.33 s is 19.8, becomes 20.3 and runs 20 frames.
        host.Frames(static_cast<long long>(seconds * host.Fps() + 0.5));
    }
    void SetScreen(ScreenSize size) { host.GetScreen().SetSize(size); }
    void PressBack() {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = Key::Back;
        host.GetInput().Push(event);
        // One frame runs after the push, so a test can check the result without calling Frames. No
        // key-up event follows.
        host.Frame();
    }

    // Order matters here: members are built from top to bottom, and the initialiser of platform
    // uses the three above it.
    HeadlessHost host;
    LoggingPrefs prefs;
    LoggingAudio audio;
    Platform platform{Rebuilt(host.GetPlatform(), prefs, audio)};

private:
    static Platform Rebuilt(Platform& p, Preferences& prefs, Audio& audio) {
        // Designated initialisers must follow the order in which Platform declares its fields. A
        // field added there needs a line here too, or the host's value is not carried over.
        return Platform{.prefs = prefs,
                        .clock = p.clock,
                        .random = p.random,
                        .screen = p.screen,
                        .audio = audio,
                        .app = p.app,
                        .ads = p.ads,
                        .input = p.input,
                        .loop = p.loop,
                        .handlers = p.handlers,
                        .canvas = p.canvas,
                        .scaler = p.scaler,
                        .sizeChanges = p.sizeChanges,
                        .sprites = p.sprites,
                        .dataDirectory = p.dataDirectory,
                        .startupWarning = p.startupWarning};
    }
};

}  // namespace tp
