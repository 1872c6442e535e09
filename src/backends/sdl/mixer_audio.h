// The game's sound through SDL2_mixer. The clips are the WAV files listed, in
// clip-table order, in sounds/sounds.json. Each player owns a few mixer
// channels: one for its current clip and the rest for one-shots that play over
// it, so that stopping a player ends everything it plays and nothing else.
// Without an audio device (or without the clips) the game runs silent.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace tp {

class MixerAudio final : public Audio {
public:
    // Opens the default audio device and loads the clips of `soundsDirectory`;
    // what fails is reported on stderr and leaves the game silent.
    explicit MixerAudio(const std::string& soundsDirectory);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    AudioPlayer& CreatePlayer() override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() override { return m_volume; }

    bool Silent() const { return !m_open; }
    int ClipCount() const { return static_cast<int>(m_clips.size()); }
    // The loaded clip at an index of the clip table, or null.
    Mix_Chunk* Clip(int index) const;

    // Stops every sound and forgets the players, for a game that is rebuilt
    // from its first screen and makes its players anew.
    void ReleasePlayers();

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    void LoadClips(const std::string& soundsDirectory);

    bool m_audioSubsystem = false;
    bool m_open = false;
    float m_volume = 1;
    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_clips;
    std::vector<std::unique_ptr<AudioPlayer>> m_players;
};

}  // namespace tp
