// Players as groups of mixer channels, and the clip table read from sounds.json.
#include "backends/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace tp {
namespace {

// The first channel of a player's group plays its current clip; the others
// take its one-shots, so that a few may sound at once (a click over a chime).
constexpr int kChannelsPerPlayer = 4;

// Drives four consecutive channels: `m_main` for the current clip and the next three, grouped
// under `m_tag`, for one-shots. A player starting at channel 4 has tag 5 and one-shot channels 5
// to 7. Tags differ between players because their first channels do.
class MixerPlayer final : public AudioPlayer {
public:
    // `firstChannel` is -1 when the game runs silent.
    MixerPlayer(const MixerAudio& audio, int firstChannel)
        : m_audio(audio), m_main(firstChannel), m_tag(firstChannel + 1) {
        if (m_main < 0) return;
        Mix_GroupChannels(m_main + 1, m_main + kChannelsPerPlayer - 1, m_tag);
    }

    void PlayOneShot(int clip) override {
        Mix_Chunk* chunk = m_audio.Clip(clip);
        if (!chunk || m_main < 0) return;
        int channel = Mix_GroupAvailable(m_tag);
        if (channel < 0) channel = Mix_GroupOldest(m_tag);  // all busy: the oldest gives way
        if (channel >= 0) Mix_PlayChannel(channel, chunk, 0);
    }
    void SetClip(int clip) override { m_clip = clip; }
    void SetLoop(bool loop) override { m_loop = loop; }
    void Play() override {
        // The clip is looked up here, so SetClip and SetLoop take effect at the next Play and
        // leave a sound already running as it is. Before any SetClip the index is -1, which yields
        // no chunk.
        Mix_Chunk* chunk = m_audio.Clip(m_clip);
        if (!chunk || m_main < 0) return;
        Mix_PlayChannel(m_main, chunk, m_loop ? -1 : 0);
    }
    void Stop() override {
        // The mixer reads channel -1 as every channel, so a silent player must return before
        // reaching the calls below.
        if (m_main < 0) return;
        Mix_HaltChannel(m_main);
        Mix_HaltGroup(m_tag);
    }
    bool IsPlaying() override {
        if (m_main < 0) return false;
        // One-shots count too: the player is still playing while a click outlasts its main clip.
        for (int channel = m_main; channel < m_main + kChannelsPerPlayer; ++channel)
            if (Mix_Playing(channel)) return true;
        return false;
    }

private:
    const MixerAudio& m_audio;
    int m_main;
    int m_tag;
    int m_clip = -1;
    bool m_loop = false;
};

}  // namespace

MixerAudio::MixerAudio(const std::string& soundsDirectory) {
    m_audioSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    m_open = m_audioSubsystem && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!m_open) {
        std::fprintf(stderr, "threepeaks: no sound (%s)\n", Mix_GetError());
        return;
    }
    // Drops the mixer's default channels; CreatePlayer adds them back four at a time. Clips are
    // loaded only once the device is open, since the mixer converts them to the device's format.
    Mix_AllocateChannels(0);
    LoadClips(soundsDirectory);
}

MixerAudio::~MixerAudio() {
    // The order matters: sounds are halted before their chunks are freed, and the chunks are freed
    // while the mixer is still open. The subsystem has its own flag because it may have started
    // even though opening the device failed.
    m_players.clear();
    if (m_open) {
        Mix_HaltChannel(-1);
        m_clips.clear();
        Mix_CloseAudio();
    }
    if (m_audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::LoadClips(const std::string& soundsDirectory) {
    const std::string index = soundsDirectory + "/sounds.json";
    std::ifstream file(index, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Without exceptions a parse error gives a discarded value, which is not an object and so ends
    // in the message below, as a missing file does.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto clips = json.is_object() ? json.find("clips") : json.end();
    if (!file || !json.is_object() || clips == json.end() || !clips->is_array()) {
        std::fprintf(stderr, "threepeaks: no sound: cannot read the clip list %s\n", index.c_str());
        return;
    }
    for (const auto& name : *clips) {
        // A clip that cannot be read stays silent; the others still play.
        Mix_Chunk* chunk = nullptr;
        if (name.is_string()) {
            const std::string path = soundsDirectory + "/" + name.get<std::string>();
            chunk = Mix_LoadWAV(path.c_str());
            if (!chunk)
                std::fprintf(stderr, "threepeaks: cannot read the sound %s: %s\n", path.c_str(),
                             Mix_GetError());
        }
        // A null is stored for a clip that failed, because leaving it out would shift the index of
        // every later clip.
        m_clips.emplace_back(chunk);
    }
}

Mix_Chunk* MixerAudio::Clip(int index) const {
    if (index < 0 || index >= ClipCount()) return nullptr;
    return m_clips[static_cast<size_t>(index)].get();
}

AudioPlayer& MixerAudio::CreatePlayer() {
    int firstChannel = -1;
    if (m_open) {
        // Channels follow from the number of players: the third starts at 8 and raises the total
        // to 12. The returned reference survives later calls, as the vector holds pointers, but
        // not ReleasePlayers.
        firstChannel = static_cast<int>(m_players.size()) * kChannelsPerPlayer;
        Mix_AllocateChannels(firstChannel + kChannelsPerPlayer);
    }
    m_players.push_back(std::make_unique<MixerPlayer>(*this, firstChannel));
    return *m_players.back();
}

void MixerAudio::SetMasterVolume(float volume) {
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN as silence
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64. `m_volume` is kept even
    // when silent, so MasterVolume still reports what was set.
    if (m_open) Mix_MasterVolume(static_cast<int>(std::lround(m_volume * MIX_MAX_VOLUME)));
}

void MixerAudio::ReleasePlayers() {
    if (m_open) {
        Mix_HaltChannel(-1);
        // Channels made again start in no group.
        Mix_AllocateChannels(0);
    }
    // Clearing the list also restarts channel numbering at 0, in step with the channels just
    // removed. References from CreatePlayer end here, while the clips stay loaded for the next
    // players.
    m_players.clear();
}

}  // namespace tp
