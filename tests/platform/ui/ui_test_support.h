// Small helpers the ui tests share: comparing points with a tolerance and
// building touchable elements in a line.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/element.h"

namespace tp::test {

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

// A child of `parent` with a touchable image, centred on `position` (in the
// parent's pivot space when the parent's anchors are centred).
inline Element& AddImage(Element& parent, std::string name, Vec2 position, Vec2 size) {
    Element& e = parent.AddChild(std::move(name));
    e.sizeDelta = size;
    e.anchoredPosition = position;
    e.image.emplace();
    return e;
}

}  // namespace tp::test
