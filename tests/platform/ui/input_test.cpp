// The frame's input: touch phases across frames and keys that went down this
// frame only.
#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>

namespace tp {
namespace {

using Kind = InputEvent::Kind;

InputEvent Event(Kind kind, int finger, Vec2 where = {}) {
    InputEvent e;
    e.kind = kind;
    e.touchId = finger;
    e.position = where;
    return e;
}

InputEvent KeyEvent(Key key) {
    InputEvent e;
    e.kind = Kind::KeyDown;
    e.key = key;
    return e;
}

// "id:phase" for every touch of the frame, phases as B M S E C.
std::string Describe(const Input& input) {
    std::string s;
    const std::string phases = "BMSEC";
    for (const Touch& t : input.Touches())
        s += std::to_string(t.id) + ":" + phases[static_cast<size_t>(t.phase)] + " ";
    return s;
}

TEST(InputTest, TouchPhasesFollowTheFrames) {
    Input input;
    input.Push(Event(Kind::TouchDown, 1, {10, 20}));
    input.Push(Event(Kind::TouchMove, 1, {11, 21}));
    EXPECT_EQ(input.BeginFrame().size(), 2u);
    EXPECT_EQ(Describe(input), "1:B ");  // moved, but its start is not lost
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{11, 21}));

    input.Push(Event(Kind::TouchDown, 2, {50, 50}));
    input.BeginFrame();
    EXPECT_EQ(Describe(input), "1:S 2:B ");

    input.Push(Event(Kind::TouchMove, 1, {30, 40}));
    input.BeginFrame();
    EXPECT_EQ(Describe(input), "1:M 2:S ");

    input.Push(Event(Kind::TouchUp, 1, {31, 41}));
    input.Push(Event(Kind::TouchMove, 1, {99, 99}));  // after its up: ignored
    input.BeginFrame();
    EXPECT_EQ(Describe(input), "1:E 2:S ");
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{31, 41}));

    input.Push(Event(Kind::TouchUp, 7));    // never went down
    input.Push(Event(Kind::TouchMove, 8));  // nor this one
    input.BeginFrame();
    EXPECT_EQ(Describe(input), "2:S ");
    EXPECT_EQ(input.TouchCount(), 1);
}

TEST(InputTest, KeysCountOnlyInTheFrameTheyWentDown) {
    Input input;
    input.Push(KeyEvent(Key::Back));
    input.Push(Event(Kind::TouchDown, 1));
    input.Push(KeyEvent(Key::Left));
    const std::vector<InputEvent> events = input.BeginFrame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, Kind::TouchDown);  // in the order they came
    EXPECT_TRUE(input.KeyDown(Key::Back));
    EXPECT_TRUE(input.KeyDown(Key::Left));
    EXPECT_FALSE(input.KeyDown(Key::Right));
    EXPECT_TRUE(input.BeginFrame().empty());
    EXPECT_FALSE(input.KeyDown(Key::Back));
}

}  // namespace
}  // namespace tp
