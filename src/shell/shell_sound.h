// The button click that nearly every handler of the shell's screens plays first.
#pragma once

#include "shell/audio_controller.h"

namespace tp {

inline void PlayClick() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
}

}  // namespace tp
