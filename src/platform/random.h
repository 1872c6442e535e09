// The game's random numbers: one seedable generator, the same sequence for the
// same seed on every platform (the deal of a seed is a fixture for tests).
#pragma once

#include <cstdint>

namespace tp {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // A uniform integer in [low, high); low when the range is empty.
    int Range(int low, int high);
    std::uint32_t Next();

private:
    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 0;
};

}  // namespace tp
