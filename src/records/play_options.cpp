// Reading and writing the play options.
#include "records/play_options.h"

namespace tp {

bool IsOptionOn(Preferences& prefs, std::string_view key) {
    return prefs.GetInt(key) == 1;
}

// Only a 0 the player stored turns it off: a text reads as 0 too, but is no
// choice of theirs.
bool Vibration(Preferences& prefs) {
    return !(prefs.GetInt(kVibrationKey) == 0 && prefs.HasKey(kVibrationKey) &&
             prefs.GetString(kVibrationKey).empty());
}

void SetOption(Preferences& prefs, std::string_view key, bool on) {
    prefs.SetInt(key, on ? 1 : 0);
}

}  // namespace tp
