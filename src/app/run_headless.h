// Runs the game on the headless back end under the scripted driver.
#pragma once

#include "app/command_line.h"
#include "app/game_files.h"

namespace tp {

// The exit status of a game that does not start because another running game
// holds its preferences file.
inline constexpr int kStoreHeldStatus = 3;

// Returns the exit status: 0 when every command succeeded, 1 when any failed,
// 2 when the script cannot be read or the game's screens cannot be loaded,
// kStoreHeldStatus when another game holds the store.
int RunHeadless(const CommandLine& line, const GameFiles& files);

}  // namespace tp
