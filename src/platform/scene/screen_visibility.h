// How every screen of the game is shown and hidden: by its opacity group, its
// touchability and its place. A hidden screen stays in the tree, transparent and
// far off the canvas, so that its controller keeps its elements and state.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/frame_loop.h"
#include "platform/geometry.h"
#include "platform/ui/element.h"

namespace tp {

// Where most hidden screens wait; the settings screen waits at kSettingHiddenPosition.
inline constexpr Vec2 kHiddenPosition{10000, 10000};
inline constexpr Vec2 kSettingHiddenPosition{5000, 0};

// Opacity 1, takes touches, local position (0, 0). The element gets an opacity
// group when it has none.
void ShowScreen(Element& screen);
// Opacity 0, no touches, moved to `hiddenAt`.
void HideScreen(Element& screen, Vec2 hiddenAt = kHiddenPosition);
// Opacity and touchability only, the place unchanged (overlays that stay put).
void SetGroupVisible(Element& element, bool visible);
// Visible means the screen's own opacity is exactly 1.
bool IsScreenVisible(const Element& screen);

// The screens beside `screen` (under the same parent) with these names, where
// the player may go next from it: their pictures are made ready in the time
// the frames leave, so that none of them waits for its pictures when it comes
// up (through the loop's prepare hook; nothing when there is none).
void PrepareNextScreens(FrameLoop& loop, const Element& screen,
                        std::initializer_list<std::string_view> names);
// The same for the parts hidden inside a screen just shown, which come up
// later on it (a marker, an overlay).
void PrepareHiddenParts(FrameLoop& loop, const Element& screen);
// The same for pictures a controller puts on its screen as it comes up (a
// button's other state), which no element names yet.
void PreparePictures(FrameLoop& loop, std::initializer_list<std::string_view> sprites);

}  // namespace tp
