// The Arcade screens' layout from the application controller's answers.
#include "arcade/layout_state.h"

#include "shell/scene_manager.h"

namespace tp {

LayoutState LayoutOf(const SceneManager& manager) {
    const ScreenShape shape = manager.Shape();
    return {static_cast<int>(manager.OrientMode()), shape.isS81, shape.isS82, shape.isS83};
}

}  // namespace tp
