// Pointer dispatch: a button clicks when the primary touch goes down and up on
// it, and not when the touch is dragged off, lands elsewhere first, belongs to a
// second finger or finds the button disabled.
#include "platform/ui/pointer_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "ui_test_support.h"

namespace tp {
namespace {

using test::AddImage;
using Kind = InputEvent::Kind;

// Screen pixels of a 400 x 640 screen, half a pixel per canvas unit.
constexpr Vec2 kOnOk{200, 320};
// Offsets from the screen centre double, and y flips because screen y grows downwards: (240, 340)
// becomes (80, -40). That is inside Ok's half size of 100 x 50 but outside its label, so the hit
// there is the button's own image.
constexpr Vec2 kOnOkEdge{240, 340};
// Becomes (0, 300) on the canvas, the centre of Other.
constexpr Vec2 kOnOther{200, 170};
// Becomes (-360, -600), over neither button. The root has no image, so nothing is hit there.
constexpr Vec2 kOff{20, 620};

InputEvent Touch(Kind kind, Vec2 where, int finger = 0) {
    InputEvent e;
    e.kind = kind;
    e.touchId = finger;
    e.position = where;
    return e;
}

// The dispatcher is built from the root and the registry, so both are declared before it. The
// click lambdas capture this, so a Screen has to stay where it was constructed.
struct Screen {
    Element root{"Canvas"};
    Element& ok = AddImage(root, "Ok", {0, 0}, {200, 100});
    Element& label = ok.AddChild("Label");
    Element& other = AddImage(root, "Other", {0, 300}, {200, 100});
    HandlerRegistry handlers;
    PointerDispatcher dispatcher{root, handlers};
    int okClicks = 0;
    int otherClicks = 0;

    Screen() {
        root.sizeDelta = {800, 1280};
        label.sizeDelta = {50, 20};
        label.text.emplace();
        // Text lets touches through by default. Switched on, the label covers the middle of Ok,
        // and a tap at kOnOk reaches the button only by climbing from the label to its parent.
        label.text->takesTouches = true;
        ok.button.emplace();
        // Ok clicks through a named binding and Other through a code callback, so the cases cover
        // both ways of reacting to a click.
        ok.button->bindings = {Binding{"Ok.Click", "Ok.Click", {}}};
        other.button.emplace();
        other.button->onClick.push_back([this](Element&) { ++otherClicks; });
        handlers.Register("Ok.Click",
                          [this](Element&, const std::vector<BindingArgument>&) { ++okClicks; });
        dispatcher.SetMapping(CanvasMapping({400, 640}, kPortraitReference));
    }
};

struct ClickCase {
    const char* what;
    std::vector<InputEvent> events;
    int okClicks;
    int otherClicks;
};

// Only the first finger down is primary, and the role is not handed on. In the case with three
// fingers, finger 1 lifts while finger 2 is still down, so finger 2's release on Ok does nothing;
// only finger 3, landing when no finger is left, clicks Other. In the repeated down case the
// second down is ignored, so the press still belongs to Ok and the release there clicks it.
const ClickCase kClicks[] = {
    {"tap", {Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchUp, kOnOk)}, 1, 0},
    {"small slide within the button",
     {Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchMove, kOnOkEdge),
      Touch(Kind::TouchUp, kOnOkEdge)},
     1,
     0},
    {"dragged off",
     {Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchMove, kOff), Touch(Kind::TouchUp, kOff)},
     0,
     0},
    {"dragged off and back",
     {Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchMove, kOff), Touch(Kind::TouchMove, kOnOk),
      Touch(Kind::TouchUp, kOnOk)},
     1,
     0},
    {"dragged onto another button",
     {Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchUp, kOnOther)},
     0,
     0},
    {"came from elsewhere", {Touch(Kind::TouchDown, kOff), Touch(Kind::TouchUp, kOnOk)}, 0, 0},
    {"second finger does not press",
     {Touch(Kind::TouchDown, kOff, 1), Touch(Kind::TouchDown, kOnOk, 2),
      Touch(Kind::TouchUp, kOnOk, 2), Touch(Kind::TouchUp, kOff, 1)},
     0,
     0},
    {"second finger does not spoil the first",
     {Touch(Kind::TouchDown, kOnOk, 1), Touch(Kind::TouchDown, kOnOther, 2),
      Touch(Kind::TouchUp, kOnOther, 2), Touch(Kind::TouchUp, kOnOk, 1)},
     1,
     0},
    {"no new primary while a finger stays down",
     {Touch(Kind::TouchDown, kOff, 1), Touch(Kind::TouchDown, kOnOk, 2),
      Touch(Kind::TouchUp, kOff, 1), Touch(Kind::TouchUp, kOnOk, 2),
      Touch(Kind::TouchDown, kOnOther, 3), Touch(Kind::TouchUp, kOnOther, 3)},
     0,
     1},
    {"repeated down of the same finger",
     {Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchDown, kOnOther), Touch(Kind::TouchUp, kOnOk)},
     1,
     0},
    {"up without a down", {Touch(Kind::TouchUp, kOnOk)}, 0, 0},
    {"two taps",
     {Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchUp, kOnOk),
      Touch(Kind::TouchDown, kOnOther, 5), Touch(Kind::TouchUp, kOnOther, 5)},
     1,
     1},
};

TEST(PointerDispatcherTest, ClicksOnlyWhenThePrimaryTouchStartsAndEndsOnTheButton) {
    for (const ClickCase& c : kClicks) {
        SCOPED_TRACE(c.what);
        Screen s;
        // The whole sequence goes in as one batch, so press and release must work within a single
        // call.
        s.dispatcher.Deliver(c.events);
        EXPECT_EQ(s.okClicks, c.okClicks);
        EXPECT_EQ(s.otherClicks, c.otherClicks);
        // Whatever the outcome, no button may stay drawn as pressed once the fingers are up.
        EXPECT_FALSE(s.ok.button->pressed);
    }
}

TEST(PointerDispatcherTest, PressedShowsWhileTheTouchIsOverTheButton) {
    Screen s;
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOk)});
    EXPECT_TRUE(s.ok.button->pressed);
    // The last hit is the topmost element itself, here the label, not the button found from it.
    EXPECT_EQ(s.dispatcher.LastHit(), &s.label);
    s.dispatcher.Deliver({Touch(Kind::TouchMove, kOff)});
    EXPECT_FALSE(s.ok.button->pressed);
    s.dispatcher.Deliver({Touch(Kind::TouchMove, kOnOk)});
    EXPECT_TRUE(s.ok.button->pressed);
    // No move to kOff comes before this up, so the position of the up event itself has to decide
    // that the touch ended off the button.
    s.dispatcher.Deliver({Touch(Kind::TouchUp, kOff)});
    EXPECT_FALSE(s.ok.button->pressed);
    EXPECT_EQ(s.dispatcher.LastHit(), nullptr);
    EXPECT_EQ(s.okClicks, 0);
}

TEST(PointerDispatcherTest, DisabledButtonsNeitherPressNorClick) {
    Screen s;
    s.ok.button->enabled = false;
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOk)});
    EXPECT_FALSE(s.ok.button->pressed);
    // Enabled again before the release, so it is the refused press that prevents the click, not
    // the state at the up.
    s.ok.button->enabled = true;
    s.dispatcher.Deliver({Touch(Kind::TouchUp, kOnOk)});
    EXPECT_EQ(s.okClicks, 0);

    // Disabled while held down.
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOk)});
    // The opposite order: the press was accepted, so the button has to be checked again on
    // release.
    s.ok.button->enabled = false;
    s.dispatcher.Deliver({Touch(Kind::TouchUp, kOnOk)});
    EXPECT_EQ(s.okClicks, 0);
    EXPECT_FALSE(s.ok.button->pressed);

    // Made untouchable while held down.
    s.ok.button->enabled = true;
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOk)});
    // Both have to go. If only the image stopped taking touches, the label would still be hit and
    // lead up to the button.
    s.ok.image->takesTouches = false;
    s.label.active = false;
    s.dispatcher.Deliver({Touch(Kind::TouchUp, kOnOk)});
    EXPECT_EQ(s.okClicks, 0);
}

TEST(PointerDispatcherTest, ButtonDestroyedWhileHeldIsForgotten) {
    Screen s;
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOk)});
    // Detach hands over ownership and reset destroys Ok together with its label. From here on s.ok
    // and s.label dangle, so the test reads only the counters and Other.
    s.ok.Detach().reset();
    s.dispatcher.Deliver({Touch(Kind::TouchMove, kOnOkEdge), Touch(Kind::TouchUp, kOnOk)});
    EXPECT_EQ(s.okClicks, 0);
    // The up above ended the held touch even though its button was gone, so the next down is
    // primary again.
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOther), Touch(Kind::TouchUp, kOnOther)});
    EXPECT_EQ(s.otherClicks, 1);
}

TEST(PointerDispatcherTest, CancelledTouchesClickNothingAndFreeThePrimary) {
    Screen s;
    // Finger 1 holds the press and finger 2 is down as well, so cancelling has to forget both.
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOk, 1), Touch(Kind::TouchDown, kOff, 2)});
    s.dispatcher.CancelTouches();
    EXPECT_FALSE(s.ok.button->pressed);
    // A late up of a cancelled finger must not complete the old press.
    s.dispatcher.Deliver({Touch(Kind::TouchUp, kOnOk, 1)});
    EXPECT_EQ(s.okClicks, 0);
    // Finger 2's up never came, yet the next finger is primary.
    s.dispatcher.Deliver({Touch(Kind::TouchDown, kOnOk, 3), Touch(Kind::TouchUp, kOnOk, 3)});
    EXPECT_EQ(s.okClicks, 1);
}

TEST(PointerDispatcherTest, MissingHandlersAreCollected) {
    Screen s;
    // Put in front of the working binding, so that the click counted below shows the missing one
    // did not stop it.
    s.ok.button->bindings.insert(s.ok.button->bindings.begin(),
                                 Binding{"Gone.Handler", "Gone.Handler", {}});
    // A key event in the same batch must neither disturb the tap nor count as a touch.
    const InputEvent key{Kind::KeyDown, 0, {}, Key::Back, InputSource::Script};
    s.dispatcher.Deliver({key, Touch(Kind::TouchDown, kOnOk), Touch(Kind::TouchUp, kOnOk)});
    EXPECT_EQ(s.okClicks, 1);
    EXPECT_EQ(s.dispatcher.MissingHandlers(), std::vector<std::string>{"Gone.Handler"});
    // Reading the list above left it in place; taking it returns the same names and empties it, so
    // the order of these checks matters.
    EXPECT_EQ(s.dispatcher.TakeMissingHandlers(), std::vector<std::string>{"Gone.Handler"});
    EXPECT_TRUE(s.dispatcher.MissingHandlers().empty());
}

}  // namespace
}  // namespace tp
