// The solve command. The input is outside data: it is parsed without
// exceptions and every field is checked before the solver sees it.
#include "solver/solve_command.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "solver/solver.h"

namespace tp {

namespace {

using nlohmann::json;

// Returned for input that cannot be read as a position; a position that is read returns 0 whatever
// its verdict.
constexpr int kExitMalformed = 2;

Result<int> ReadCardValue(const json& value, const std::string& where) {
    // Also refuses 5.0, and integers too large for 64 bits, which the parser stores as floating
    // point.
    if (!value.is_number_integer()) return Error{where + " is not an integer card value"};
    // Compared in the number's own type, so that a huge number is refused, not wrapped.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= 51
                             : value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= 51;
    if (!inRange) return Error{where + " is " + value.dump() + ", not 0 to 51"};
    return value.get<int>();
}

// Stops at the first bad entry and names it, as in "stock entry 3 is 60, not 0 to 51". A missing
// field and one of the wrong type give the same error; an empty array is a valid empty list.
Result<std::vector<int>> ReadValueList(const json& input, const char* name) {
    const auto field = input.find(name);
    if (field == input.end() || !field->is_array())
        return Error{std::string("\"") + name + "\" must be an array"};
    std::vector<int> values;
    for (std::size_t i = 0; i < field->size(); ++i) {
        Result<int> value =
            ReadCardValue((*field)[i], std::string(name) + " entry " + std::to_string(i));
        if (!value) return value.Failure();
        values.push_back(value.Value());
    }
    return values;
}

// A value found twice among the tableau cards in play, the stock and the
// waste, or -1. Every value has been checked to be 0 to 51.
int RepeatedValue(const Position& position, const std::vector<int>& waste) {
    std::vector<int> values = position.stock;
    values.insert(values.end(), waste.begin(), waste.end());
    for (std::size_t card = 0; card < position.tableauValues.size(); ++card) {
        // A removed card's value is left out, so it may repeat one still in play.
        if (!position.removed[card]) values.push_back(position.tableauValues[card]);
    }
    std::vector<bool> seen(52, false);
    for (int value : values) {
        if (seen[static_cast<std::size_t>(value)]) return value;
        seen[static_cast<std::size_t>(value)] = true;
    }
    return -1;
}

// Checks run from the outside in: the JSON shape, each card value, repeats across the piles, and
// last the fit with the layout. The first failure is returned as the message the user sees, so the
// order decides which of several faults is reported.
Result<Position> ReadPosition(const TableauLayout& layout, const json& input) {
    if (!input.is_object()) return Error{"the input must be a JSON object"};
    const auto tableau = input.find("tableau");
    if (tableau == input.end() || !tableau->is_array())
        return Error{"\"tableau\" must be an array"};

    Position position;
    for (std::size_t i = 0; i < tableau->size(); ++i) {
        const json& card = (*tableau)[i];
        const std::string where = "tableau entry " + std::to_string(i);
        if (!card.is_object()) return Error{where + " must be an object"};
        const auto value = card.find("value");
        const auto removed = card.find("removed");
        if (value == card.end()) return Error{where + " has no \"value\""};
        if (removed == card.end() || !removed->is_boolean())
            return Error{where + " needs a boolean \"removed\""};
        // A removed card needs a value from 0 to 51 here too, although the solver ignores it.
        Result<int> cardValue = ReadCardValue(*value, where + " value");
        if (!cardValue) return cardValue.Failure();
        position.tableauValues.push_back(cardValue.Value());
        // Pushed together with the value, so the two lists stay equally long; RepeatedValue
        // indexes both with one counter.
        position.removed.push_back(removed->get<bool>());
    }

    Result<std::vector<int>> stock = ReadValueList(input, "stock");
    if (!stock) return stock.Failure();
    position.stock = stock.Take();
    Result<std::vector<int>> waste = ReadValueList(input, "waste");
    if (!waste) return waste.Failure();
    // The last entry is the top: [7, 30, 12] gives 12. For an empty waste, -1 is the mark that
    // ValidatePosition accepts and the solver reads as having nothing to play on until a draw.
    position.wasteTop = waste.Value().empty() ? -1 : waste.Value().back();
    // The waste under its top plays no part in the search, but a card in two
    // places means the input is not a real deal.
    if (const int repeated = RepeatedValue(position, waste.Value()); repeated >= 0) {
        return Error{"card value " + std::to_string(repeated) + " is in two places"};
    }
    // Compares the card count with the layout's, which the reading above does not do, and hands
    // back either the position or the reason for refusing it.
    return ValidatePosition(layout, std::move(position));
}

const char* OutcomeName(SolveResult::Outcome outcome) {
    // There is no default case, so a compiler can warn when a new outcome is not handled.
    // Undecided leaves the switch for the return below, which also gives every path a result.
    switch (outcome) {
        case SolveResult::Outcome::Winnable:
            return "winnable";
        case SolveResult::Outcome::NotWinnable:
            return "not winnable";
        case SolveResult::Outcome::Undecided:
            break;
    }
    return "undecided";
}

}  // namespace

int RunSolveCommand(const TableauLayout& layout, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The last argument turns exceptions off: bad text yields a discarded value, which has to be
    // tested before anything else is done with it.
    const json input = json::parse(text, nullptr, false);
    if (input.is_discarded()) {
        err << "solve: the input is not valid JSON\n";
        return kExitMalformed;
    }
    Result<Position> position = ReadPosition(layout, input);
    if (!position) {
        err << "solve: " << position.Failure().message << "\n";
        return kExitMalformed;
    }

    const SolveResult result = Solve(layout, position.Value(), kSolveCommandNodeBudget);
    // Made an array explicitly, because a default json value would print as null when there are no
    // moves. The line stays empty unless the deal is winnable, and also when the position given is
    // already won.
    json line = json::array();
    for (int move : result.line) {
        // kDrawMove is the one entry that is not a tableau index, so it is written as a word.
        if (move == kDrawMove) {
            line.push_back("draw");
        } else {
            line.push_back(move);
        }
    }
    // Keys come out sorted, so a win by one draw and then card 12 prints
    // {"line":["draw",12],"result":"winnable"}.
    out << json{{"result", OutcomeName(result.outcome)}, {"line", line}}.dump() << "\n";
    return 0;
}

int RunSolveCommand(std::istream& in, std::ostream& out, std::ostream& err) {
    return RunSolveCommand(StandardLayout(), in, out, err);
}

}  // namespace tp
