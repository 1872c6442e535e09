// The sprites of the atlases as textures of one renderer, each picture a small
// texture of its own cut from its decoded atlas: a screen holds what it shows,
// not the whole of every atlas it draws one picture from. An atlas (a page of
// a few MB at most) is decoded when a picture of it is first drawn, or ahead,
// a slice at a time between frames, for a screen about to come up; the
// decoded atlas goes a moment after its pictures are cut, and another is
// decoded only once the others have gone. An atlas that is one picture is
// decoded straight into its texture, with nothing to cut from. A picture not
// drawn for a while is released, and sooner when the pictures held pass a
// budget: those least recently drawn first, never one the last frame drew. In
// a page, an atlas left out of the package is fetched when first needed, all
// the pages of the atlas it is a page of at once.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backends/sdl/picture_decoder.h"
#include "backends/sdl/sdl_handles.h"

namespace tp {

class SpriteCatalogue;
struct SpriteInfo;

// A sprite as drawn: its texture, the whole of which is the picture, and for a
// software renderer its pixels, from which it is resampled (the texture's
// own, not a second copy). `id` names the picture among all those ever cut.
// A picture of one colour throughout (a square of white that a dimming layer
// stretches over the screen) says which: it is painted as a plain fill, at any
// size, instead of as a copy the size of what it covers.
struct AtlasPicture {
    SizedTexture texture;
    SDL_Surface* pixels = nullptr;
    int id = -1;
    std::optional<SDL_Color> uniform;
};

class AtlasTextures {
public:
    // `keepPixels`: make each picture's pixels readable (a software
    // renderer's textures only).
    AtlasTextures(SDL_Renderer* renderer, const SpriteCatalogue* sprites, std::string directory,
                  bool keepPixels);

    // The sprite's picture; nothing when its atlas is out of range or cannot
    // be read (reported once, on stderr).
    AtlasPicture Get(const SpriteInfo& sprite);

    // Whether the sprite's picture is ready and its atlas has no transparency:
    // it hides whatever lies under it.
    bool IsOpaque(const SpriteInfo& sprite) const;

    // Queues the sprite's picture to be made by LoadPrepared, before it is drawn.
    void Prepare(const SpriteInfo& sprite);
    // Goes on decoding the atlases of the queued pictures, the first first,
    // until they are all made or `deadline` has passed; whether any remain
    // that can be made now (not those whose atlas a page is still fetching).
    bool LoadPrepared(PictureDecoder::Clock::time_point deadline);

    // The bytes of the pictures held, and of the atlases decoded or being decoded.
    std::size_t PictureBytes() const { return m_pictureBytes; }
    std::size_t AtlasBytes() const;

    // Ends a drawn frame: pictures and decoded atlases no longer needed go.
    void EndFrame();
    // Forgets every texture, for when the renderer has lost them.
    void Clear();
    // Frames far apart (screenshots): a picture is kept only while the frames
    // draw it, since the next may show another screen altogether, and the
    // decoded atlases are kept for the next, at most `bytes` of them: the one
    // least recently cut from makes room for a new one.
    void KeepOnlyWhatIsDrawn(std::size_t bytes) {
        m_stills = true;
        m_atlasBytesLimit = bytes;
    }

private:
    // An atlas being decoded into a picture of it in memory.
    struct Loading {
        explicit Loading(const std::string& path) : decoder(path) {}
        PictureDecoder decoder;
    };
    using Key = std::tuple<int, int, int, int, int>;  // atlas, x, y, w, h
    struct Atlas {
        SurfacePtr decoded;  // whole once `loading` is gone
        std::unique_ptr<Loading> loading;
        std::string firstPage;    // the file of the first page of the atlas it is a page of
        std::optional<Key> sole;  // the one sprite of an atlas that is one picture
        TexturePtr direct;        // its texture, which `decoded` is a view of
        bool failed = false;
        bool opaque = false;
        bool fetching = false;      // asked of the page, not packaged with it
        bool absent = false;        // not here when made ahead: left to the draw
        std::uint64_t lastCut = 0;  // the frame that last cut a picture from it
    };
    struct Piece {
        TexturePtr texture;
        SurfacePtr pixels;  // a view of the texture's pixels
        int id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t lastDrawn = 0;                   // the count of draws when last drawn
        std::uint64_t drawnFrame = ~std::uint64_t{0};  // the frame that last drew it
        std::optional<SDL_Color> uniform;
    };

    static Key KeyOf(const SpriteInfo& sprite);
    std::string PathOf(int atlas) const;
    bool AwaitsFetch(Atlas& atlas, int index) const;
    // Asks the page for the atlas's other pages, once it must fetch one.
    void FetchOtherPages(int index);
    // Decodes the atlas whole, now; false when it cannot be (yet).
    bool Decode(int index);
    // Starts decoding the atlas; false when it cannot (yet). Only with
    // `mayFetch` does a page fetch an atlas it did not package.
    bool Begin(Atlas& atlas, int index, bool mayFetch);
    void Continue(Atlas& atlas, int index, PictureDecoder::Clock::time_point deadline);
    void Fail(Atlas& atlas, int index, const std::string& why);
    // The decoded pixels of the atlas go (and the texture being decoded into).
    static void Release(Atlas& atlas);
    // Whether the atlas is one picture whose texture it may be decoded into
    // (a software renderer's, whose pixels are readable).
    bool IsOnePicture(const Atlas& atlas, const PictureDecoder& decoder) const;
    // Room for the decoded atlas in the memory its picture will have.
    bool DecodeIntoTexture(Atlas& atlas, const PictureDecoder& decoder);
    Piece* Cut(const Key& key);
    // The pictures asked of the decoded atlas, cut while it is here.
    void CutPrepared(int index);
    // The pictures' budget, less the atlases decoded: a page being cut from
    // takes its room from the pictures least recently drawn.
    std::size_t PictureRoom() const;
    void TrimPictures(std::uint64_t shownFrame);
    void TrimAtlases(std::size_t room);

    SDL_Renderer* m_renderer;
    const SpriteCatalogue* m_sprites;
    std::string m_directory;
    bool m_keepPixels;
    std::vector<Atlas> m_atlases;
    std::map<Key, Piece> m_pieces;
    std::vector<Key> m_prepared;  // queued by Prepare, the first first
    std::size_t m_pictureBytes = 0;
    std::size_t m_atlasBytesLimit;
    std::uint64_t m_frame = 0;
    std::uint64_t m_draws = 0;
    int m_nextId = 0;
    bool m_stills = false;
};

// A texture of the picture, smoothly scaled when drawn at another size.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* picture);

}  // namespace tp
