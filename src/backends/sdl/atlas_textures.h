// The sprite atlases as textures of one renderer, loaded when a sprite of theirs
// is first drawn: the game has sixteen deck atlases and uses one, so most are
// never loaded. An atlas not drawn for a while is released again, and sooner
// when the atlases held would pass a limit: a screen left a moment ago gives
// way to the one shown now. In a page, an atlas left out of the package is
// fetched when first drawn.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace tp {

class SpriteCatalogue;

// An atlas as drawn: its texture, and for a software renderer its pixels, from
// which pictures are resampled (the texture's own, not a second copy).
struct AtlasPicture {
    SizedTexture texture;
    SDL_Surface* pixels = nullptr;
};

class AtlasTextures {
public:
    // `keepPixels`: make each atlas's pixels readable (a software renderer's
    // textures only).
    AtlasTextures(SDL_Renderer* renderer, const SpriteCatalogue* sprites, std::string directory,
                  bool keepPixels);

    // An atlas of the catalogue; nothing when the index is out of range or the
    // file cannot be read (reported once, on stderr).
    AtlasPicture Get(int atlas);

    // Whether the atlas is loaded and has no transparency: its pictures hide
    // whatever lies under them.
    bool IsOpaque(int atlas) const;

    // Queues the atlas to be loaded by LoadOnePrepared, before it is drawn.
    void Prepare(int atlas);
    // Loads the first queued atlas not yet loaded; whether more remain queued.
    bool LoadOnePrepared();

    // Ends a drawn frame: atlases that no frame has drawn from for a while are
    // released (a deck the player no longer uses, a picker's thumbnails).
    void EndFrame();
    // Forgets every texture, for when the renderer has lost them.
    void Clear();
    // Frames far apart (screenshots): an atlas is kept only while the frames
    // draw from it, since the next may show another screen altogether, and
    // the atlases held at once stay under `bytes`: the one least recently
    // drawn from makes room for a new one, to be loaded again if it is needed.
    void KeepOnlyWhatIsDrawn(std::size_t bytes) {
        m_unusedFrames = 0;
        m_heldBytesLimit = bytes;
        m_keepDrawnFromThisFrame = false;
    }

private:
    struct Slot {
        TexturePtr texture;
        SurfacePtr pixels;  // a view of the texture's pixels
        int width = 0;
        int height = 0;
        bool failed = false;
        bool opaque = false;
        bool fetching = false;  // asked of the page, not packaged with it
        std::uint64_t lastUsed = 0;
        std::uint64_t lastDrawn = 0;  // the count of draws when last drawn from
    };

    void Load(Slot& slot, int atlas);
    void MakeRoomFor(std::size_t bytes);
    void Release(Slot& slot);

    SDL_Renderer* m_renderer;
    const SpriteCatalogue* m_sprites;
    std::string m_directory;
    bool m_keepPixels;
    std::vector<Slot> m_slots;
    std::vector<int> m_prepared;  // queued by Prepare, the first first
    std::uint64_t m_frame = 0;
    std::uint64_t m_unusedFrames;
    // Past this, atlases are released, the least recently drawn first, to make
    // room for a new one: in a window only those this frame has not drawn
    // from (a frame that draws from more keeps them all), in stills any.
    std::size_t m_heldBytesLimit;
    bool m_keepDrawnFromThisFrame = true;
    std::uint64_t m_draws = 0;
};

// Reads a PNG in a format the software renderer blends quickly: pictures with
// transparency as ARGB, opaque ones without an alpha channel so that they are
// copied rather than blended.
SurfacePtr LoadPicture(const std::string& path);
// A texture of the picture, smoothly scaled when drawn at another size.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* picture);

}  // namespace tp
