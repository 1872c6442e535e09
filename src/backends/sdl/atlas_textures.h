// The sprite atlases as textures of one renderer, loaded when a sprite of theirs
// is first drawn: the game has sixteen deck atlases and uses one, so most are
// never loaded. An atlas not drawn for a while is released again. In a page,
// an atlas left out of the package is fetched when first drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace tp {

class SpriteCatalogue;

// An atlas as drawn: its texture, and for a software renderer its pixels, from
// which pictures are resampled.
struct AtlasPicture {
    SizedTexture texture;
    SDL_Surface* pixels = nullptr;
};

class AtlasTextures {
public:
    // `keepPixels`: keep each atlas's pixels beside its texture.
    AtlasTextures(SDL_Renderer* renderer, const SpriteCatalogue* sprites, std::string directory,
                  bool keepPixels);

    // An atlas of the catalogue; nothing when the index is out of range or the
    // file cannot be read (reported once, on stderr).
    AtlasPicture Get(int atlas);

    // Ends a drawn frame: atlases that no frame has drawn from for a while are
    // released (a deck the player no longer uses, a picker's thumbnails).
    void EndFrame();
    // Forgets every texture, for when the renderer has lost them.
    void Clear();

private:
    struct Slot {
        TexturePtr texture;
        SurfacePtr pixels;
        int width = 0;
        int height = 0;
        bool failed = false;
        bool fetching = false;  // asked of the page, not packaged with it
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* m_renderer;
    const SpriteCatalogue* m_sprites;
    std::string m_directory;
    bool m_keepPixels;
    std::vector<Slot> m_slots;
    std::uint64_t m_frame = 0;
};

// Reads a PNG in a format the software renderer blends quickly: pictures with
// transparency as ARGB, opaque ones without an alpha channel so that they are
// copied rather than blended.
SurfacePtr LoadPicture(const std::string& path);
// A texture of the picture, smoothly scaled when drawn at another size.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* picture);

}  // namespace tp
