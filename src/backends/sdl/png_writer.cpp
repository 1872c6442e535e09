#include "backends/sdl/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>

namespace tp {

namespace {

// libpng reports a failure by a long jump back to here, so nothing in this
// function may need its destructor run: the file and libpng's structures are
// released by hand on both ways out.
bool WriteRows(std::FILE* file, const SDL_Surface& surface) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w),
                 static_cast<png_uint_32>(surface.h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Run-length matches on rows taken as the difference from the row above:
    // as small as the default for a screen of flat colours and gradients, at a
    // seventh of its time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // In memory a pixel is blue, green, red and an unused byte.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    const auto* pixels = static_cast<const png_byte*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y)
        png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<Error> WriteRgbPng(const SDL_Surface& surface, const std::string& path) {
    if (surface.format->format != SDL_PIXELFORMAT_RGB888)
        return Error{"cannot write " + path + ": the picture is not in RGB888"};
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return Error{"cannot write " + path};
    const bool written = WriteRows(file, surface);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return std::nullopt;
    std::remove(path.c_str());
    return Error{"cannot write " + path};
}

}  // namespace tp
