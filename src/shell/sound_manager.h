// The player's sound on/off choice, kept in the preferences store under
// "IS_OFF_MUSIC" ("TRUE" when sound is off), and applied to the master volume.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/ui/handlers.h"

namespace tp {

class SoundManager {
public:
    // Writes the choice back (so a first start stores "FALSE") and sets the
    // master volume from it, so that a player who turned sound off hears
    // nothing from the first frame on.
    static std::unique_ptr<SoundManager> Create(Platform& platform);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    bool IsOnAudio();
    void PlayBgMusic();   // stores "FALSE": sound on
    void PauseBgMusic();  // stores "TRUE": sound off
    void OnOffSound();    // toggles the stored choice
    // Master volume 1 when sound is on, 0 when off.
    void ApplyVolume();

    std::string isOffMusic = "IS_OFF_MUSIC";

private:
    explicit SoundManager(Platform& platform);

    Platform& m_platform;
};

}  // namespace tp
