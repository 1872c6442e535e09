// How a fuzz target that fills several stored keys reads its one input: lines,
// each the value of one key, stored as an int when it is a plain decimal number
// and as a string otherwise (so an int key also gets text, the wrong kind).
// The corpus writer writes its inputs in the same form.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs.h"

namespace tp::fuzz {

inline std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A key whose line is missing is deleted: a store that lost it.
inline void Store(Preferences& prefs, const std::string& key,
                  const std::vector<std::string_view>& lines, std::size_t index) {
    if (index >= lines.size()) {
        prefs.DeleteKey(key);
        return;
    }
    const std::string_view line = lines[index];
    int number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (!line.empty() && error == std::errc() && end == line.data() + line.size())
        prefs.SetInt(key, number);
    else
        prefs.SetString(key, line);
}

// The line a value is written as: ints in decimal, strings as they are.
inline std::string LineOf(Preferences& prefs, const std::string& key) {
    const std::string text = prefs.GetString(key);
    return text.empty() && prefs.HasKey(key) ? std::to_string(prefs.GetInt(key)) : text;
}

}  // namespace tp::fuzz
