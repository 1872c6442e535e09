// Reads a field of the driver's state by a path such as `deal.waste[-1]` or
// `screens.Home`, and compares it with an expected JSON value for `expect`.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace tp {

// The field at `path`: names separated by '.', each optionally followed by
// [N] indexes (negative counts from the end).
Result<nlohmann::json> QueryState(const nlohmann::json& state, std::string_view path);

// Compares `actual OP expected`. == and != compare any two values (numbers by
// value, so 3 == 3.0); the orderings compare two numbers or two strings.
Result<bool> CompareState(const nlohmann::json& actual, std::string_view op,
                          const nlohmann::json& expected);

}  // namespace tp
