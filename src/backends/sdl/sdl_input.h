// Turns SDL's mouse, finger and key events into the game's input events, in the
// pixels of the game's screen. A touch screen reports every tap twice (a finger
// event and a mouse event made from it); only the finger counts, so a tap never
// clicks twice. Only the first finger down is followed: the game is played with
// one.
#pragma once

#include <SDL.h>

#include <optional>

#include "backends/sdl/window_geometry.h"
#include "platform/input.h"

namespace tp {

// How SDL's coordinates relate to the game's screen.
struct InputGeometry {
    ScreenSize window{1, 1};         // window coordinates, which mouse events use
    ScreenSize drawable{1, 1};       // output pixels; on a high-DPI display more than the window's
    PixelRect viewport{0, 0, 1, 1};  // the game's screen within the drawable area
};

class InputMapper {
public:
    // The touch ids the game sees for the mouse and for the followed finger.
    static constexpr int kMouseTouch = 0;
    static constexpr int kFingerTouch = 1;

    void SetGeometry(const InputGeometry& geometry) { m_geometry = geometry; }

    // The game's event for an SDL event, or nothing when the event is not
    // input the game reads (a hover, a second finger, a key repeat, ...).
    std::optional<InputEvent> Translate(const SDL_Event& event);

    // Forgets the touches that are down, for when their ups will never come
    // (the window lost the focus).
    void Reset();

private:
    InputGeometry m_geometry;
    bool m_mouseDown = false;
    std::optional<SDL_FingerID> m_finger;

    std::optional<InputEvent> FromMouse(const SDL_Event& event);
    std::optional<InputEvent> FromFinger(const SDL_Event& event);
    Vec2 FromWindowPoint(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
};

// The game's key for an SDL key, if it has one: Escape, Backspace and the
// device's back button are the back key.
std::optional<Key> GameKey(SDL_Keycode key);

}  // namespace tp
