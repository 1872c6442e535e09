// Hit testing: the topmost touchable element under a point wins, opacity groups
// that take no touches shut off their subtree, and turned or mirrored elements
// are hit where they are drawn.
#include "platform/ui/hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/element.h"
#include "ui_test_support.h"

namespace tp {
namespace {

using test::AddImage;

// An 800 x 800 table with a background, two overlapping cards (the right one
// drawn last), a pip on the left card, a label, a thin bar turned upright, a
// square turned into a diamond and a mirrored flag.
struct Table {
    // Declaration order matters twice here. Each reference is bound by adding a child to an
    // element declared above it, and the order of adding is the sibling order, so right is drawn
    // over left.
    Element root{"root"};
    Element& background = AddImage(root, "background", {0, 0}, {800, 800});
    Element& panel = root.AddChild("panel");
    Element& left = AddImage(panel, "left", {-50, 0}, {200, 200});
    Element& pip = AddImage(left, "pip", {0, 0}, {20, 20});
    Element& right = AddImage(panel, "right", {50, 0}, {200, 200});
    Element& label = root.AddChild("label");
    Element& bar = AddImage(root, "bar", {300, 0}, {200, 20});
    Element& diamond = AddImage(root, "diamond", {250, 250}, {100, 100});
    Element& flag = AddImage(root, "flag", {-300, -300}, {100, 20});
    Table() {
        root.sizeDelta = {800, 800};
        panel.sizeDelta = {800, 800};
        label.anchoredPosition = {0, 300};
        label.sizeDelta = {200, 50};
        label.text.emplace();
        // Upright, the bar covers x 290..310 and y -100..100. So (300, 80) hits it, while (380,
        // 0), inside the unturned rectangle, does not.
        bar.rotation = 90;
        // Half the diagonal is 50 * 1.414, about 70.7, so the right tip is near x 320.7 and (315,
        // 250) is inside. At (310, 310) the offsets add up to 60 + 60 = 120, more than 70.7, so
        // the point is outside although the bounding box holds it.
        diamond.rotation = 45;
        // The pivot is the middle of the left edge, at x -300. Unmirrored the flag would cover x
        // -300..-200; turned half way round the vertical axis it covers -400..-300.
        flag.pivot = {0, 0.5f};
        flag.rotationY = 180;
    }
};

// Turns a miss into text, so that a case can expect "nothing" and a failure prints names instead
// of pointers.
std::string NameOf(const Element* e) {
    return e ? e->name : "nothing";
}

struct HitCase {
    const char* what;
    // Applied to a fresh table before the hit test; left empty when the case needs the table as
    // built.
    std::function<void(Table&)> change;
    Vec2 point;
    const char* expected;
};

// The left card covers x -150..50 and the right one -50..150, both y -100..100. So (0, 0) lies on
// both cards and (-120, 0) on the left one only. The pip is centred at (-50, 0), on the right
// card's edge, which is why its case first brings the left card to the front.
const HitCase kHits[] = {
    {"later sibling is on top", {}, {0, 0}, "right"},
    {"first sibling where it is alone", {}, {-120, 0}, "left"},
    {"reordered siblings", [](Table& t) { t.left.SetAsLastSibling(); }, {0, 0}, "left"},
    {"child over its parent", [](Table& t) { t.left.SetAsLastSibling(); }, {-50, 0}, "pip"},
    {"background elsewhere", {}, {0, -200}, "background"},
    {"outside everything", {}, {500, 0}, "nothing"},
    {"group taking no touches on the element",
     [](Table& t) {
         t.left.group = OpacityGroup{1, false};
     },
     {-120, 0},
     "background"},
    {"group taking no touches on an ancestor",
     [](Table& t) {
         // Neither card has a group of its own; the one on their parent shuts both off, and the
         // touch falls through to the background.
         t.panel.group = OpacityGroup{1, false};
     },
     {0, 0},
     "background"},
    {"group of the background leaves the cards touchable",
     [](Table& t) {
         // The cards hang under the panel, a sibling of the background, so this group does not
         // reach them.
         t.background.group = OpacityGroup{1, false};
     },
     {0, 0},
     "right"},
    {"fully transparent group still takes touches",
     [](Table& t) {
         t.right.group = OpacityGroup{0, true};
     },
     {0, 0},
     "right"},
    {"transparent image still takes touches",
     [](Table& t) { t.right.image->color.a = 0; },
     {0, 0},
     "right"},
    {"image that takes no touches lets it through",
     [](Table& t) { t.right.image->takesTouches = false; },
     {0, 0},
     "left"},
    {"hidden element", [](Table& t) { t.right.active = false; }, {0, 0}, "left"},
    {"hidden ancestor", [](Table& t) { t.panel.active = false; }, {0, 0}, "background"},
    {"text takes no touches by default", {}, {0, 300}, "background"},
    {"text that takes touches",
     [](Table& t) { t.label.text->takesTouches = true; },
     {0, 300},
     "label"},
    {"turned bar along its length", {}, {300, 80}, "bar"},
    {"turned bar off its narrow side", {}, {380, 0}, "background"},
    {"diamond near its tip", {}, {315, 250}, "diamond"},
    {"diamond's bounding box is not the diamond", {}, {310, 310}, "background"},
    {"mirrored flag on its left", {}, {-350, -300}, "flag"},
    {"mirrored flag not on its right", {}, {-250, -300}, "background"},
    {"scaled to nothing",
     [](Table& t) {
         // A zero scale on one axis leaves no area to hit, and the transform has no inverse to
         // bring the point back into the element.
         t.right.scale = {0, 1};
     },
     {0, 0},
     "left"},
    {"scaled up past its rectangle",
     [](Table& t) {
         // Doubled about its centre at x 50, the card reaches from -150 to 250, so 240 hits it.
         // Unscaled it ends at 150.
         t.right.scale = {2, 2};
     },
     {240, 0},
     "right"},
};

TEST(HitTestTest, FindsTheTopmostElementThatTakesTouches) {
    for (const HitCase& c : kHits) {
        SCOPED_TRACE(c.what);
        Table t;
        // Calling an empty std::function would throw, hence the test before the call.
        if (c.change) c.change(t);
        EXPECT_EQ(NameOf(HitTest(t.root, c.point)), c.expected);
    }
}

TEST(HitTestTest, SubtreeRootHonoursItsAncestors) {
    Table t;
    // The panel has no image or text to take the touch itself, and no card reaches down to y -200.
    EXPECT_EQ(HitTest(t.panel, {0, -200}), nullptr);  // the background is not in it
    // The point stays in the space of the whole tree, not of the panel: once the root has moved by
    // 1000, the cards are found around x 1000.
    t.root.anchoredPosition = {1000, 0};
    EXPECT_EQ(NameOf(HitTest(t.panel, {1000, 0})), "right");
    t.root.group = OpacityGroup{1, false};
    EXPECT_EQ(HitTest(t.panel, {1000, 0}), nullptr);
    // Removed again so that the last check fails to hit because of the inactive root alone.
    t.root.group.reset();
    t.root.active = false;
    EXPECT_EQ(HitTest(t.panel, {1000, 0}), nullptr);
}

// The search starts at the element itself and goes up through its parents. A button on the left
// card therefore hides the panel's button from the pip, and null in gives null out.
TEST(HitTestTest, ButtonOfClimbsToTheNearestButton) {
    Table t;
    EXPECT_EQ(ButtonOf(&t.pip), nullptr);
    EXPECT_EQ(ButtonOf(nullptr), nullptr);
    t.panel.button.emplace();
    EXPECT_EQ(ButtonOf(&t.pip), &t.panel);
    t.left.button.emplace();
    EXPECT_EQ(ButtonOf(&t.pip), &t.left);
    EXPECT_EQ(ButtonOf(&t.left), &t.left);
}

}  // namespace
}  // namespace tp
