// A preference's value as the stores hold it in memory, and how it reads as
// each kind: the other kind, like a missing key, reads as the fallback.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace tp {

using PrefsValue = std::variant<int, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

inline int IntOf(const PrefsValue& value) {
    const int* number = std::get_if<int>(&value);
    return number ? *number : 0;
}

inline std::string StringOf(const PrefsValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

}  // namespace tp
