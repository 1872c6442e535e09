// The generator's sequence for a seed, and the bounds and evenness of Range.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace tp {
namespace {

// Draws numbers from seeded generators and compares them with a known sequence, with one another
// and with the bounds of Range. The seeds are fixed, so each run sees the same numbers and even
// the evenness test can't fail by chance.
TEST(Random, MatchesTheReferenceSequence) {
    // The published output of the generator's reference for seed 42, stream 54.
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                      0x83d2f293, 0xbfa4784b, 0xcbed606e};
    Random random(42);
    for (std::uint32_t number : expected) EXPECT_EQ(random.Next(), number);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random first(7);
    Random second(99);
    second.Seed(7);
    Random other(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t number = first.Next();
        EXPECT_EQ(second.Next(), number);
        // Once one number has differed, the short circuit stops drawing from the third generator.
        // A single difference is enough.
        differs = differs || other.Next() != number;
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangeStaysInBoundsAndAnEmptyRangeGivesLow) {
    struct Case {
        int low, high;
    };
    // From INT_MIN to INT_MAX the width is 4294967295, which overflows an int but fits in 32
    // unsigned bits. High is excluded, so {-10, -9} can give only -10.
    const Case cases[] = {
        {0, 1}, {0, 6}, {-3, 3}, {-10, -9}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {0, 52}};
    Random random(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.low << ", " << c.high << ")");
        for (int i = 0; i < 1000; ++i) {
            const int number = random.Range(c.low, c.high);
            EXPECT_GE(number, c.low);
            EXPECT_LT(number, c.high);
        }
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
}

TEST(Random, RangeIsRoughlyEven) {
    constexpr int kSides = 6;
    constexpr int kDraws = 60000;
    std::array<int, kSides> counts{};
    Random random(2024);
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, kSides))];
    for (int count : counts) {
        // Each side is expected 60000 / 6 = 10000 times and must stay strictly between 9500 and
        // 10500.
        EXPECT_GT(count, kDraws / kSides * 95 / 100);
        EXPECT_LT(count, kDraws / kSides * 105 / 100);
    }
}

}  // namespace
}  // namespace tp
