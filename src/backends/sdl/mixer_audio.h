// The game's sound through SDL2_mixer. The clips are the WAV files listed, in
// clip-table order, in sounds/sounds.json. Each player owns a few mixer
// channels: one for its current clip and the rest for one-shots that play over
// it, so that stopping a player ends everything it plays and nothing else.
// Without an audio device (or without the clips) the game runs silent.
//
// An open device keeps SDL's audio thread waking dozens of times a second,
// silence or not. So, where the host allows it, the device rests (is closed)
// once the game has been quiet for a while, and the next sound opens it again
// before it starts: that sound plays from its first sample.
//
// A clip is decoded, into the open device's format, when it is first played
// (a short file: a millisecond or so), and let go when the device rests, so
// that only the sounds of the moment are held as samples.
#pragma once

#include <SDL_mixer.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace tp {

class MixerPlayer;

class MixerAudio final : public Audio {
public:
    using Clock = std::chrono::steady_clock;

    // Opens the default audio device and reads the clip list of
    // `soundsDirectory`; what fails is reported on stderr and leaves the game
    // (or the clip) silent. With
    // `restAfter` the device rests once nothing has played for that long;
    // without, it stays open for the whole run.
    explicit MixerAudio(const std::string& soundsDirectory,
                        std::optional<Clock::duration> restAfter = std::nullopt);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    AudioPlayer& CreatePlayer() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() override { return m_volume; }

    bool Silent() const { return !m_open; }
    int ClipCount() const { return static_cast<int>(m_clips.size()); }
    // The clip at an index of the clip table, decoded now if it is not yet;
    // null when it cannot be read or while the device rests.
    Mix_Chunk* Clip(int index);
    int DecodedClipCount() const;

    // Stops every sound and forgets the players, for a game that is rebuilt
    // from its first screen and makes its players anew.
    void ReleasePlayers();

    // Closes the device when the game has been quiet for the rest delay; for
    // a host with nothing else to do.
    void RestWhenQuiet();
    // How long until RestWhenQuiet may close the device; nothing when it
    // will not (resting already, silent, or a device kept open).
    std::optional<double> SecondsUntilRest() const;
    bool Resting() const { return m_resting; }

private:
    friend class MixerPlayer;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    struct ClipFile {
        std::string path;  // empty for an entry that names no file
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        bool failed = false;  // reported once, not tried again
    };

    bool OpenDevice();
    void ReadClipList();
    // A clip of the table not known to be unreadable.
    bool MayPlay(int index) const;
    // The device open for a sound about to start (opened again after a
    // rest); false when the game is silent.
    bool Wake();
    // Something plays or is about to: the quiet starts again from now.
    void Heard() { m_lastHeard = Clock::now(); }

    std::string m_soundsDirectory;
    std::optional<Clock::duration> m_restAfter;
    bool m_audioSubsystem = false;
    bool m_open = false;     // a device was opened: the game is not silent
    bool m_resting = false;  // and is closed for now
    Clock::time_point m_lastHeard;
    float m_volume = 1;
    std::vector<ClipFile> m_clips;
    std::vector<std::unique_ptr<MixerPlayer>> m_players;
};

}  // namespace tp
