// Owning handles for SDL's objects, so that every texture, surface, renderer and
// window is released exactly once, on every path.
#pragma once

#include <SDL.h>

#include <cstdint>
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

// A texture with its size in pixels, which drawing needs at every use, and
// the version of its pixels: a number no other picture has had, so that a
// frame can tell a texture drawn before from a new one at the same address.
struct SizedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
};

// A number for the pixels of a texture just made.
inline std::uint64_t NextTextureVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace tp
