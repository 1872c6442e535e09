// The game's sound effects: a fixed table of nineteen clips played on two
// players, one for the effects and one kept for the lose sound so that nothing
// else cuts it short.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/ui/handlers.h"

namespace tp {

// Clip indexes of the effects table.
enum SoundClip : int {
    kClipSortCard = 0,
    kClipWrong = 1,
    kClipWinGame = 2,  // also the looping background clip
    kClipLoseGame = 3,
    kClipButton = 4,
    kClipAutoWin = 5,
    kClipShowHint = 6,
    kClipRowClear = 7,
    kClipFlipCard = 8,
    kClipSwapCard = 9,
    kClipMatchSuccess = 10,
    kClipFailCard = 11,
    // The match chime a step higher for each play of a run after the first:
    // clip 12 is step 1, up to kMatchSteps.
    kClipMatchStep1 = 12,
};
inline constexpr int kMatchSteps = 7;

// The clip of the match chime `step` steps up; steps past the highest keep it.
int MatchClip(int step);

class AudioController {
public:
    static std::unique_ptr<AudioController> Create(Platform& platform);
    ~AudioController();
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    void PlaySoundSortCard();
    void PlaySoundWrong();
    void PlayBackGroundSound();
    void OffBackGroundSound();
    void PlayWinGame(bool on);
    void PlayLoseGame(bool on);
    void PlayButton(bool on);
    void PlayAutoWin(bool on);
    void PlayShowHint(bool on);
    void PlayRowClear(bool on);
    void PlayFlipCard(bool on);
    // Cut short: 0.1 s after it starts the effects player stops.
    void PlaySwapCard(bool on);
    void PlayMatchSuccess(bool on);
    void PlayMatchStep(int step);
    void PlayFailCard(bool on);
    void Mute(bool ismute);

    AudioPlayer& control;  // the effects
    AudioPlayer& losing;   // the lose sound only
    bool isMute = false;

private:
    explicit AudioController(Platform& platform);
    void OneShotOrStop(bool on, int clip);

    Platform& m_platform;
};

}  // namespace tp
