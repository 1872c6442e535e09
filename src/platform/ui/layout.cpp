// Grid and horizontal layout groups. Both work in the parent's own space (pivot
// at the origin) and move a child by its local position, so that anchors and
// pivots of the children do not matter.
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/element.h"

namespace tp {

namespace {

struct Bounds {
    float left, right, bottom, top;
};

Bounds PaddedBounds(const Element& e, const Padding& padding) {
    const Rect r = e.LocalRect();
    return {r.x + padding.left, r.x + r.w - padding.right, r.y + padding.bottom,
            r.y + r.h - padding.top};
}

std::vector<Element*> ShownChildren(const Element& e) {
    std::vector<Element*> shown;
    for (const auto& child : e.Children())
        if (child->active) shown.push_back(child.get());
    return shown;
}

// Moves `child` so that the lower-left corner of its rectangle is at `corner`.
void PlaceLowerLeft(Element& child, Vec2 corner) {
    const Vec2 size = child.Size();
    child.SetLocalPosition({corner.x + child.pivot.x * size.x, corner.y + child.pivot.y * size.y});
}

void ArrangeRow(Element& e, const HorizontalLayout& layout) {
    const std::vector<Element*> children = ShownChildren(e);
    if (children.empty()) return;
    float rowWidth = layout.spacing * static_cast<float>(children.size() - 1);
    for (const Element* child : children) rowWidth += child->Size().x;
    const Bounds b = PaddedBounds(e, layout.padding);
    const float middle = (b.bottom + b.top) / 2;
    float x = (b.left + b.right) / 2 - rowWidth / 2;
    for (Element* child : children) {
        const Vec2 size = child->Size();
        PlaceLowerLeft(*child, {x, middle - size.y / 2});
        x += size.x + layout.spacing;
    }
}

int GridColumns(const GridLayout& layout, float width, int count) {
    if (layout.columns > 0) return layout.columns;
    const float step = layout.cellSize.x + layout.spacing.x;
    // Cells of no width all fit in one row; the fit is counted in floats, so
    // that no huge or odd figure reaches the integer.
    const float fit =
        step > 0 ? std::floor((width + layout.spacing.x) / step) : static_cast<float>(count);
    if (!(fit >= 1)) return 1;
    return static_cast<int>(std::min(fit, static_cast<float>(std::max(count, 1))));
}

void ArrangeGrid(Element& e, const GridLayout& layout) {
    const std::vector<Element*> children = ShownChildren(e);
    const Bounds b = PaddedBounds(e, layout.padding);
    const int columns = GridColumns(layout, b.right - b.left, static_cast<int>(children.size()));
    int column = 0, row = 0;
    for (Element* child : children) {
        child->SetSize(layout.cellSize);
        const float left =
            b.left + static_cast<float>(column) * (layout.cellSize.x + layout.spacing.x);
        const float top = b.top - static_cast<float>(row) * (layout.cellSize.y + layout.spacing.y);
        PlaceLowerLeft(*child, {left, top - layout.cellSize.y});
        if (++column == columns) {
            column = 0;
            ++row;
        }
    }
}

}  // namespace

void ApplyLayouts(Element& root) {
    if (!root.active) return;
    if (root.grid) ArrangeGrid(root, *root.grid);
    if (root.horizontal) ArrangeRow(root, *root.horizontal);
    for (const auto& child : root.Children()) ApplyLayouts(*child);
}

}  // namespace tp
