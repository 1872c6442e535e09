// Path lookup and comparison for the driver's `expect`.
#include "backends/headless/state_query.h"

#include <charconv>
#include <string>

namespace tp {
namespace {

using nlohmann::json;

// Turns the text between one pair of brackets into an element of `node`, returned as a copy.
// `path` serves only the error messages, so that they quote the whole path and not just the
// failing step.
Result<json> Index(const json& node, std::string_view digits, std::string_view path) {
    long long index = 0;
    const auto* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, index);
    // from_chars takes a leading minus but no plus sign or space, and stops at the first character
    // it can't use. Comparing `ptr` with `end` therefore rejects text such as "1x", which would
    // otherwise pass as 1.
    if (digits.empty() || ec != std::errc{} || ptr != end)
        return Error{"bad index '[" + std::string(digits) + "]' in '" + std::string(path) + "'"};
    if (!node.is_array()) return Error{"'" + std::string(path) + "' indexes something not a list"};
    const auto size = static_cast<long long>(node.size());
    // With 5 elements, -1 becomes 4 and -5 becomes 0, while -6 becomes -1 and fails the range
    // check below.
    if (index < 0) index += size;
    if (index < 0 || index >= size)
        return Error{"index out of range in '" + std::string(path) + "' (the list holds " +
                     std::to_string(size) + ")"};
    return node[static_cast<size_t>(index)];
}

}  // namespace

// Walks down from a copy of the state, one dotted part at a time, with `node` holding the value
// reached so far. For `deal.waste[-1]` it enters `deal`, then `waste`, then hands "-1" to Index.
Result<json> QueryState(const json& state, std::string_view path) {
    json node = state;
    std::string_view rest = path;
    if (rest.empty()) return Error{"empty path"};
    while (!rest.empty()) {
        const auto dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        const auto bracket = part.find('[');
        const std::string_view name = part.substr(0, bracket);
        // A part that begins with a bracket has no name, so its indexes apply to `node` as it
        // stands: "[0]" reads the first element of a state that is itself a list.
        if (!name.empty()) {
            if (!node.is_object() || !node.contains(name))
                return Error{"the state has no field '" + std::string(path) + "'"};
            // The child lives inside `node`, so it is copied out before `node` is overwritten.
            json child = node[std::string(name)];
            node = std::move(child);
        }
        part = bracket == std::string_view::npos ? std::string_view{} : part.substr(bracket);
        // Each turn uses up one bracket pair, so "[2][0]" indexes twice. What follows a closing
        // bracket must open another, which makes "a[0]b" malformed.
        while (!part.empty()) {
            const auto close = part.find(']');
            if (part[0] != '[' || close == std::string_view::npos)
                return Error{"malformed path '" + std::string(path) + "'"};
            auto indexed = Index(node, part.substr(1, close - 1), path);
            if (!indexed) return indexed.Failure();
            node = indexed.Take();
            part = part.substr(close + 1);
        }
    }
    return node;
}

Result<bool> CompareState(const json& actual, std::string_view op, const json& expected) {
    const bool numbers = actual.is_number() && expected.is_number();
    if (op == "==" || op == "!=") {
        const bool equal =
            numbers ? actual.get<double>() == expected.get<double>() : actual == expected;
        return op == "==" ? equal : !equal;
    }
    const bool strings = actual.is_string() && expected.is_string();
    if (!numbers && !strings)
        return Error{"'" + std::string(op) + "' compares two numbers or two strings"};
    int order = 0;
    if (numbers) {
        const double a = actual.get<double>(), b = expected.get<double>();
        order = a < b ? -1 : (a > b ? 1 : 0);
    } else {
        // Strings are ordered by their bytes, not as numbers: "10" comes before "9".
        order = actual.get<std::string>().compare(expected.get<std::string>());
    }
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    return Error{"unknown comparison '" + std::string(op) + "'"};
}

}  // namespace tp
