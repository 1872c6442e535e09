// The sound effects on their two players.
#include "shell/audio_controller.h"

#include <algorithm>

namespace tp {
namespace {

// The swap sound is cut this long after it starts.
constexpr float kSwapCut = 0.1f;

}  // namespace

AudioController::AudioController(Platform& platform)
    : control(platform.audio.CreatePlayer()),
      losing(platform.audio.CreatePlayer()),
      m_platform(platform) {}

AudioController::~AudioController() {
    m_platform.loop.tweens.Kill(this);
}

std::unique_ptr<AudioController> AudioController::Create(Platform& platform) {
    std::unique_ptr<AudioController> audio(new AudioController(platform));
    return audio;
}

void AudioController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("AudioController.PlayButton",
                      [this](Element&, const auto&) { PlayButton(true); });
}

void AudioController::OneShotOrStop(bool on, int clip) {
    if (on)
        control.PlayOneShot(clip);
    else
        control.Stop();
}

void AudioController::PlaySoundSortCard() {
    control.SetClip(kClipSortCard);
    control.Play();
}

void AudioController::PlaySoundWrong() {
    control.PlayOneShot(kClipWrong);
}

void AudioController::PlayBackGroundSound() {
    control.SetClip(kClipWinGame);
    control.SetLoop(true);
    control.Play();
}

void AudioController::OffBackGroundSound() {
    control.SetLoop(false);
    control.Stop();
}

// The win sound cuts off whatever the effects player still sounds (a click).
void AudioController::PlayWinGame(bool on) {
    control.Stop();
    if (on) control.PlayOneShot(kClipWinGame);
}

// On its own player, so effects and clicks never interrupt it.
void AudioController::PlayLoseGame(bool on) {
    if (on)
        losing.PlayOneShot(kClipLoseGame);
    else
        losing.Stop();
}

void AudioController::PlayButton(bool on) {
    OneShotOrStop(on, kClipButton);
}
void AudioController::PlayAutoWin(bool on) {
    OneShotOrStop(on, kClipAutoWin);
}
void AudioController::PlayShowHint(bool on) {
    OneShotOrStop(on, kClipShowHint);
}
void AudioController::PlayRowClear(bool on) {
    OneShotOrStop(on, kClipRowClear);
}
void AudioController::PlayFlipCard(bool on) {
    OneShotOrStop(on, kClipFlipCard);
}
int MatchClip(int step) {
    if (step <= 0) return kClipMatchSuccess;
    return kClipMatchStep1 + std::min(step, kMatchSteps) - 1;
}

void AudioController::PlayMatchStep(int step) {
    OneShotOrStop(true, MatchClip(step));
}

void AudioController::PlayMatchSuccess(bool on) {
    OneShotOrStop(on, kClipMatchSuccess);
}
void AudioController::PlayFailCard(bool on) {
    OneShotOrStop(on, kClipFailCard);
}

// The stop is scheduled first and ends everything the effects player started
// meanwhile, so a quick run of draws stays short.
void AudioController::PlaySwapCard(bool on) {
    if (!on) {
        control.Stop();
        return;
    }
    m_platform.loop.tweens.DelayedCall(this, kSwapCut, [this] { control.Stop(); });
    control.PlayOneShot(kClipSwapCard);
}

void AudioController::Mute(bool ismute) {
    isMute = ismute;
    m_platform.audio.SetMasterVolume(ismute ? 0.0f : 1.0f);
}

}  // namespace tp
