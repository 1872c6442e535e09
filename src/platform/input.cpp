// Turns the queued input events into the touches and keys of one frame.
#include "platform/input.h"

#include <algorithm>
#include <utility>

namespace tp {

namespace {

Touch* FindTouch(std::vector<Touch>& touches, int id) {
    const auto it =
        std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches.end() ? nullptr : &*it;
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

// A touch that went down this frame stays Began even if it also moved, so that
// its start is never missed; an ended touch ignores later moves.
void Apply(std::vector<Touch>& touches, const InputEvent& event) {
    Touch* touch = FindTouch(touches, event.touchId);
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            if (!touch) touch = &touches.emplace_back();
            *touch = {event.touchId, event.position, TouchPhase::Began};
            break;
        case InputEvent::Kind::TouchMove:
            if (!touch || IsOver(touch->phase)) break;
            touch->position = event.position;
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case InputEvent::Kind::TouchUp:
            if (!touch) break;  // an up without a down: nothing to end
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            break;
        case InputEvent::Kind::KeyDown:
            break;
    }
}

}  // namespace

std::vector<InputEvent> Input::BeginFrame() {
    std::erase_if(m_touches, [](const Touch& t) { return IsOver(t.phase); });
    for (Touch& touch : m_touches) touch.phase = TouchPhase::Stationary;
    m_keys.clear();

    std::vector<InputEvent> events = std::exchange(m_queue, {});
    for (const InputEvent& event : events) {
        if (event.kind == InputEvent::Kind::KeyDown)
            m_keys.push_back(event.key);
        else
            Apply(m_touches, event);
    }
    return events;
}

bool Input::KeyDown(Key key) const {
    return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end();
}

}  // namespace tp
