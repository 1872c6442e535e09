// A second statement of the rules, written plainly for the tests: replays a
// line of moves and checks each one, and decides a small deal by trying every
// line without any table or ordering.
#pragma once

#include <string>
#include <vector>

#include "deal/layout.h"
#include "solver/solver.h"

namespace tp::testing {

struct Replay {
    bool won = false;
    std::string problem;  // the first illegal move, empty when all were legal
};

inline bool CardIsFree(const TableauLayout& layout, const Position& position, int card) {
    if (position.removed[static_cast<std::size_t>(card)]) return false;
    for (int coverer : layout.coveredBy[static_cast<std::size_t>(card)]) {
        if (!position.removed[static_cast<std::size_t>(coverer)]) return false;
    }
    return true;
}

inline bool PlaysOnWaste(int value, int wasteTop) {
    if (wasteTop < 0) return false;
    const int difference = value / 4 - wasteTop / 4;
    return difference == 1 || difference == -1 || difference == 12 || difference == -12;
}

inline bool KeysGone(const TableauLayout& layout, const Position& position) {
    for (int key : layout.keys) {
        if (!position.removed[static_cast<std::size_t>(key)]) return false;
    }
    return true;
}

inline Replay ReplayLine(const TableauLayout& layout, Position position,
                         const std::vector<int>& line) {
    Replay replay;
    for (std::size_t step = 0; step < line.size(); ++step) {
        const int move = line[step];
        const std::string where = "move " + std::to_string(step) + ": ";
        if (KeysGone(layout, position)) {
            replay.problem = where + "the deal was already won";
            return replay;
        }
        if (move == kDrawMove) {
            if (position.stock.empty()) {
                replay.problem = where + "draw from an empty stock";
                return replay;
            }
            position.wasteTop = position.stock.front();
            position.stock.erase(position.stock.begin());
            continue;
        }
        if (move < 0 || move >= static_cast<int>(layout.coveredBy.size())) {
            replay.problem = where + "no such card";
            return replay;
        }
        const int value = position.tableauValues[static_cast<std::size_t>(move)];
        if (!CardIsFree(layout, position, move) || !PlaysOnWaste(value, position.wasteTop)) {
            replay.problem = where + "card " + std::to_string(move) + " may not be played";
            return replay;
        }
        position.removed[static_cast<std::size_t>(move)] = true;
        position.wasteTop = value;
    }
    replay.won = KeysGone(layout, position);
    return replay;
}

// Tries every line; only for deals small enough to search without a table.
inline bool CanWinByTryingAll(const TableauLayout& layout, const Position& position) {
    if (KeysGone(layout, position)) return true;
    for (int card = 0; card < static_cast<int>(layout.coveredBy.size()); ++card) {
        const int value = position.tableauValues[static_cast<std::size_t>(card)];
        if (!CardIsFree(layout, position, card) || !PlaysOnWaste(value, position.wasteTop))
            continue;
        Position next = position;
        next.removed[static_cast<std::size_t>(card)] = true;
        next.wasteTop = value;
        if (CanWinByTryingAll(layout, next)) return true;
    }
    if (position.stock.empty()) return false;
    Position next = position;
    next.wasteTop = next.stock.front();
    next.stock.erase(next.stock.begin());
    return CanWinByTryingAll(layout, next);
}

// The value of a card of this rank (1 to 13); suit picks one of its four values.
constexpr int CardOf(int rank, int suit = 0) {
    return (rank - 1) * 4 + suit;
}

}  // namespace tp::testing
