// A frame's drawing as a list of SDL calls, kept so that the next frame can be
// told apart from it: where only a part of the screen changed (the clock's
// second, a button pressed), a software renderer redraws that part alone,
// clipped to it, and every other pixel stays as the last frame left it.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace tp {

class ResampledSprites;

struct DrawCommand {
    // Stretch: a picture resampled smoothly as it is drawn, from its own
    // pixels, for the part of its target the renderer's clip lets through.
    enum class Kind { Fill, Copy, CopyEx, Geometry, Stretch };
    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;  // of the texture's pixels
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    std::array<SDL_Vertex, 4> vertices{};   // Geometry only
    SDL_Rect bounds{};                      // every pixel it may touch, on the screen
    SDL_Surface* pixels = nullptr;          // Stretch only: the picture's
    ResampledSprites* resampler = nullptr;  // Stretch only: what draws it

    // Whether drawing it clipped to a part of the screen gives that part the
    // very pixels it gets drawn whole: plain fills, one-to-one copies and
    // pictures resampled as they are drawn.
    bool Exact() const;
    // Draws it with the renderer's draw colour and blend mode as they are.
    void Run(SDL_Renderer* renderer) const;

    static DrawCommand Fill(const SDL_FRect& target, SDL_Color color);
    static DrawCommand Copy(const SizedTexture& texture, const SDL_Rect& source,
                            const SDL_FRect& target, SDL_Color color);
    static DrawCommand CopyEx(const SizedTexture& texture, const SDL_Rect& source,
                              const SDL_FRect& target, double angle, SDL_RendererFlip flip,
                              SDL_Color color);
    static DrawCommand Geometry(const SizedTexture& texture,
                                const std::array<SDL_Vertex, 4>& vertices);
    // `source` of the picture `texture`, whose pixels are `pixels`, stretched
    // over `target` (on whole pixels) by `resampler`.
    static DrawCommand Stretch(ResampledSprites& resampler, const SizedTexture& texture,
                               SDL_Surface* pixels, const SDL_Rect& source, const SDL_Rect& target,
                               SDL_Color color);
};

bool operator==(const DrawCommand& a, const DrawCommand& b);

// The part of the screen that differs between two frames' lists, as one
// rectangle: nothing when they are the same; the whole `screen` when the part
// cannot be redrawn alone exactly (a turned picture over it, or one SDL
// scales as it copies it).
std::optional<SDL_Rect> ChangedArea(const std::vector<DrawCommand>& before,
                                    const std::vector<DrawCommand>& now, const SDL_Rect& screen);

}  // namespace tp
