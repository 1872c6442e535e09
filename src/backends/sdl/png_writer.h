// Writing a drawn picture to a PNG file, quickly: screenshots are taken by the
// hundred in the tests and looked at once, so the writer trades the last few
// per cent of size for several times the speed.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/result.h"

namespace tp {

// Writes `surface`, which must be SDL_PIXELFORMAT_RGB888 (the off-screen
// renderer's), as an opaque 8-bit RGB PNG.
std::optional<Error> WriteRgbPng(const SDL_Surface& surface, const std::string& path);

}  // namespace tp
