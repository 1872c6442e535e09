// Reading and writing the play options.
#include "records/play_options.h"

namespace tp {

bool IsOptionOn(Preferences& prefs, std::string_view key) {
    return prefs.GetInt(key) == 1;
}

void SetOption(Preferences& prefs, std::string_view key, bool on) {
    prefs.SetInt(key, on ? 1 : 0);
}

}  // namespace tp
