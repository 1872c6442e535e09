// Owning handles for SDL's objects, so that every texture, surface, renderer and
// window is released exactly once, on every path.
#pragma once

#include <SDL.h>

#include <memory>

namespace tp {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

// A texture with its size in pixels, which drawing needs at every use.
struct SizedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace tp
