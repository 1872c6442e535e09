// Helpers of the SDL front end's tests: a scratch folder, a software surface
// to draw into and read pixels back from, and a tiny test atlas.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl/sdl_handles.h"

namespace tp::testing {

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() /
                 ("tp_sdl_" + std::to_string(seed()) + "_" + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path() const { return m_path.string(); }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// The system's DejaVu fonts under fonts/ of `assets`, where the renderer looks.
inline void CopyFonts(const ScratchFolder& assets) {
    std::filesystem::create_directories(assets.File("fonts"));
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        std::filesystem::copy_file(std::string(TP_TEST_FONT_DIR) + "/" + font,
                                   assets.File(std::string("fonts/") + font));
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline Rgb PixelOf(SDL_Surface* surface, int x, int y) {
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, sizeof value);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

// The colours of the test picture, by quarter: the picture's top left is red,
// top right blue, bottom left green, bottom right yellow.
inline constexpr Rgb kTopLeft{255, 0, 0};
inline constexpr Rgb kTopRight{0, 0, 255};
inline constexpr Rgb kBottomLeft{0, 255, 0};
inline constexpr Rgb kBottomRight{255, 255, 0};

// Writes the four-coloured test picture, width × height pixels, as a PNG.
inline void WriteQuartersPng(const std::string& path, int width, int height) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    const auto fill = [&](int x, int y, Rgb c) {
        const SDL_Rect quarter{x, y, width / 2, height / 2};
        SDL_FillRect(surface.get(), &quarter,
                     SDL_MapRGBA(surface->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255));
    };
    fill(0, 0, kTopLeft);
    fill(width / 2, 0, kTopRight);
    fill(0, height / 2, kBottomLeft);
    fill(width / 2, height / 2, kBottomRight);
    ASSERT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
}

// A picture of random bytes, alpha included: a wrong offset, a swapped channel
// or a rounding off by one all show.
inline SurfacePtr NoiseSurface(int width, int height, Uint32 format, unsigned seed) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < 4 * width; ++x) row[x] = static_cast<std::uint8_t>(random());
    }
    return surface;
}

}  // namespace tp::testing
