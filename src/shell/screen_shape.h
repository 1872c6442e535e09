// The screen-shape flags the screens lay themselves out by: 9 : 16 or
// narrower (isS81), 1 : 2 or narrower (isS82) and 3 : 4 (isS83), in
// either orientation.
#pragma once

namespace tp {

struct ScreenShape {
    bool isS81 = false;
    bool isS82 = false;
    bool isS83 = false;
};

}  // namespace tp
