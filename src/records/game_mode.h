// The three ways to play. Plain enumerators: a mode shares its number with its
// saved-game slot and with the stored "GAME_MODE" value, and is compared with
// them as a number.
#pragma once

namespace tp {

enum GameMode { Arcade = 0, Classis = 1, Daily = 2 };

}  // namespace tp
