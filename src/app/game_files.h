// Where the game finds its files: the screen definitions and the generated
// art and sound. A build runs from its own folder, an installed game from its
// prefix, and a build for a packaged file system (a web page) names its
// folders at compile time (TP_PACKAGED_DATA_DIR, TP_PACKAGED_ASSETS_DIR).
#pragma once

#include <optional>
#include <string>

namespace tp {

struct GameFiles {
    std::string dataDirectory;    // holds scenes/
    std::string assetsDirectory;  // holds sprites.json, the atlases, fonts/ and sounds/
};

// The files of this copy of the game, given the folder its executable is in:
// the build's own when it runs in its build folder, else those installed
// beside it (bin/threepeaks reads share/threepeaks/).
GameFiles LocateGameFiles(const std::string& executableDirectory);
// The folder of the running executable ("" when the system cannot say).
std::string ExecutableDirectory();

// What is missing for the game to start, in words for the player; nothing
// when the screen definitions and, if `needArt`, the art are all there.
std::optional<std::string> MissingGameFiles(const GameFiles& files, bool needArt);

}  // namespace tp
