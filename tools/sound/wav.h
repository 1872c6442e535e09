// Writing a mono 16-bit PCM WAV file at the synthesiser's sample rate.
#pragma once

#include <string>

#include "synth.h"

namespace tp::sound {

// Samples are clamped to -1..1 and rounded. Returns false when the file
// cannot be written.
bool WriteWav(const std::string& path, const Samples& samples);

}  // namespace tp::sound
