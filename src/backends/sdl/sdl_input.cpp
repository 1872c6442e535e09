// The mapping of SDL events onto touches and keys.
#include "backends/sdl/sdl_input.h"

namespace tp {
namespace {

// Translates SDL events into touches and key presses while tracking which pointers are down.
// Translate picks the path by event type; the mouse and finger paths filter out duplicates and
// unmatched events, then convert the position to the game screen's pixels. A move or an up passes
// only after its down was accepted, so the game sees consistent sequences. The geometry has to be
// set before positions mean anything, and again whenever the window changes. Mouse and finger keep
// separate state and ids, so one does not end the other's touch.
InputEvent TouchEvent(InputEvent::Kind kind, int id, Vec2 position, InputSource source) {
    InputEvent event;
    event.kind = kind;
    event.touchId = id;
    event.position = position;
    event.source = source;
    return event;
}

float Ratio(int part, int whole) {
    // A window without a size gives a scale of 1 instead of a division by zero.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1.0f;
}

}  // namespace

std::optional<Key> GameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> InputMapper::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return FromMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return FromFinger(event);
        case SDL_KEYDOWN: {
            // A held key repeats; the game acts once per press.
            if (event.key.repeat) return std::nullopt;
            const auto key = GameKey(event.key.keysym.sym);
            if (!key) return std::nullopt;
            InputEvent down;
            down.kind = InputEvent::Kind::KeyDown;
            down.key = *key;
            return down;
        }
        default:
            return std::nullopt;
    }
}

void InputMapper::Reset() {
    // No up events are produced here. If a late up does arrive, it matches no down and is dropped.
    m_mouseDown = false;
    m_finger.reset();
}

std::optional<InputEvent> InputMapper::FromMouse(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    if (event.type == SDL_MOUSEMOTION) {
        // Made from a finger, which is reported on its own; or a hover.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return std::nullopt;
        return TouchEvent(
            Kind::TouchMove, kMouseTouch,
            FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
            InputSource::Mouse);
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Example: after Reset during a drag, the release has down false and m_mouseDown false, so it
    // is ignored.
    if (down == m_mouseDown) return std::nullopt;  // an up without its down, or a second down
    m_mouseDown = down;
    return TouchEvent(down ? Kind::TouchDown : Kind::TouchUp, kMouseTouch,
                      FromWindowPoint(static_cast<float>(button.x), static_cast<float>(button.y)),
                      InputSource::Mouse);
}

std::optional<InputEvent> InputMapper::FromFinger(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers that SDL makes from mouse clicks: the mouse is reported already.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    const Vec2 position = FromNormalised(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) {
        // A second finger is ignored until the followed one lifts, even if it stays down longer.
        if (m_finger) return std::nullopt;
        m_finger = finger.fingerId;
        return TouchEvent(Kind::TouchDown, kFingerTouch, position, InputSource::Touch);
    }
    // An empty optional equals no id, so moves and ups without an accepted down stop here too.
    if (m_finger != finger.fingerId) return std::nullopt;
    if (event.type == SDL_FINGERMOTION)
        return TouchEvent(Kind::TouchMove, kFingerTouch, position, InputSource::Touch);
    m_finger.reset();
    return TouchEvent(Kind::TouchUp, kFingerTouch, position, InputSource::Touch);
}

Vec2 InputMapper::FromWindowPoint(float x, float y) const {
    const InputGeometry& g = m_geometry;
    // Scales window coordinates to output pixels, then subtracts the viewport's corner. With an
    // 800-wide window, a 1600-wide drawable and a viewport at x 100, a mouse at 400 gives 400 * 2
    // - 100 = 700. Points on the bars beside the viewport are not clamped: a mouse at 20 gives
    // -60.
    return {x * Ratio(g.drawable.width, g.window.width) - static_cast<float>(g.viewport.x),
            y * Ratio(g.drawable.height, g.window.height) - static_cast<float>(g.viewport.y)};
}

Vec2 InputMapper::FromNormalised(float x, float y) const {
    const InputGeometry& g = m_geometry;
    // Finger positions run from 0 to 1 across the window, so the drawable size alone scales them:
    // 0.5 of 1600 with a viewport at 100 gives 700, the same point as the mouse example.
    return {x * static_cast<float>(g.drawable.width) - static_cast<float>(g.viewport.x),
            y * static_cast<float>(g.drawable.height) - static_cast<float>(g.viewport.y)};
}

}  // namespace tp
