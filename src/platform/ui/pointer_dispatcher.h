// Turns the frame's touch events into button clicks: a button is pressed by the
// primary touch going down on it and clicked when that touch goes up on it again,
// so that dragging off a button cancels the click.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/ui/canvas.h"

namespace tp {

class Element;
class HandlerRegistry;

class PointerDispatcher {
public:
    PointerDispatcher(Element& root, HandlerRegistry& handlers);

    // How screen pixels map to the canvas; set it whenever the screen changes.
    void SetMapping(const CanvasMapping& mapping) { m_mapping = mapping; }

    // Delivers the touch events of a frame in order; key events are skipped.
    // Only the primary touch (the first finger down while no other is) presses
    // and clicks buttons.
    void Deliver(const std::vector<InputEvent>& events);

    // Forgets every finger without clicking, for when the back end loses its
    // touches (the window lost focus and their ups will never come).
    void CancelTouches();

    // The element that the last down or up of the primary touch landed on, or
    // nullptr when it landed on nothing. For the test driver; it is not kept
    // alive, so read it before the tree changes.
    Element* LastHit() const { return m_lastHit; }

    // The handler names that clicks asked for and found no handler, in order,
    // since the last call of TakeMissingHandlers.
    const std::vector<std::string>& MissingHandlers() const { return m_missing; }
    std::vector<std::string> TakeMissingHandlers();

private:
    Element& m_root;
    HandlerRegistry& m_handlers;
    CanvasMapping m_mapping;
    std::vector<int> m_fingersDown;
    std::optional<int> m_primary;
    Element* m_pressed = nullptr;  // the button the primary touch went down on
    Element* m_lastHit = nullptr;
    std::vector<std::string> m_missing;

    void OnDown(const InputEvent& event);
    void OnMove(const InputEvent& event);
    void OnUp(const InputEvent& event);
    Element* HitAt(Vec2 pixels) const;
    bool StillInTree(const Element* e) const;
    void Release();
};

}  // namespace tp
