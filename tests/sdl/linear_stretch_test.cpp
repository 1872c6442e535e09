// The stretch of a part alone: its pixels must be SDL's stretch of the whole,
// cropped, to the bit, or a part redrawn alone would show a seam.
#include "backends/sdl/linear_stretch.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "backends/sdl/sdl_handles.h"
#include "sdl_test_support.h"

namespace tp {
namespace {

// The rows of `area` of pixels `pitch` bytes a row, packed.
std::vector<std::uint8_t> Crop(const void* pixels, int pitch, const SDL_Rect& area) {
    std::vector<std::uint8_t> bytes;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels) + y * pitch;
        bytes.insert(bytes.end(), row + 4 * area.x, row + 4 * (area.x + area.w));
    }
    return bytes;
}

std::vector<std::uint8_t> Stretched(const SDL_Surface* pixels, const SDL_Rect& source, int width,
                                    int height, const SDL_Rect& area, StretchRounding rounding) {
    std::vector<std::uint8_t> bytes(static_cast<size_t>(4 * area.w * area.h));
    EXPECT_TRUE(
        StretchArea(pixels, source, width, height, area, bytes.data(), 4 * area.w, rounding));
    return bytes;
}

TEST(LinearStretchTest, SdlsRoundingIsKnownHere) {
    EXPECT_NE(SdlStretchRounding(), StretchRounding::Unknown);
}

// Enlarged and reduced (down to half), by whole and odd factors, from a part
// of a larger picture and from pictures one pixel wide or high; every part of
// the result: its corners and edges, a row, a column, a pixel, the middle.
TEST(LinearStretchTest, APartStretchedAloneIsThatPartOfTheWholeStretch) {
    const struct {
        SDL_Rect source;
        int width, height;
    } scales[] = {
        {{0, 0, 16, 16}, 34, 60},  // a background over a tall screen
        {{3, 5, 20, 11}, 41, 23},  // a part of the picture, odd factors
        {{0, 0, 16, 16}, 9, 12},   // reduced, not below half
        {{2, 1, 1, 9}, 7, 20},     // one pixel wide
        {{0, 4, 13, 1}, 30, 3},    // one pixel high
        {{0, 0, 24, 18}, 24, 37},  // stretched one way only
        {{1, 1, 5, 5}, 400, 3},    // far enlarged, then reduced
    };
    SurfacePtr picture = testing::NoiseSurface(32, 24, SDL_PIXELFORMAT_ARGB8888, 7);
    ASSERT_TRUE(picture);
    for (const auto& s : scales) {
        const int w = s.width, h = s.height;
        SCOPED_TRACE(::testing::Message()
                     << s.source.w << "x" << s.source.h << " to " << w << "x" << h);
        SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect from = s.source;
        ASSERT_EQ(SDL_SoftStretchLinear(picture.get(), &from, whole.get(), nullptr), 0);
        const SDL_Rect areas[] = {
            {0, 0, w, h},
            {0, 0, 1, 1},
            {w - 1, h - 1, 1, 1},
            {0, h - 1, w, 1},
            {w - 1, 0, 1, h},
            {w / 3, 0, 1, h},
            {0, h / 2, w, 1},
            {w / 2, h / 3, 1, 1},
            {w / 4, h / 4, w / 2 + 1, h / 2 + 1},
            {w / 2, 0, w - w / 2, h / 2 + 1},
        };
        // The other rounding (another processor's SDL) must be as seamless.
        const StretchRounding other = SdlStretchRounding() == StretchRounding::Once
                                          ? StretchRounding::Each
                                          : StretchRounding::Once;
        const std::vector<std::uint8_t> otherWhole =
            Stretched(picture.get(), s.source, w, h, {0, 0, w, h}, other);
        for (const SDL_Rect& area : areas) {
            SCOPED_TRACE(::testing::Message()
                         << "area " << area.x << "," << area.y << " " << area.w << "x" << area.h);
            EXPECT_EQ(Stretched(picture.get(), s.source, w, h, area, SdlStretchRounding()),
                      Crop(whole->pixels, whole->pitch, area));
            EXPECT_EQ(Stretched(picture.get(), s.source, w, h, area, other),
                      Crop(otherWhole.data(), 4 * w, area));
        }
    }
}

TEST(LinearStretchTest, RectanglesOutsideThePictureOrTheResultAreRefused) {
    SurfacePtr picture = testing::NoiseSurface(8, 8, SDL_PIXELFORMAT_ARGB8888, 1);
    std::vector<std::uint8_t> into(4 * 64 * 64);
    const struct {
        const char* name;
        SDL_Rect source;
        SDL_Rect area;
    } cases[] = {
        {"source past the picture", {4, 0, 8, 8}, {0, 0, 4, 4}},
        {"empty source", {0, 0, 0, 8}, {0, 0, 4, 4}},
        {"area past the result", {0, 0, 8, 8}, {10, 0, 8, 4}},
        {"area before the result", {0, 0, 8, 8}, {-1, 0, 4, 4}},
        {"empty area", {0, 0, 8, 8}, {0, 0, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(StretchArea(picture.get(), c.source, 16, 16, c.area, into.data(), 4 * 64));
    }
    EXPECT_FALSE(StretchArea(picture.get(), {0, 0, 8, 8}, 16, 16, {0, 0, 4, 4}, into.data(), 4 * 64,
                             StretchRounding::Unknown));
}

}  // namespace
}  // namespace tp
