// The screen-shape flags the screens lay themselves out by: 9 : 16 or
// narrower (IsS8_1), 1 : 2 or narrower (IsS8_2) and 3 : 4 (IsS8_3), in
// either orientation.
#pragma once

namespace tp {

struct ScreenShape {
    bool IsS8_1 = false;
    bool IsS8_2 = false;
    bool IsS8_3 = false;
};

}  // namespace tp
