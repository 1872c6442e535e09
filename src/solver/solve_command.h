// The solver on the command line: one position in as JSON, its verdict and a
// winning line out as JSON.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "deal/layout.h"

namespace tp {

inline constexpr std::uint64_t kSolveCommandNodeBudget = 50'000'000;

// Reads {"tableau":[{"value":v,"removed":b},...],"stock":[...],"waste":[...]}
// (stock entry 0 is the next card drawn, the waste's last entry its top) and
// writes {"result":"winnable"|"not winnable"|"undecided","line":["draw",12,...]}.
// Returns 0, or 2 with the reason on err when the input is not such a position.
int RunSolveCommand(const TableauLayout& layout, std::istream& in, std::ostream& out,
                    std::ostream& err);

// The same on the standard layout.
int RunSolveCommand(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tp
