// Players as groups of mixer channels, the clip table read from sounds.json, and
// the device resting while the game is quiet.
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
constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;

}  // namespace

// While the device rests SDL_mixer has no channels at all: a player asks
// nothing of them then, and a sound wakes the device before it starts.
class MixerPlayer final : public AudioPlayer {
public:
    // `firstChannel` is -1 when the game runs silent.
    MixerPlayer(MixerAudio& audio, int firstChannel)
        : m_audio(audio), m_main(firstChannel), m_tag(firstChannel + 1) {
        if (m_main >= 0 && !m_audio.Resting()) Group();
    }

    // The one-shot channels as one group, which the mixer forgets when its
    // device closes.
    void Group() const { Mix_GroupChannels(m_main + 1, m_main + kChannelsPerPlayer - 1, m_tag); }

    void PlayOneShot(int clip) override {
        Mix_Chunk* chunk = Woken(clip);
        if (!chunk) return;
        int channel = Mix_GroupAvailable(m_tag);
        if (channel < 0) channel = Mix_GroupOldest(m_tag);  // all busy: the oldest gives way
        if (channel >= 0) Mix_PlayChannel(channel, chunk, 0);
    }
    void SetClip(int clip) override { m_clip = clip; }
    void SetLoop(bool loop) override { m_loop = loop; }
    void Play() override {
        Mix_Chunk* chunk = Woken(m_clip);
        if (!chunk) return;
        Mix_PlayChannel(m_main, chunk, m_loop ? -1 : 0);
    }
    void Stop() override {
        if (m_main < 0 || m_audio.Resting()) return;
        Mix_HaltChannel(m_main);
        Mix_HaltGroup(m_tag);
    }
    bool IsPlaying() override {
        if (m_main < 0 || m_audio.Resting()) return false;
        for (int channel = m_main; channel < m_main + kChannelsPerPlayer; ++channel)
            if (Mix_Playing(channel)) return true;
        return false;
    }

private:
    // The clip ready to play on the device, opened for it if it rested.
    Mix_Chunk* Woken(int clip) {
        if (m_main < 0 || !m_audio.MayPlay(clip) || !m_audio.Wake()) return nullptr;
        return m_audio.Clip(clip);
    }

    MixerAudio& m_audio;
    int m_main;
    int m_tag;
    int m_clip = -1;
    bool m_loop = false;
};

MixerAudio::MixerAudio(const std::string& soundsDirectory, std::optional<Clock::duration> restAfter)
    : m_soundsDirectory(soundsDirectory), m_restAfter(restAfter), m_lastHeard(Clock::now()) {
    m_audioSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    m_open = m_audioSubsystem && OpenDevice();
    if (!m_open) {
        std::fprintf(stderr, "threepeaks: no sound (%s)\n", Mix_GetError());
        return;
    }
    ReadClipList();
}

MixerAudio::~MixerAudio() {
    m_players.clear();
    if (m_open && !m_resting) Mix_HaltChannel(-1);
    m_clips.clear();
    if (m_open && !m_resting) Mix_CloseAudio();
    if (m_audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::OpenDevice() {
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) return false;
    // The players' channels are made as they come.
    Mix_AllocateChannels(static_cast<int>(m_players.size()) * kChannelsPerPlayer);
    return true;
}

void MixerAudio::ReadClipList() {
    const std::string index = m_soundsDirectory + "/sounds.json";
    std::ifstream file(index, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto clips = json.is_object() ? json.find("clips") : json.end();
    if (!file || !json.is_object() || clips == json.end() || !clips->is_array()) {
        std::fprintf(stderr, "threepeaks: no sound: cannot read the clip list %s\n", index.c_str());
        return;
    }
    for (const auto& name : *clips) {
        ClipFile& clip = m_clips.emplace_back();
        if (name.is_string()) clip.path = m_soundsDirectory + "/" + name.get<std::string>();
        // A missing file is known now, so that playing it never opens the device.
        clip.failed = clip.path.empty() || !std::ifstream(clip.path, std::ios::binary);
        if (clip.failed && !clip.path.empty())
            std::fprintf(stderr, "threepeaks: cannot read the sound %s\n", clip.path.c_str());
    }
}

// Converted to the device's format as it is read. A clip that cannot be read
// stays silent; the others still play.
Mix_Chunk* MixerAudio::Clip(int index) {
    if (index < 0 || index >= ClipCount() || !m_open || m_resting) return nullptr;
    ClipFile& clip = m_clips[static_cast<size_t>(index)];
    if (!clip.chunk && !clip.failed) {
        clip.chunk.reset(Mix_LoadWAV(clip.path.c_str()));
        clip.failed = !clip.chunk;
        if (clip.failed)
            std::fprintf(stderr, "threepeaks: cannot read the sound %s: %s\n", clip.path.c_str(),
                         Mix_GetError());
    }
    return clip.chunk.get();
}

bool MixerAudio::MayPlay(int index) const {
    return index >= 0 && index < ClipCount() && !m_clips[static_cast<size_t>(index)].failed;
}

int MixerAudio::DecodedClipCount() const {
    return static_cast<int>(std::count_if(m_clips.begin(), m_clips.end(), [](const ClipFile& clip) {
        return clip.chunk != nullptr;
    }));
}

AudioPlayer& MixerAudio::CreatePlayer() {
    int firstChannel = -1;
    if (m_open) {
        firstChannel = static_cast<int>(m_players.size()) * kChannelsPerPlayer;
        if (!m_resting) Mix_AllocateChannels(firstChannel + kChannelsPerPlayer);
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
    if (m_open && !m_resting) {
        Mix_HaltChannel(-1);
        // Channels made again start in no group.
        Mix_AllocateChannels(0);
    }
    m_players.clear();
}

bool MixerAudio::Wake() {
    if (!m_open) return false;
    Heard();
    if (!m_resting) return true;
    if (!OpenDevice()) {
        // Silent for this sound; the next one tries again.
        std::fprintf(stderr, "threepeaks: the sound device did not open again (%s)\n",
                     Mix_GetError());
        return false;
    }
    m_resting = false;
    for (const auto& player : m_players) player->Group();
    return true;
}

void MixerAudio::RestWhenQuiet() {
    if (!m_open || m_resting || !m_restAfter) return;
    if (Mix_Playing(-1) > 0) {
        Heard();
        return;
    }
    if (Clock::now() - m_lastHeard < *m_restAfter) return;
    // Nothing plays: the samples go, to be decoded again for the device
    // that the next sound opens (which may be another, in another format).
    for (ClipFile& clip : m_clips) clip.chunk.reset();
    Mix_CloseAudio();
    m_resting = true;
}

std::optional<double> MixerAudio::SecondsUntilRest() const {
    if (!m_open || m_resting || !m_restAfter) return std::nullopt;
    const auto left = m_lastHeard + *m_restAfter - Clock::now();
    return std::max(0.0, std::chrono::duration<double>(left).count());
}

}  // namespace tp
