// The stored sound choice. Anything stored other than "TRUE" exactly counts as
// sound on, as a missing key does.
#include "shell/sound_manager.h"

namespace tp {

// Keeps the sound choice in the preferences store alone, with no copy in memory: each query reads
// the store again. A changed choice therefore reaches the master volume only when ApplyVolume
// runs.
SoundManager::SoundManager(Platform& platform) : m_platform(platform) {}

SoundManager::~SoundManager() {}

std::unique_ptr<SoundManager> SoundManager::Create(Platform& platform) {
    std::unique_ptr<SoundManager> sound(new SoundManager(platform));
    // Writing the choice back normalises it: a missing key or a stray "true" reads as sound on and
    // becomes "FALSE".
    if (sound->IsOnAudio())
        sound->PlayBgMusic();
    else
        sound->PauseBgMusic();
    sound->ApplyVolume();
    return sound;
}

void SoundManager::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("SoundManager.OnOffSound", [this](Element&, const auto&) { OnOffSound(); });
}

bool SoundManager::IsOnAudio() {
    return m_platform.prefs.GetString(isOffMusic) != "TRUE";
}
void SoundManager::PlayBgMusic() {
    m_platform.prefs.SetString(isOffMusic, "FALSE");
}
void SoundManager::PauseBgMusic() {
    m_platform.prefs.SetString(isOffMusic, "TRUE");
}

void SoundManager::OnOffSound() {
    if (IsOnAudio())
        PauseBgMusic();
    else
        PlayBgMusic();
}

void SoundManager::ApplyVolume() {
    m_platform.audio.SetMasterVolume(IsOnAudio() ? 1.0f : 0.0f);
}

}  // namespace tp
