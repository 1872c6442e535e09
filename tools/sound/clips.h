// The game's nineteen sound effects, in the order of its clip table: the index
// of a clip is its position in the list.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace tp::sound {

struct Clip {
    std::string name;  // the file is <index>_<name>.wav
    Samples samples;
};

std::vector<Clip> AllClips();

// Effects stay under 0.4 s; the win and lose stingers under 2.5 s.
inline constexpr double kMaxEffectSeconds = 0.4;
inline constexpr double kMaxStingerSeconds = 2.5;
inline constexpr double kPeakDbfs = -6;

}  // namespace tp::sound
