// Whether the player has closed the how-to-play screen: the int key
// "HOW_TO_PLAY" is 1 from then on; anything else reads as not yet.
#pragma once

#include "platform/prefs.h"

namespace tp {

inline constexpr const char* kHowToPlayKey = "HOW_TO_PLAY";

bool HowToPlayClosed(Preferences& prefs);
void MarkHowToPlayClosed(Preferences& prefs);

// A game that has never been played: no mode has counted a deal or holds one to
// resume. A player who had played before the screen existed is not shown it
// unasked.
bool NothingPlayedYet(Preferences& prefs);

}  // namespace tp
