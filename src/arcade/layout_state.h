// How the Arcade screens lay themselves out: the orientation in force and the
// screen's shape, as the application controller answers them.
#pragma once

namespace tp {

class SceneManager;

// The orientation mode (0 follows the screen's shape, 1 portrait, 2 landscape)
// and the screen-shape flags.
struct LayoutState {
    int orientMode = 0;
    bool isS81 = false;
    bool isS82 = false;
    bool isS83 = false;
};

LayoutState LayoutOf(const SceneManager& manager);

}  // namespace tp
