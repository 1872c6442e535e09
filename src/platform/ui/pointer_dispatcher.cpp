// The press-and-release logic of buttons. The pressed button is kept by address
// only; game code may destroy elements between a touch's down and up, so the
// address is checked against the tree before it is used again.
#include "platform/ui/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "platform/ui/hit_test.h"

namespace tp {

namespace {

// Searches depth first by comparing addresses and never reads through `e`, so it may be asked
// about an element that no longer exists. A null `e` gives false.
bool Contains(const Element& root, const Element* e) {
    if (&root == e) return true;
    for (const auto& child : root.Children())
        if (Contains(*child, e)) return true;
    return false;
}

bool IsEnabledButton(const Element* e) {
    return e && e->button && e->button->enabled;
}

}  // namespace

PointerDispatcher::PointerDispatcher(Element& root, HandlerRegistry& handlers)
    : m_root(root), m_handlers(handlers) {}

void PointerDispatcher::Deliver(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputEvent::Kind::TouchDown:
                OnDown(event);
                break;
            case InputEvent::Kind::TouchMove:
                OnMove(event);
                break;
            case InputEvent::Kind::TouchUp:
                OnUp(event);
                break;
            case InputEvent::Kind::KeyDown:
                break;
        }
    }
}

std::vector<std::string> PointerDispatcher::TakeMissingHandlers() {
    return std::exchange(m_missing, {});
}

void PointerDispatcher::CancelTouches() {
    m_fingersDown.clear();
    m_primary.reset();
    Release();
}

void PointerDispatcher::OnDown(const InputEvent& event) {
    const bool alreadyDown =
        std::find(m_fingersDown.begin(), m_fingersDown.end(), event.touchId) != m_fingersDown.end();
    if (alreadyDown) return;  // a repeated down changes nothing
    // Tested before the finger is added. With fingers 1 and 2 down and 1 lifted, a new finger 3
    // isn't primary, because 2 is still in the list; all must lift first.
    const bool primary = m_fingersDown.empty();
    m_fingersDown.push_back(event.touchId);
    if (!primary) return;
    m_primary = event.touchId;
    m_lastHit = HitAt(event.position);
    Element* button = ButtonOf(m_lastHit);
    if (!IsEnabledButton(button)) return;
    m_pressed = button;
    m_pressed->button->pressed = true;
}

// A button looks pressed only while the touch that pressed it is over it.
void PointerDispatcher::OnMove(const InputEvent& event) {
    if (event.touchId != m_primary || !m_pressed) return;
    if (!StillInTree(m_pressed)) {
        m_pressed = nullptr;
        return;
    }
    // Only the look changes here. `m_pressed` stays set while the finger is off the button, so
    // sliding back shows it pressed again.
    m_pressed->button->pressed = ButtonOf(HitAt(event.position)) == m_pressed;
}

void PointerDispatcher::OnUp(const InputEvent& event) {
    std::erase(m_fingersDown, event.touchId);
    // An empty `m_primary` equals no id, so an up that arrives after CancelTouches ends here.
    if (event.touchId != m_primary) return;
    m_primary.reset();
    m_lastHit = HitAt(event.position);
    // Copied first because Release clears `m_pressed`.
    Element* pressed = m_pressed;
    Release();
    // The address is compared with the button just hit in the current tree before IsEnabledButton
    // reads through it.
    if (!pressed || ButtonOf(m_lastHit) != pressed || !IsEnabledButton(pressed)) return;
    // The click comes last, with the press already cleared, so game code run by it may change the
    // tree or cancel touches.
    RunClick(*pressed, m_handlers, &m_missing);
}

Element* PointerDispatcher::HitAt(Vec2 pixels) const {
    return HitTest(m_root, m_mapping.ScreenToWorld(pixels));
}

bool PointerDispatcher::StillInTree(const Element* e) const {
    // The order matters: `e->button` may be read only once the tree is known to hold `e`.
    return Contains(m_root, e) && e->button;
}

void PointerDispatcher::Release() {
    if (m_pressed && StillInTree(m_pressed)) m_pressed->button->pressed = false;
    m_pressed = nullptr;
}

}  // namespace tp
