// Decoding the atlases, cutting their pictures, and releasing both.
#include "backends/sdl/atlas_textures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "backends/sdl/host_page.h"
#include "platform/scene/sprite_catalogue.h"

namespace tp {
namespace {

// Drawn frames a picture may go undrawn before it is released (a minute of
// animation): making it again means decoding its atlas, and the screens a
// player goes back to are made ready again each time they may be next.
constexpr std::uint64_t kUnusedFrames = 3600;
// Drawn frames a decoded atlas stays after a picture was last cut from it: a
// screen coming up draws its pictures over its first few frames.
constexpr std::uint64_t kDecodedFrames = 2;
// The pictures held at once: what a screen of the game shows and those it
// leads to, with room to spare; past it, those least recently drawn go.
constexpr std::size_t kPictureBytesLimit = std::size_t{28} << 20;
// Decoded atlases held at once, beyond the one being cut from: none, since a
// screen's pictures are cut one atlas after another.
constexpr std::size_t kAtlasBytesLimit = 0;

// The file of an atlas's first page: "panels.png" for "panels-2.png".
std::string FirstPageOf(const std::string& file) {
    const std::size_t dash = file.rfind('-');
    const std::size_t dot = file.rfind('.');
    if (dash == std::string::npos || dot == std::string::npos || dot < dash + 2) return file;
    for (std::size_t at = dash + 1; at < dot; ++at)
        if (file[at] < '0' || file[at] > '9') return file;
    return file.substr(0, dash) + file.substr(dot);
}

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The one colour of every pixel of the rectangle at `pixels` (rows `pitch`
// bytes apart, 32 bits a pixel), if it has only one.
std::optional<SDL_Color> UniformColour(const unsigned char* pixels, int pitch, int w, int h,
                                       const SDL_PixelFormat* format) {
    Uint32 first = 0;
    std::memcpy(&first, pixels, 4);
    for (int row = 0; row < h; ++row) {
        const unsigned char* line = pixels + static_cast<size_t>(row) * static_cast<size_t>(pitch);
        for (int x = 0; x < w; ++x)
            if (std::memcmp(line + static_cast<size_t>(x) * 4, &first, 4) != 0) return std::nullopt;
    }
    SDL_Color colour;
    SDL_GetRGBA(first, format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

}  // namespace

// The texture gets its own copy of the pixels; the caller still owns `picture` and may free it
// afterwards.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* picture) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, picture));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

AtlasTextures::AtlasTextures(SDL_Renderer* renderer, const SpriteCatalogue* sprites,
                             std::string directory, bool keepPixels)
    : m_renderer(renderer),
      m_sprites(sprites),
      m_directory(std::move(directory)),
      m_keepPixels(keepPixels),
      m_atlasBytesLimit(kAtlasBytesLimit) {
    if (!m_sprites) return;
    m_atlases.resize(m_sprites->Atlases().size());
    for (size_t index = 0; index < m_atlases.size(); ++index)
        m_atlases[index].firstPage = FirstPageOf(m_sprites->Atlases()[index]);
    std::vector<int> counts(m_atlases.size());
    for (const auto& [name, sprite] : m_sprites->Sprites()) {
        if (sprite.atlas < 0 || sprite.atlas >= static_cast<int>(m_atlases.size())) continue;
        const auto index = static_cast<size_t>(sprite.atlas);
        m_atlases[index].sole =
            ++counts[index] == 1 ? std::optional<Key>(KeyOf(sprite)) : std::nullopt;
    }
}

AtlasTextures::Key AtlasTextures::KeyOf(const SpriteInfo& sprite) {
    return {sprite.atlas, sprite.x, sprite.y, sprite.w, sprite.h};
}

AtlasPicture AtlasTextures::Get(const SpriteInfo& sprite) {
    if (sprite.atlas < 0 || sprite.atlas >= static_cast<int>(m_atlases.size())) return {};
    const Key key = KeyOf(sprite);
    auto it = m_pieces.find(key);
    Piece* piece = it != m_pieces.end() ? &it->second : nullptr;
    if (!piece && m_atlases[static_cast<size_t>(sprite.atlas)].fetching && !m_stills) {
        // Fetched by the page for this frame or one before: decoded between
        // frames like a picture made ahead, and drawn by a frame after that.
        Prepare(sprite);
        return {};
    }
    if (!piece && Decode(sprite.atlas)) {
        piece = Cut(key);
        CutPrepared(sprite.atlas);
    }
    if (!piece) return {};
    piece->lastUsed = m_frame;
    piece->drawnFrame = m_frame;
    // A picture made now makes room at once, not at the end of the frame.
    if (m_pictureBytes > PictureRoom()) TrimPictures(m_frame);
    piece->lastDrawn = ++m_draws;
    return {{piece->texture.get(), sprite.w, sprite.h, piece->version},
            piece->pixels.get(),
            piece->id,
            piece->uniform};
}

bool AtlasTextures::IsOpaque(const SpriteInfo& sprite) const {
    if (sprite.atlas < 0 || sprite.atlas >= static_cast<int>(m_atlases.size())) return false;
    return m_atlases[static_cast<size_t>(sprite.atlas)].opaque &&
           m_pieces.count(KeyOf(sprite)) != 0;
}

void AtlasTextures::Prepare(const SpriteInfo& sprite) {
    if (sprite.atlas < 0 || sprite.atlas >= static_cast<int>(m_atlases.size())) return;
    if (m_atlases[static_cast<size_t>(sprite.atlas)].failed) return;
    const Key key = KeyOf(sprite);
    if (auto it = m_pieces.find(key); it != m_pieces.end()) {
        // Held already: kept as if just drawn, for the screen that shows it next.
        it->second.lastUsed = m_frame;
        it->second.lastDrawn = ++m_draws;
        return;
    }
    if (std::find(m_prepared.begin(), m_prepared.end(), key) == m_prepared.end())
        m_prepared.push_back(key);
}

bool AtlasTextures::LoadPrepared(PictureDecoder::Clock::time_point deadline) {
    for (;;) {
        // The pictures of decoded atlases are cut at once; the first atlas
        // still to decode is decoded next.
        int next = -1;
        bool cut = false;
        for (auto it = m_prepared.begin(); it != m_prepared.end();) {
            const int index = std::get<0>(*it);
            Atlas& atlas = m_atlases[static_cast<size_t>(index)];
            if (m_pieces.count(*it) || atlas.failed || (atlas.absent && !atlas.fetching)) {
                it = m_prepared.erase(it);
            } else if (atlas.decoded && !atlas.loading) {
                Cut(*it);
                it = m_prepared.erase(it);
                cut = true;
            } else {
                // An atlas the page still fetches is decoded once it is here.
                if (next < 0 && !AwaitsFetch(atlas, index)) next = index;
                ++it;
            }
        }
        // What was asked of the decoded atlases is cut: they are not kept for
        // a frame to come, so that no more than one is held at a time.
        if (cut && !m_stills) {
            for (Atlas& atlas : m_atlases)
                if (!atlas.loading) Release(atlas);
            TrimPictures(m_frame - 1);  // between frames: the last one is on screen
        }
        if (next < 0) return false;
        if (PictureDecoder::Clock::now() >= deadline) return true;
        Atlas& atlas = m_atlases[static_cast<size_t>(next)];
        if (!atlas.loading && Begin(atlas, next, false))
            TrimPictures(m_frame - 1);  // its room among the pictures
        if (atlas.loading) Continue(atlas, next, deadline);
        if (atlas.loading) return true;  // the deadline passed
    }
}

std::size_t AtlasTextures::AtlasBytes() const {
    std::size_t held = 0;
    for (const Atlas& atlas : m_atlases)
        if (atlas.decoded) held += BytesOf(atlas.decoded->w, atlas.decoded->h);
    return held;
}

std::string AtlasTextures::PathOf(int atlas) const {
    return m_directory + "/" + m_sprites->Atlases()[static_cast<size_t>(atlas)];
}

bool AtlasTextures::AwaitsFetch(Atlas& atlas, int index) const {
    return atlas.fetching && page::FetchMissing(PathOf(index)) == page::Fetch::Pending;
}

// An atlas's pages come together, as the one file it was: a screen that drew
// one of them has the others too, with no network as well.
void AtlasTextures::FetchOtherPages(int index) {
    const std::string& first = m_atlases[static_cast<size_t>(index)].firstPage;
    for (size_t other = 0; other < m_atlases.size(); ++other) {
        Atlas& page = m_atlases[other];
        if (static_cast<int>(other) == index || page.fetching || page.firstPage != first) continue;
        page.fetching = page::FetchMissing(PathOf(static_cast<int>(other))) != page::Fetch::None;
    }
}

bool AtlasTextures::Decode(int index) {
    Atlas& atlas = m_atlases[static_cast<size_t>(index)];
    if (atlas.failed) return false;
    if (!atlas.loading && !atlas.decoded) {
        if (!Begin(atlas, index, true)) return false;
        TrimPictures(m_frame);  // its room among the pictures
    }
    if (atlas.loading) Continue(atlas, index, PictureDecoder::Clock::time_point::max());
    return atlas.decoded && !atlas.loading;
}

bool AtlasTextures::Begin(Atlas& atlas, int index, bool mayFetch) {
    // An atlas a page did not package is decoded once it has been fetched.
    if (AwaitsFetch(atlas, index)) return false;
    const std::string path = PathOf(index);
    auto loading = std::make_unique<Loading>(path);
    PictureDecoder& decoder = loading->decoder;
    if (decoder.Failed() && !mayFetch && !atlas.fetching) {
        // Not here (a page fetches it when a screen first draws it): nothing
        // is downloaded for a screen that may never come up.
        atlas.absent = true;
        return false;
    }
    if (decoder.Failed()) {
        if (!atlas.fetching && page::FetchMissing(path) == page::Fetch::Pending) {
            atlas.fetching = true;
            FetchOtherPages(index);
            return false;
        }
        Fail(atlas, index, decoder.Error());
        return false;
    }
    // The others go first, even for an atlas decoded into its texture.
    const bool onePicture = IsOnePicture(atlas, decoder);
    TrimAtlases(onePicture ? 0 : BytesOf(decoder.Width(), decoder.Height()));
    if (!onePicture || !DecodeIntoTexture(atlas, decoder))
        atlas.decoded.reset(SDL_CreateRGBSurfaceWithFormat(0, decoder.Width(), decoder.Height(), 32,
                                                           decoder.Format()));
    if (!atlas.decoded) {
        Fail(atlas, index, SDL_GetError());
        return false;
    }
    atlas.opaque = !decoder.HasAlpha();
    atlas.absent = false;
    atlas.loading = std::move(loading);
    return true;
}

// A software renderer's streaming texture keeps its pixels in memory, where a
// picture that is a whole atlas is decoded: it is never held twice.
bool AtlasTextures::IsOnePicture(const Atlas& atlas, const PictureDecoder& decoder) const {
    return m_keepPixels && atlas.sole &&
           *atlas.sole == Key{std::get<0>(*atlas.sole), 0, 0, decoder.Width(), decoder.Height()};
}

bool AtlasTextures::DecodeIntoTexture(Atlas& atlas, const PictureDecoder& decoder) {
    TexturePtr texture(SDL_CreateTexture(m_renderer, decoder.Format(), SDL_TEXTUREACCESS_STREAMING,
                                         decoder.Width(), decoder.Height()));
    void* memory = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &memory, &pitch) != 0) return false;
    SDL_UnlockTexture(texture.get());
    atlas.decoded.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        memory, decoder.Width(), decoder.Height(), 32, pitch, decoder.Format()));
    if (atlas.decoded) atlas.direct = std::move(texture);
    return atlas.decoded != nullptr;
}

void AtlasTextures::Release(Atlas& atlas) {
    atlas.decoded.reset();
    atlas.direct.reset();
}

void AtlasTextures::Continue(Atlas& atlas, int index, PictureDecoder::Clock::time_point deadline) {
    PictureDecoder& decoder = atlas.loading->decoder;
    SDL_Surface& into = *atlas.decoded;
    if (decoder.DecodeUntil(static_cast<unsigned char*>(into.pixels), into.pitch, deadline)) {
        atlas.loading.reset();
        atlas.lastCut = m_frame;
    } else if (decoder.Failed()) {
        Fail(atlas, index, decoder.Error());
    }
}

// Reported once: its sprites are left out of every frame from now on.
void AtlasTextures::Fail(Atlas& atlas, int index, const std::string& why) {
    atlas.failed = true;
    atlas.loading.reset();
    Release(atlas);
    std::fprintf(stderr, "threepeaks: cannot load the picture %s: %s\n", PathOf(index).c_str(),
                 why.c_str());
}

// The sprite's rectangle copied out of its decoded atlas into a texture of its
// own. A software renderer keeps a texture's pixels in memory and a streaming
// texture lends them out: the picture is resampled from them, never held twice.
AtlasTextures::Piece* AtlasTextures::Cut(const Key& key) {
    const auto [index, x, y, w, h] = key;
    Atlas& atlas = m_atlases[static_cast<size_t>(index)];
    SDL_Surface& from = *atlas.decoded;
    atlas.lastCut = m_frame;
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > from.w || y + h > from.h) return nullptr;
    const Uint32 format = from.format->format;
    const auto* source = static_cast<const unsigned char*>(from.pixels) +
                         static_cast<size_t>(y) * static_cast<size_t>(from.pitch) +
                         static_cast<size_t>(x) * 4;
    Piece piece;
    if (atlas.direct && key == atlas.sole) {
        // Decoded into its texture: the picture is the atlas.
        piece.texture = std::move(atlas.direct);
        piece.pixels = std::move(atlas.decoded);
    } else if (m_keepPixels) {
        piece.texture.reset(
            SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h));
        void* memory = nullptr;
        int pitch = 0;
        if (!piece.texture || SDL_LockTexture(piece.texture.get(), nullptr, &memory, &pitch) != 0)
            return nullptr;
        for (int row = 0; row < h; ++row)
            std::memcpy(static_cast<unsigned char*>(memory) + static_cast<size_t>(row) * pitch,
                        source + static_cast<size_t>(row) * static_cast<size_t>(from.pitch),
                        static_cast<size_t>(w) * 4);
        SDL_UnlockTexture(piece.texture.get());
        // A view of the texture's own pixels: it owns nothing and goes before it.
        piece.pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(memory, w, h, 32, pitch, format));
        if (!piece.pixels) return nullptr;
    } else {
        piece.texture.reset(SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!piece.texture || SDL_UpdateTexture(piece.texture.get(), nullptr, source, from.pitch))
            return nullptr;
    }
    SDL_SetTextureBlendMode(piece.texture.get(),
                            atlas.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(piece.texture.get(), SDL_ScaleModeLinear);
    piece.uniform = UniformColour(source, from.pitch, w, h, from.format);
    piece.id = m_nextId++;
    piece.version = NextTextureVersion();
    // Counted as drawn now: a picture made ahead is about to be.
    piece.lastUsed = m_frame;
    piece.lastDrawn = ++m_draws;
    m_pictureBytes += BytesOf(w, h);
    return &m_pieces.insert_or_assign(key, std::move(piece)).first->second;
}

void AtlasTextures::CutPrepared(int index) {
    const Atlas& atlas = m_atlases[static_cast<size_t>(index)];
    for (auto it = m_prepared.begin(); it != m_prepared.end();) {
        // A page that is one picture becomes it when cut, and is gone.
        if (std::get<0>(*it) != index || !atlas.decoded || atlas.loading) {
            ++it;
            continue;
        }
        if (!m_pieces.count(*it)) Cut(*it);
        it = m_prepared.erase(it);
    }
}

void AtlasTextures::EndFrame() {
    // Stills keep only what they draw.
    const std::uint64_t unused = m_stills ? 0 : kUnusedFrames;
    for (auto it = m_pieces.begin(); it != m_pieces.end();) {
        if (m_frame - it->second.lastUsed > unused) {
            m_pictureBytes -= BytesOf(std::get<3>(it->first), std::get<4>(it->first));
            it = m_pieces.erase(it);
        } else {
            ++it;
        }
    }
    TrimPictures(m_frame);
    // A decoded atlas goes once its pictures are cut, unless stills keep it
    // for the next picture (within their budget).
    if (!m_stills)
        for (Atlas& atlas : m_atlases)
            if (atlas.decoded && !atlas.loading && m_frame - atlas.lastCut > kDecodedFrames)
                Release(atlas);
    ++m_frame;
}

// The pictures' budget less the atlas pages decoded now: a page being cut
// from takes its room from the pictures.
std::size_t AtlasTextures::PictureRoom() const {
    const std::size_t decoded = AtlasBytes();
    return decoded < kPictureBytesLimit ? kPictureBytesLimit - decoded : 0;
}

// Past the room, the pictures least recently drawn (or made ahead) go, never
// one the frame on screen draws (a frame that shows more keeps them all).
void AtlasTextures::TrimPictures(std::uint64_t shownFrame) {
    while (m_pictureBytes > PictureRoom()) {
        auto oldest = m_pieces.end();
        for (auto it = m_pieces.begin(); it != m_pieces.end(); ++it)
            if (it->second.drawnFrame != shownFrame &&
                (oldest == m_pieces.end() || it->second.lastDrawn < oldest->second.lastDrawn))
                oldest = it;
        if (oldest == m_pieces.end()) return;
        m_pictureBytes -= BytesOf(std::get<3>(oldest->first), std::get<4>(oldest->first));
        m_pieces.erase(oldest);
    }
}

// Decoded atlases beyond the budget go, the least recently cut from first.
void AtlasTextures::TrimAtlases(std::size_t room) {
    while (AtlasBytes() + room > m_atlasBytesLimit) {
        Atlas* oldest = nullptr;
        for (Atlas& atlas : m_atlases)
            if (atlas.decoded && !atlas.loading && (!oldest || atlas.lastCut < oldest->lastCut))
                oldest = &atlas;
        if (!oldest) return;
        Release(*oldest);
    }
}

void AtlasTextures::Clear() {
    m_pieces.clear();
    m_pictureBytes = 0;
    for (Atlas& atlas : m_atlases) {
        atlas.loading.reset();
        Release(atlas);
    }
    m_prepared.clear();
}

}  // namespace tp
