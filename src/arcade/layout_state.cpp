// The Arcade screens' layout from the application controller's answers.
#include "arcade/layout_state.h"

#include "shell/scene_manager.h"

namespace tp {

LayoutState LayoutOf(const SceneManager& manager) {
    const ScreenShape shape = manager.Shape();
    return {static_cast<int>(manager.OrientMode()), shape.IsS8_1, shape.IsS8_2, shape.IsS8_3};
}

}  // namespace tp
