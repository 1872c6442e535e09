// SDL's smooth (bilinear) stretch of a picture, computed for any part of its
// result alone: every pixel of the part is the very pixel SDL's stretch of
// the whole puts there, bit for bit. A picture stretched over the screen then
// needs no copy at the screen's size: each frame resamples what it redraws,
// and a part redrawn alone meets the pixels around it without a seam.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tp {

// How SDL rounds between the stretch's two passes, which differs with the
// processor's vector instructions it was built for: found by asking it once.
enum class StretchRounding {
    Once,     // the two passes summed whole, rounded down at the end
    Each,     // rounded down after each pass (SDL's plain C)
    Unknown,  // neither matches: SDL's stretch cannot be reproduced here
};
StretchRounding SdlStretchRounding();

// One stretch, drawn a row at a time for the columns [left, left + columns)
// of its result: what a source row gives the rows it serves is computed once
// for all of them, however the rows are cut into parts.
class LinearStretch {
public:
    LinearStretch(const SDL_Surface* pixels, const SDL_Rect& source, int width, int height,
                  int left, int columns, StretchRounding rounding = SdlStretchRounding());
    // False when the rectangles do not fit, or the rounding is unknown.
    bool Valid() const { return !m_columns.empty(); }
    // Writes drawn row `y` (rows in order are quickest) to `into`; false when
    // not valid or `y` is outside the result.
    bool Row(int y, void* into);

    // Where one drawn pixel samples the source along an axis: its two
    // neighbours and the weight of the second, out of 128.
    struct Tap {
        int first = 0;
        int second = 0;
        int weight = 0;
    };

private:
    const std::uint16_t* Across(int row, int keep);

    const SDL_Surface* m_pixels;
    SDL_Rect m_source;
    int m_height;
    StretchRounding m_rounding;
    std::vector<Tap> m_columns;
    // Rounded once: the sums across of the two source rows held, and which.
    std::array<std::vector<std::uint16_t>, 2> m_held;
    std::array<int, 2> m_heldRow{-1, -1};
    // Rounded after each pass: a row blended down, its columns [m_low, m_high].
    std::vector<std::uint8_t> m_down;
    int m_low = 0;
    int m_high = 0;
};

// The pixels `area` (within width × height) of SDL_SoftStretchLinear's
// stretch of `source` of `pixels` (32 bits a pixel) to width × height,
// written to `into` (rows `pitch` bytes apart, same format), with the given
// rounding, or SDL's own. False when the rectangles do not fit, or the
// rounding is unknown.
bool StretchArea(const SDL_Surface* pixels, const SDL_Rect& source, int width, int height,
                 const SDL_Rect& area, void* into, int pitch,
                 StretchRounding rounding = SdlStretchRounding());

}  // namespace tp
