// The two helps a player may switch on: only deals that can be won, and hints
// that lead to a win. Each is an int key, 1 for on; anything else, a missing
// key or one holding text reads as off.
#pragma once

#include <string_view>

#include "platform/prefs.h"

namespace tp {

inline constexpr std::string_view kWinnableOnlyKey = "WINNABLE_ONLY";
inline constexpr std::string_view kSmartHintsKey = "SMART_HINTS";

bool IsOptionOn(Preferences& prefs, std::string_view key);
void SetOption(Preferences& prefs, std::string_view key, bool on);

inline bool WinnableOnly(Preferences& prefs) {
    return IsOptionOn(prefs, kWinnableOnlyKey);
}
inline bool SmartHints(Preferences& prefs) {
    return IsOptionOn(prefs, kSmartHintsKey);
}

}  // namespace tp
