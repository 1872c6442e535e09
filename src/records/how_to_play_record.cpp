// The how-to-play mark, and what tells a first start.
#include "records/how_to_play_record.h"

#include "records/saved_game.h"
#include "records/statistics.h"

namespace tp {

bool HowToPlayClosed(Preferences& prefs) {
    return prefs.GetInt(kHowToPlayKey) == 1;
}

void MarkHowToPlayClosed(Preferences& prefs) {
    prefs.SetInt(kHowToPlayKey, 1);
}

bool NothingPlayedYet(Preferences& prefs) {
    for (const GameMode mode : {Arcade, Classis, Daily}) {
        if (ReadStatistics(prefs, mode).played > 0) return false;
        // A deal left unfinished counts as play even where the statistics count none. The mode's
        // number is passed as the slot, so the enumerators must keep matching the slots.
        if (IsResumable(prefs, static_cast<int>(mode))) return false;
    }
    return true;
}

}  // namespace tp
