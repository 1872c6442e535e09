// The element tree: how anchors, pivots and size deltas place a rectangle in its
// parent, how rotation, scale and mirroring compose down the tree, and the
// hierarchy operations screens are built with.
#include "platform/ui/element.h"

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace tp {
namespace {

using test::ExpectNear;

// A child placed in a 400 x 200 root; the root's pivot varies too, since the
// anchor reference is taken from the parent's lower-left corner.
struct PlacementCase {
    const char* what;
    Vec2 parentPivot;
    // The size is the parent's size times the distance between the anchors, plus sizeDelta. With
    // anchors 0 and 1 and a delta of -20, the width is 400 - 20 = 380.
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec2 size;           // expected
    // The reference point lies between the anchors at the fraction given by the child's pivot.
    // With anchors 0.25 and 0.75 and pivot x 1 it is 0.75 * 400 = 300 from the left edge, or 100
    // from the centre of the parent.
    Vec2 localPosition;  // expected, from the parent's pivot
};

// In the second row the parent's lower-left corner is (-200, -100) from its pivot, so an offset of
// (10, 20) gives (-190, -80). With the parent's pivot at its lower right that corner is (-400, 0),
// and the middle of the parent becomes (-200, 100).
const PlacementCase kPlacements[] = {
    {"centred point",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {10, 20},
     {100, 50},
     {10, 20}},
    {"lower-left point and pivot",
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {10, 20},
     {100, 50},
     {-190, -80}},
    {"stretched both ways, inset",
     {0.5f, 0.5f},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -40},
     {0, 0},
     {380, 160},
     {0, 0}},
    {"top strip, top-left pivot",
     {0.5f, 0.5f},
     {0, 1},
     {1, 1},
     {0, 1},
     {0, 30},
     {5, -5},
     {400, 30},
     {-195, 95}},
    {"partial stretch, lower-right pivot",
     {0.5f, 0.5f},
     {0.25f, 0},
     {0.75f, 1},
     {1, 0},
     {0, 0},
     {0, 0},
     {200, 200},
     {100, -100}},
    {"parent pivot at its lower right",
     {1, 0},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, 10},
     {0, 0},
     {10, 10},
     {-200, 100}},
    {"parent pivot lower left, child top-right",
     {0, 0},
     {1, 1},
     {1, 1},
     {1, 1},
     {10, 10},
     {-5, 0},
     {10, 10},
     {395, 200}},
};

TEST(ElementTest, AnchorsPivotsAndSizeDeltaPlaceTheRectangle) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.what);
        Element root("root");
        root.sizeDelta = {400, 200};
        root.pivot = c.parentPivot;
        Element& e = root.AddChild("e");
        e.anchorMin = c.anchorMin;
        e.anchorMax = c.anchorMax;
        e.pivot = c.pivot;
        e.sizeDelta = c.sizeDelta;
        e.anchoredPosition = c.anchoredPosition;

        ExpectNear(e.Size(), c.size);
        ExpectNear(e.LocalPosition(), c.localPosition);
        const Rect local = e.LocalRect();
        // The local rectangle has its origin at the pivot, so its lower-left corner is minus the
        // pivot's share of the size.
        ExpectNear({local.x, local.y}, {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y});
        // An unmoved root is world space itself.
        const auto corners = e.WorldCorners();
        ExpectNear(corners[0], c.localPosition + Vec2{local.x, local.y});
        ExpectNear(corners[2], c.localPosition + Vec2{local.x + local.w, local.y + local.h});

        // Setters work through the anchors, whatever they are.
        e.SetLocalPosition({7, 9});
        ExpectNear(e.LocalPosition(), {7, 9});
        // Moving an element changes anchoredPosition by the same distance and leaves the anchors
        // alone. In the lower-left case x goes from 10 to 10 + 7 + 190 = 207.
        ExpectNear(e.anchoredPosition, c.anchoredPosition + Vec2{7, 9} - c.localPosition);
        e.SetSize({60, 70});
        ExpectNear(e.Size(), {60, 70});
        // Only the width may change, so the 70 from the call before has to remain.
        e.SetWidth(33);
        ExpectNear(e.Size(), {33, 70});
    }
}

TEST(ElementTest, RootIsPlacedByItsOwnFields) {
    Element root("root");
    root.anchorMin = {0, 0};
    root.anchorMax = {1, 1};  // no parent to stretch over
    root.sizeDelta = {800, 1280};
    root.anchoredPosition = {3, 4};
    // Without a parent the anchors add nothing, so the size is sizeDelta and the position is
    // anchoredPosition.
    ExpectNear(root.Size(), {800, 1280});
    ExpectNear(root.LocalPosition(), {3, 4});
    ExpectNear(root.WorldPosition(), {3, 4});
}

// A parent at (100, 0) turned a quarter and stretched (2 wide, 3 high, before
// the turn); its child 10 to the right.
struct NestedTree {
    // The order of these members matters: each reference is bound by calling AddChild on the
    // member above it. The constructor body then sets the fields.
    Element root{"root"};
    Element& parent = root.AddChild("parent");
    Element& child = parent.AddChild("child");
    NestedTree() {
        root.sizeDelta = {1000, 1000};
        parent.anchoredPosition = {100, 0};
        parent.rotation = 90;
        parent.scale = {2, 3};
        child.anchoredPosition = {10, 0};
        child.sizeDelta = {20, 10};
    }
};

TEST(ElementTest, RotationAndScaleComposeDownTheTree) {
    NestedTree t;
    // Scale comes first, then the turn, then the parent's position: (10, 0) becomes (20, 0), a
    // quarter turn anticlockwise makes it (0, 20), and adding (100, 0) gives (100, 20).
    ExpectNear(t.child.WorldPosition(), {100, 20});
    const auto corners = t.child.WorldCorners();
    // The names of the corners belong to the element's own frame, so after the turn the lower-left
    // one is at the lower right in the world. It starts at (0, -5) in the parent, scales to (0,
    // -15) and turns to (15, 0), then moves by 100.
    ExpectNear(corners[0], {115, 0});   // lower left
    ExpectNear(corners[1], {85, 0});    // upper left
    ExpectNear(corners[2], {85, 40});   // upper right
    ExpectNear(corners[3], {115, 40});  // lower right
    // The upright box around the four corners: x runs from 85 to 115 and y from 0 to 40.
    const Rect bounds = t.child.WorldBounds();
    ExpectNear({bounds.x, bounds.y}, {85, 0});
    ExpectNear({bounds.w, bounds.h}, {30, 40});
    EXPECT_TRUE(t.child.ContainsWorldPoint({95, 35}));
    EXPECT_FALSE(t.child.ContainsWorldPoint({80, 20}));
}

TEST(ElementTest, TurnAboutTheVerticalAxisMirrorsAndNarrows) {
    Element root("root");
    root.sizeDelta = {1000, 1000};
    Element& e = root.AddChild("e");
    e.pivot = {0, 0.5f};
    e.sizeDelta = {100, 20};
    e.rotationY = 180;
    // Reaches to the left of its pivot now.
    ExpectNear(e.WorldCorners()[2], {-100, 10});
    EXPECT_TRUE(e.ContainsWorldPoint({-50, 0}));
    EXPECT_FALSE(e.ContainsWorldPoint({50, 0}));
    e.rotationY = 60;
    // The width shrinks with the cosine of the angle: 100 * cos 60 = 50. The height isn't touched,
    // and the upper edge stays at half of 20.
    ExpectNear(e.WorldCorners()[2], {50, 10});

    // A mirrored parent mirrors its children's positions.
    Element& parent = root.AddChild("parent");
    parent.anchoredPosition = {200, 0};
    parent.rotationY = 180;
    Element& child = parent.AddChild("child");
    child.anchoredPosition = {30, 5};
    // The mirror turns the child's x offset of 30 into -30, so it stands at 200 - 30 = 170, while
    // y keeps its 5.
    ExpectNear(child.WorldPosition(), {170, 5});
}

TEST(ElementTest, WorldPositionRoundTripsThroughTurnedScaledAndMirroredParents) {
    NestedTree t;
    // The tree gets uneven scales, a mirror, shifted pivots and a stretched child at once, so that
    // a step missed or taken in the wrong order when undoing the parents' transforms would show.
    t.root.anchoredPosition = {-15, 25};
    t.root.scale = {1.5f, 0.5f};
    t.parent.rotationY = 180;
    t.parent.pivot = {0.2f, 0.9f};
    t.child.anchorMin = {0, 0};
    t.child.anchorMax = {1, 0.5f};
    t.child.pivot = {0, 1};
    for (const Vec2 target : {Vec2{-37, 55}, Vec2{0, 0}, Vec2{400, -300}}) {
        // The setter has to turn a world point back into the parent's frame, which works because
        // no scale here is zero. Several targets in a row show that the result doesn't depend on
        // where the child was before.
        t.child.SetWorldPosition(target);
        ExpectNear(t.child.WorldPosition(), target);
    }
    // A root has no parent transform to undo, so it takes the other path through the setter.
    t.root.SetWorldPosition({5, 6});
    ExpectNear(t.root.WorldPosition(), {5, 6});
}

TEST(ElementTest, InstantiateMakesAnIndependentDeepCopy) {
    Element root("root");
    Element& templ = root.AddChild("card");
    templ.anchoredPosition = {4, 5};
    templ.rotationY = 180;
    templ.button.emplace();
    templ.data = R"({"k":1})";
    Element& face = templ.AddChild("face");
    face.image.emplace();
    face.image->sprite = "ace";

    Element& copy = root.Instantiate(templ);
    // The copy goes behind the existing children of the element it's made under, so it has index 1
    // after the template.
    EXPECT_EQ(root.Child(1), &copy);
    EXPECT_EQ(copy.name, "card");
    ExpectNear(copy.anchoredPosition, {4, 5});
    EXPECT_EQ(copy.rotationY, 180);
    EXPECT_TRUE(copy.button.has_value());
    EXPECT_EQ(copy.data, templ.data);
    ASSERT_EQ(copy.ChildCount(), 1);
    Element& copiedFace = *copy.Child(0);
    EXPECT_EQ(copiedFace.Parent(), &copy);
    // Changing the copy's image must leave the template's alone, so the component has to be copied
    // as a value and not shared.
    copiedFace.image->sprite = "king";
    EXPECT_EQ(face.image->sprite, "ace");

    // Instantiating an element into itself copies it once.
    templ.Instantiate(templ);
    ASSERT_EQ(templ.ChildCount(), 2);
    // The copy holds the one child templ had before the call and no copy of itself, so attaching
    // it mustn't feed back into the copying.
    EXPECT_EQ(templ.Child(1)->ChildCount(), 1);
}

TEST(ElementTest, FindSearchesDepthFirstAndFollowsPaths) {
    Element root("Canvas");
    Element& a = root.AddChild("A");
    Element& aX = a.AddChild("X");
    Element& b = root.AddChild("B");
    Element& bX = b.AddChild("X");
    root.AddChild("Row");
    Element& secondRow = root.AddChild("Row");
    Element& cell = secondRow.AddChild("Cell");

    // Both A and B have an X. The search goes down through A before it reaches B, so A's X wins.
    EXPECT_EQ(root.Find("X"), &aX);
    EXPECT_EQ(root.Find("B/X"), &bX);
    EXPECT_EQ(b.Find("X"), &bX);
    EXPECT_EQ(root.Find("Row/Cell"), &cell);  // the first Row has no Cell
    EXPECT_EQ(root.Find("Canvas"), nullptr);  // not itself
    // The parts of a path must be parent and child in that order. X and B both exist, but no X has
    // a B under it.
    EXPECT_EQ(root.Find("X/B"), nullptr);
    EXPECT_EQ(root.Find("Missing"), nullptr);
    // A path starts with the root's own name, although Find on the root doesn't match that name.
    EXPECT_EQ(bX.Path(), "Canvas/B/X");
    EXPECT_EQ(root.Path(), "Canvas");
}

TEST(ElementTest, SiblingOrderAndDetach) {
    Element root("root");
    Element& a = root.AddChild("a");
    Element& b = root.AddChild("b");
    Element& c = root.AddChild("c");
    auto names = [&] {
        std::string s;
        for (const auto& child : root.Children()) s += child->name;
        return s;
    };
    a.SetAsLastSibling();
    EXPECT_EQ(names(), "bca");
    // An index below zero is taken as the first place.
    a.SetSiblingIndex(-5);
    EXPECT_EQ(names(), "abc");
    // The index is the place the element has when the move is done: "abc" with a at 1 becomes
    // "bac".
    a.SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    c.SetAsFirstSibling();
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(b.SiblingIndex(), 1);

    // The caller now owns the element. It keeps its address, so the reference b stays valid as
    // long as this pointer, or a later parent, holds it.
    std::unique_ptr<Element> detached = b.Detach();
    EXPECT_EQ(detached.get(), &b);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(names(), "ca");
    // A root has no parent holding it, so there is no ownership to hand over and the result is
    // null.
    EXPECT_EQ(root.Detach(), nullptr);
    // Two children are left, so index 2 is past the end and gives null.
    EXPECT_EQ(root.Child(2), nullptr);
    c.AddChild(std::move(detached));
    EXPECT_EQ(b.Parent(), &c);
}

TEST(ElementTest, VisibilityAndOpacityFollowTheAncestors) {
    Element root("root");
    Element& panel = root.AddChild("panel");
    Element& inner = panel.AddChild("inner");
    Element& leaf = inner.AddChild("leaf");
    root.group = OpacityGroup{0.5f, true};
    inner.group = OpacityGroup{0.4f, true};
    leaf.group = OpacityGroup{0.5f, true};
    // The alphas of the element and its ancestors multiply: 0.5 * 0.4 * 0.5 = 0.1. The panel has
    // no group and leaves the product as it is, which is why it shows the root's 0.5 below.
    EXPECT_FLOAT_EQ(leaf.EffectiveAlpha(), 0.1f);
    EXPECT_FLOAT_EQ(panel.EffectiveAlpha(), 0.5f);

    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // Switching off the panel hides what is under it without touching the leaf's own flag, and the
    // root above isn't affected.
    panel.active = false;
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveInHierarchy());
}

}  // namespace
}  // namespace tp
