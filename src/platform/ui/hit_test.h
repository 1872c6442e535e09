// Which element a touch lands on: the topmost one that takes touches at a point
// of world space, and the button that owns it.
#pragma once

#include "platform/geometry.h"

namespace tp {

class Element;

// The element drawn last (children over their parent, later siblings over
// earlier ones) among those under `worldPoint` that take touches: shown, with an
// image or text that takes touches, and not inside an opacity group that takes
// none. Transparency does not matter: a transparent image still catches touches.
// nullptr when nothing takes the touch.
Element* HitTest(Element& root, Vec2 worldPoint);

// `hit` itself or its nearest ancestor with a button; nullptr when none has one.
Element* ButtonOf(Element* hit);

}  // namespace tp
