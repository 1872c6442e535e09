// The game's icon for the desktop's menus: three card backs standing as three
// peaks on a felt-green tile.
#pragma once

#include <string>

namespace tp::art {

// Writes the icon, `size` pixels square, at `path`: as an SVG when the path
// ends in ".svg", otherwise as a PNG.
void WriteAppIcon(const std::string& path, int size);

}  // namespace tp::art
