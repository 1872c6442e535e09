// The game's icon for the desktop's menus: three card backs standing as three
// peaks on a felt-green tile.
#pragma once

#include <string>

namespace tp::art {

// Writes the icon, `size` pixels square, as a PNG at `path`.
void WriteAppIcon(const std::string& path, int size);

}  // namespace tp::art
