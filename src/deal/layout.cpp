// The standard tableau and the checks a tableau read from elsewhere must pass.
#include "deal/layout.h"

#include <string>

namespace tp {

namespace {

// Appends a row whose card j is covered by cards j and j + 1 of the row below.
void AddRowOverPairs(TableauLayout& layout, int firstBelow, int count) {
    for (int j = 0; j < count; ++j)
        layout.coveredBy.push_back({firstBelow + j, firstBelow + j + 1});
}

enum class Mark { Unvisited, OnPath, Done };

// Depth-first search for a cycle through card `card`. The depth is bounded by
// the number of cards (52), so recursion is safe.
bool ReachesCycle(const TableauLayout& layout, int card, std::vector<Mark>& marks) {
    marks[static_cast<std::size_t>(card)] = Mark::OnPath;
    for (int coverer : layout.coveredBy[static_cast<std::size_t>(card)]) {
        const Mark mark = marks[static_cast<std::size_t>(coverer)];
        if (mark == Mark::OnPath) return true;
        if (mark == Mark::Unvisited && ReachesCycle(layout, coverer, marks)) return true;
    }
    marks[static_cast<std::size_t>(card)] = Mark::Done;
    return false;
}

}  // namespace

TableauLayout StandardLayout() {
    TableauLayout layout;
    for (int j = 0; j < 10; ++j) layout.coveredBy.emplace_back();
    AddRowOverPairs(layout, 0, 9);  // 10-18 over the base row
    // The row of 6 is three pairs, one under each peak; pair p sits over
    // cards 3p, 3p + 1 and 3p + 2 of the row of 9.
    for (int p = 0; p < 3; ++p) {
        const int below = 10 + 3 * p;
        layout.coveredBy.push_back({below, below + 1});
        layout.coveredBy.push_back({below + 1, below + 2});
    }
    for (int p = 0; p < 3; ++p) layout.coveredBy.push_back({19 + 2 * p, 20 + 2 * p});
    layout.keys = {25, 26, 27};
    return layout;
}

std::optional<std::string> LayoutFault(const TableauLayout& layout) {
    const int count = static_cast<int>(layout.coveredBy.size());
    if (count < 1 || count > kMaxTableauCards) {
        return std::string{"a tableau needs 1 to " + std::to_string(kMaxTableauCards) +
                           " cards, not " + std::to_string(count)};
    }
    for (int card = 0; card < count; ++card) {
        for (int coverer : layout.coveredBy[static_cast<std::size_t>(card)]) {
            if (coverer < 0 || coverer >= count) {
                return std::string{"card " + std::to_string(card) + " is covered by card " +
                                   std::to_string(coverer) + ", which is not in the tableau"};
            }
            if (coverer == card)
                return std::string{"card " + std::to_string(card) + " covers itself"};
        }
    }
    std::vector<Mark> marks(static_cast<std::size_t>(count), Mark::Unvisited);
    for (int card = 0; card < count; ++card) {
        if (marks[static_cast<std::size_t>(card)] == Mark::Unvisited &&
            ReachesCycle(layout, card, marks)) {
            return std::string{"the covers starting at card " + std::to_string(card) +
                               " form a cycle"};
        }
    }
    for (std::size_t k = 0; k < layout.keys.size(); ++k) {
        const int key = layout.keys[k];
        if (key < 0 || key >= count)
            return std::string{"key card " + std::to_string(key) + " is not in the tableau"};
        for (std::size_t other = 0; other < k; ++other) {
            if (layout.keys[other] == key)
                return std::string{"key card " + std::to_string(key) + " is named twice"};
        }
    }
    return std::nullopt;
}

}  // namespace tp
