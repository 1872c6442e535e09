// The layout pass: where horizontal and grid layouts put their shown children,
// whatever the children's anchors and pivots, and that parents are arranged
// before their children.
#include "platform/ui/layout.h"

#include <gtest/gtest.h>

#include "platform/ui/element.h"
#include "ui_test_support.h"

namespace tp {
namespace {

using test::ExpectNear;

// Lower-left corner of the child's rectangle in its parent's pivot space.
Vec2 LowerLeftInParent(const Element& child) {
    const Rect r = child.LocalRect();
    return child.LocalPosition() + Vec2{r.x, r.y};
}

Element& AddSized(Element& parent, Vec2 size, Vec2 pivot) {
    Element& e = parent.AddChild("child");
    e.sizeDelta = size;
    e.pivot = pivot;
    e.anchoredPosition = {999, -999};  // wherever it was before
    return e;
}

TEST(LayoutTest, HorizontalCentresTheRowAndEachChild) {
    Element root("row");
    root.sizeDelta = {400, 100};
    root.horizontal = HorizontalLayout{10, Padding{40, 0, 0, 20}};
    // The padded rectangle spans x -160..200, y -30..50: centre (20, 10).
    Element& a = AddSized(root, {50, 20}, {0.5f, 0.5f});
    a.scale = {2, 2};  // the row goes by sizes, not scales
    Element& hidden = AddSized(root, {500, 500}, {0.5f, 0.5f});
    hidden.active = false;
    Element& b = AddSized(root, {100, 40}, {0, 0});
    b.anchorMin = b.anchorMax = {0, 0};
    Element& c = AddSized(root, {30, 10}, {1, 1});

    ApplyLayouts(root);
    // 50 + 10 + 100 + 10 + 30 = 200 wide, from x = 20 - 100.
    ExpectNear(LowerLeftInParent(a), {-80, 0});
    ExpectNear(LowerLeftInParent(b), {-20, -10});
    ExpectNear(LowerLeftInParent(c), {90, 5});
    ExpectNear(hidden.anchoredPosition, {999, -999});
    ExpectNear(b.Size(), {100, 40});
}

struct GridCase {
    const char* what;
    int columns;
    Vec2 parentSize;
    int expectedColumns;
};

const GridCase kGrids[] = {
    {"as many as fit", 0, {330, 400}, 3},
    {"four exactly, spacing only between cells", 0, {440, 400}, 4},
    {"one short of four", 0, {439, 400}, 3},
    {"fixed column count", 2, {330, 400}, 2},
    {"too narrow for one still gives one", 0, {50, 400}, 1},
};

TEST(LayoutTest, GridFillsRowsFromTheTopLeftWithCellSizedChildren) {
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.what);
        Element root("grid");
        root.sizeDelta = c.parentSize;
        root.pivot = {0, 1};  // origin at its top-left corner
        root.grid = GridLayout{{100, 50}, {10, 5}, Padding{10, 0, 20, 0}, c.columns};
        std::vector<Element*> cells;
        for (int i = 0; i < 6; ++i) {
            Element& e = AddSized(root, {7, 7}, {0.5f, 0.5f});
            if (i % 2) {  // stretched children are sized all the same
                e.anchorMin = {0, 0};
                e.anchorMax = {1, 1};
                e.pivot = {1, 0};
            }
            cells.push_back(&e);
        }
        cells[1]->active = false;
        cells.erase(cells.begin() + 1);

        ApplyLayouts(root);
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const int column = static_cast<int>(i) % c.expectedColumns;
            const int row = static_cast<int>(i) / c.expectedColumns;
            ExpectNear(cells[i]->Size(), {100, 50});
            ExpectNear(LowerLeftInParent(*cells[i]),
                       {10.0f + 110 * column, -20.0f - 55 * row - 50});
        }
    }
}

TEST(LayoutTest, ParentsAreArrangedBeforeTheirChildren) {
    Element root("grid");
    root.sizeDelta = {400, 400};
    root.grid = GridLayout{{100, 60}, {0, 0}, Padding{}, 0};
    Element& cell = AddSized(root, {300, 300}, {0, 0});
    cell.horizontal = HorizontalLayout{};
    Element& content = AddSized(cell, {20, 20}, {0.5f, 0.5f});
    content.anchorMin = content.anchorMax = {0, 0};  // stays put when the cell resizes

    ApplyLayouts(root);
    // Centred in the cell's new width, not its old one.
    ExpectNear(LowerLeftInParent(content), {40, 20});

    // A hidden layout leaves its children alone.
    cell.active = false;
    content.anchoredPosition = {1, 1};
    ApplyLayouts(root);
    ExpectNear(content.anchoredPosition, {1, 1});
}

}  // namespace
}  // namespace tp
