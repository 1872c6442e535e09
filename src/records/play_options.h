// The options a player may switch: two helps, only deals that can be won and
// hints that lead to a win, and quick cards, each an int key, 1 for on
// (anything else, a missing key or one holding text reads as off); and the
// vibration, on unless its key holds the int 0.
#pragma once

#include <string_view>

#include "platform/prefs.h"

namespace tp {

inline constexpr std::string_view kWinnableOnlyKey = "WINNABLE_ONLY";
inline constexpr std::string_view kSmartHintsKey = "SMART_HINTS";
inline constexpr std::string_view kQuickCardsKey = "QUICK_CARDS";
inline constexpr std::string_view kVibrationKey = "VIBRATION";

bool IsOptionOn(Preferences& prefs, std::string_view key);
void SetOption(Preferences& prefs, std::string_view key, bool on);

inline bool WinnableOnly(Preferences& prefs) {
    return IsOptionOn(prefs, kWinnableOnlyKey);
}
inline bool SmartHints(Preferences& prefs) {
    return IsOptionOn(prefs, kSmartHintsKey);
}
// Every card movement and the win celebration take half their time.
inline bool QuickCards(Preferences& prefs) {
    return IsOptionOn(prefs, kQuickCardsKey);
}
bool Vibration(Preferences& prefs);

}  // namespace tp
