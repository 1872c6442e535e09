// The easing curves against values worked out by hand from their formulas.
#include "platform/anim/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tp {
namespace {

// Evaluate is checked in two ways: a table gives a curve, a time and the value expected there
// within 1e-5, and a loop over the enum checks exact ends and clamping. The name in a row only
// labels a failure. The loop counts from Default to OutBack, so a curve with a value outside that
// range would go unchecked.
struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float expected;
};

TEST(Easing, KnownValues) {
    // InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875, the mirror of 0.125 at 0.25.
    const EaseCase cases[] = {
        {"Linear", Ease::Linear, 0.3f, 0.3f},
        {"InQuad", Ease::InQuad, 0.5f, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
        {"Default is OutQuad", Ease::Default, 0.5f, 0.75f},
        {"InOutQuad first half", Ease::InOutQuad, 0.25f, 0.125f},
        {"InOutQuad second half", Ease::InOutQuad, 0.75f, 0.875f},
        {"InCubic", Ease::InCubic, 0.5f, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
        {"InOutCubic first half", Ease::InOutCubic, 0.25f, 0.0625f},
        {"InOutCubic second half", Ease::InOutCubic, 0.75f, 0.9375f},
        {"InSine", Ease::InSine, 0.5f, 0.29289322f},
        {"OutSine", Ease::OutSine, 0.5f, 0.70710678f},
        {"InOutSine", Ease::InOutSine, 0.25f, 0.14644661f},
        {"OutBack overshoots", Ease::OutBack, 0.5f, 1.0876975f},
        {"OutBack early", Ease::OutBack, 0.2f, 0.7058022f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << c.name;
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndClamps) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = static_cast<int>(Ease::Default); i <= static_cast<int>(Ease::OutBack); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0), 0) << i;
        EXPECT_EQ(Evaluate(ease, 1), 1) << i;
        EXPECT_EQ(Evaluate(ease, -2), 0) << i;
        EXPECT_EQ(Evaluate(ease, 3), 1) << i;
        // NaN compares false with every number, so a clamp made of plain comparisons can let it
        // through.
        EXPECT_EQ(Evaluate(ease, nan), 0) << i;
    }
}

}  // namespace
}  // namespace tp
