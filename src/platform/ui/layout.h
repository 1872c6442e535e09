// The layout pass: grid and horizontal layout groups place their shown children,
// once a frame, after everything else has moved.
#pragma once

namespace tp {

class Element;

// Every shown element of the subtree with a grid or horizontal layout arranges
// its shown children in sibling order. Parents go before their children, so a
// grid may size a child that lays out children of its own.
//
// Horizontal: the children side by side from left to right, `spacing` apart, by
// their sizes (not their scales), the row centred in the padded rectangle and
// each child centred vertically in it.
// Grid: each child sized to the cell, the cells filled row by row from the top
// left of the padded rectangle, `columns` to a row (when 0, as many as fit, and
// at least one).
// A child is placed by its rectangle, whatever its pivot.
void ApplyLayouts(Element& root);

}  // namespace tp
