// Showing and hiding screens by opacity, touchability and place.
#include "platform/scene/screen_visibility.h"

namespace tp {

// Switches screens by writing the element's opacity group and local position, leaving the tree as
// it is, and passes pictures needed soon to the loop's optional prepare hooks. The group is
// created on first use, so showing or hiding works on an element that had none.
void SetGroupVisible(Element& element, bool visible) {
    if (!element.group) element.group.emplace();
    element.group->alpha = visible ? 1.0f : 0.0f;
    element.group->takesTouches = visible;
}

void ShowScreen(Element& screen) {
    SetGroupVisible(screen, true);
    screen.SetLocalPosition({0, 0});
}

void HideScreen(Element& screen, Vec2 hiddenAt) {
    SetGroupVisible(screen, false);
    screen.SetLocalPosition(hiddenAt);
}

bool IsScreenVisible(const Element& screen) {
    // Without a group a screen counts as opaque, hence visible; one halfway through a fade, say at
    // 0.5, does not.
    const float alpha = screen.group ? screen.group->alpha : 1.0f;
    return alpha == 1.0f;
}

void PrepareHiddenParts(FrameLoop& loop, const Element& screen) {
    if (loop.hooks.prepare) loop.hooks.prepare(screen, true);
}

void PreparePictures(FrameLoop& loop, std::initializer_list<std::string_view> sprites) {
    if (!loop.hooks.prepareSprite) return;
    for (const std::string_view sprite : sprites) loop.hooks.prepareSprite(std::string(sprite));
}

void PrepareNextScreens(FrameLoop& loop, const Element& screen,
                        std::initializer_list<std::string_view> names) {
    // A root screen has no siblings to prepare. Names that match no sibling are skipped silently.
    const Element* parent = screen.Parent();
    if (!loop.hooks.prepare || !parent) return;
    for (const std::string_view name : names)
        for (const auto& sibling : parent->Children())
            if (sibling->name == name) loop.hooks.prepare(*sibling, false);
}

}  // namespace tp
