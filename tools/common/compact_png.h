// Writing a cairo surface as a PNG as small as plain zlib makes it: the pixels
// are exactly those cairo writes, compressed harder than cairo does, with the
// row filters that suit the picture (none for flat sprites on transparency,
// libpng's adaptive choice for gradients and grain). The pictures are
// downloaded by the web page and installed with the game: every byte counts.
#pragma once

#include <cairo.h>

#include <string>

namespace tp::tools {

// False when the surface or the file cannot be written. A surface whose
// pixels are all opaque is written without an alpha channel, unless
// `keepAlpha` asks for one.
bool WriteCompactPng(cairo_surface_t* surface, const std::string& path, bool keepAlpha = false);

}  // namespace tp::tools
