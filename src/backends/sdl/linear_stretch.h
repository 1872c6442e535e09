// SDL's smooth (bilinear) stretch of a picture, computed for any part of its
// result alone: every pixel of the part is the very pixel SDL's stretch of
// the whole puts there, bit for bit. A picture stretched over the screen then
// needs no copy at the screen's size: each frame resamples what it redraws,
// and a part redrawn alone meets the pixels around it without a seam.
#pragma once

#include <SDL.h>

namespace tp {

// How SDL rounds between the stretch's two passes, which differs with the
// processor's vector instructions it was built for: found by asking it once.
enum class StretchRounding {
    Once,     // the two passes summed whole, rounded down at the end
    Each,     // rounded down after each pass (SDL's plain C)
    Unknown,  // neither matches: SDL's stretch cannot be reproduced here
};
StretchRounding SdlStretchRounding();

// The pixels `area` (within width × height) of SDL_SoftStretchLinear's
// stretch of `source` of `pixels` (32 bits a pixel) to width × height,
// written to `into` (rows `pitch` bytes apart, same format), with the given
// rounding, or SDL's own. False when the rectangles do not fit, or the
// rounding is unknown.
bool StretchArea(const SDL_Surface* pixels, const SDL_Rect& source, int width, int height,
                 const SDL_Rect& area, void* into, int pitch,
                 StretchRounding rounding = SdlStretchRounding());

}  // namespace tp
