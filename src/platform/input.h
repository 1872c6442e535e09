// Input as the back ends report it: a queue of touch and key events in screen
// pixels (origin at the top left, y down), turned once per frame into the
// frame's touches and keys that game code may read.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace tp {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Back, Left, Right };
enum class InputSource { Mouse, Touch, Script };

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown };
    Kind kind = Kind::TouchDown;
    int touchId = 0;
    Vec2 position;  // screen pixels, origin top left
    Key key = Key::Back;
    InputSource source = InputSource::Script;
};

struct Touch {
    int id = 0;
    Vec2 position;  // screen pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
};

// The touches and keys of the current frame.
class Input {
public:
    // Back ends push events as they arrive.
    void Push(const InputEvent& event) { m_queue.push_back(event); }

    // Starts a frame: the queued events become this frame's touches and keys.
    // A touch that went up last frame is gone; one that did not move is
    // Stationary. Returns the events consumed, in order, for the dispatcher.
    std::vector<InputEvent> BeginFrame();

    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return m_touches; }
    bool KeyDown(Key key) const;  // went down this frame

private:
    std::vector<InputEvent> m_queue;
    std::vector<Touch> m_touches;
    std::vector<Key> m_keys;
};

}  // namespace tp
