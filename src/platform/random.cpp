// PCG32 (the XSH-RR output of a 64-bit linear congruential state): small,
// fast, and the same sequence for a seed on every compiler and platform.
#include "platform/random.h"

namespace tp {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// The stream the generator's reference demonstration uses, so that our output
// can be checked against its published numbers.
constexpr std::uint64_t kStream = 54;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    m_state = 0;
    m_increment = (kStream << 1u) | 1u;
    Next();
    m_state += seed;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + m_increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

// Lemire's multiply-and-shift: the high half of a 64-bit product picks the
// number, and the few low halves that would favour some numbers are drawn
// again, so every number in the range is equally likely.
int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low);
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * span;
    auto lowHalf = static_cast<std::uint32_t>(product);
    if (lowHalf < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (lowHalf < threshold) {
            product = static_cast<std::uint64_t>(Next()) * span;
            lowHalf = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(low) +
                            static_cast<std::int64_t>(product >> 32u));
}

}  // namespace tp
