// What every fuzz target asks of its input: a property that must hold (a
// failure stops the run where the fuzzer sees it), and numbers taken from the
// input's bytes.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tp::fuzz {

inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Four bytes of the input at `at` as a number, 0 past its end.
inline int NumberAt(std::string_view text, std::size_t at) {
    int value = 0;
    if (text.size() >= at + sizeof value) std::memcpy(&value, text.data() + at, sizeof value);
    return value;
}

}  // namespace tp::fuzz
