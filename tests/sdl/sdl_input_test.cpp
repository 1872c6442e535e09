// SDL's events as the game's touches and keys: coordinates in the game's
// screen, one touch per tap, the back key from Escape, Backspace and the
// device's back button.
#include "backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace tp {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A 400 × 300 window on a display of two pixels a point, showing a portrait
// strip 200 pixels in from the left.
InputGeometry HighDpiLetterbox() {
    return {.window = {400, 300}, .drawable = {800, 600}, .viewport = {200, 0, 338, 600}};
}

TEST(InputMapperTest, MouseClickIsOneTouchInTheGamesPixels) {
    InputMapper mapper;
    mapper.SetGeometry(HighDpiLetterbox());
    const auto down = mapper.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 100));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::TouchDown);
    EXPECT_EQ(down->source, InputSource::Mouse);
    EXPECT_EQ(down->position, (Vec2{100, 200}));  // 300 − 200 across, 200 down

    const auto move = mapper.Translate(MouseMotion(160, 110));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, InputEvent::Kind::TouchMove);
    EXPECT_EQ(move->touchId, down->touchId);

    const auto up = mapper.Translate(MouseButton(SDL_MOUSEBUTTONUP, 160, 110));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, InputEvent::Kind::TouchUp);
    EXPECT_EQ(up->position, (Vec2{120, 220}));

    EXPECT_FALSE(mapper.Translate(MouseMotion(170, 120))) << "a hover is no touch";
    EXPECT_FALSE(mapper.Translate(MouseButton(SDL_MOUSEBUTTONUP, 160, 110))) << "a second up";
    EXPECT_FALSE(mapper.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)));
}

TEST(InputMapperTest, TapOnATouchScreenCountsOnce) {
    InputMapper mapper;
    mapper.SetGeometry(HighDpiLetterbox());
    // SDL sends a mouse event made from the finger, and the finger itself.
    EXPECT_FALSE(mapper.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 100, SDL_TOUCH_MOUSEID)));
    const auto down = mapper.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->source, InputSource::Touch);
    EXPECT_EQ(down->position, (Vec2{200, 150}));
    EXPECT_FALSE(mapper.Translate(MouseMotion(150, 100, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(mapper.Translate(MouseButton(SDL_MOUSEBUTTONUP, 150, 100, SDL_TOUCH_MOUSEID)));
    const auto up = mapper.Translate(Finger(SDL_FINGERUP, 1, 0.5f, 0.25f));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, InputEvent::Kind::TouchUp);
    // And fingers SDL makes from mouse clicks are left to the mouse events.
    EXPECT_FALSE(mapper.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
}

TEST(InputMapperTest, OnlyTheFirstFingerIsFollowed) {
    InputMapper mapper;
    mapper.SetGeometry(HighDpiLetterbox());
    ASSERT_TRUE(mapper.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)));
    EXPECT_FALSE(mapper.Translate(Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f)));
    EXPECT_FALSE(mapper.Translate(Finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f)));
    EXPECT_FALSE(mapper.Translate(Finger(SDL_FINGERUP, 2, 0.7f, 0.5f)));
    EXPECT_TRUE(mapper.Translate(Finger(SDL_FINGERMOTION, 1, 0.55f, 0.5f)));
    EXPECT_TRUE(mapper.Translate(Finger(SDL_FINGERUP, 1, 0.55f, 0.5f)));
    // Once it is up, the next finger down is followed.
    EXPECT_TRUE(mapper.Translate(Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f)));

    // After the window lost the focus, the old finger's events are strays.
    mapper.Reset();
    EXPECT_FALSE(mapper.Translate(Finger(SDL_FINGERUP, 2, 0.6f, 0.5f)));
}

TEST(InputMapperTest, KeysBecomeTheGamesKeysOncePerPress) {
    const struct {
        SDL_Keycode key;
        std::optional<Key> expected;
    } cases[] = {
        {SDLK_ESCAPE, Key::Back}, {SDLK_BACKSPACE, Key::Back}, {SDLK_AC_BACK, Key::Back},
        {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},    {SDLK_a, std::nullopt},
        {SDLK_UP, std::nullopt},
    };
    InputMapper mapper;
    for (const auto& c : cases) {
        const auto event = mapper.Translate(KeyDown(c.key));
        ASSERT_EQ(event.has_value(), c.expected.has_value()) << SDL_GetKeyName(c.key);
        if (!event) continue;
        EXPECT_EQ(event->kind, InputEvent::Kind::KeyDown);
        EXPECT_EQ(event->key, *c.expected) << SDL_GetKeyName(c.key);
        EXPECT_FALSE(mapper.Translate(KeyDown(c.key, /*repeat=*/true))) << "held down";
    }
}

}  // namespace
}  // namespace tp
