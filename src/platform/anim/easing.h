// Easing curves: how a tween's progress (0 to 1 in time) maps to the share of
// the way it has moved. The names are the standard ones of tweening libraries.
#pragma once

namespace tp {

enum class Ease {
    Default,  // what a tween gets when none is set: OutQuad
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,  // overshoots the end a little and settles back
};

// The eased value at progress t; t is clamped to [0, 1] (NaN counts as 0), and
// every curve gives exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace tp
