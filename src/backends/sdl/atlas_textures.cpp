// Lazy loading and release of the atlas textures.
#include "backends/sdl/atlas_textures.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "backends/sdl/host_page.h"
#include "platform/scene/sprite_catalogue.h"

namespace tp {
namespace {

// Drawn frames an atlas may go unused before it is released; reloading one
// costs a visible pause, so this is generous.
constexpr std::uint64_t kUnusedFrames = 600;
// The game's largest atlas, 2048 pixels square at most, four bytes a pixel.
constexpr std::size_t kLargestAtlasBytes = std::size_t{2048} * 2048 * 4;
// What a screen of the game draws from, and a little more: going back to the
// screen just left seldom loads anything again.
constexpr std::size_t kHeldBytesLimit = std::size_t{40} << 20;

// An atlas's size once decoded, read from its PNG header (the largest an
// atlas can be when the header cannot be read, nothing when there is no file).
std::size_t DecodedBytes(const std::string& path) {
    unsigned char header[24] = {};
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return 0;  // not there (yet): nothing will be loaded
    const bool read = SDL_RWread(file, header, sizeof header, 1) == 1;
    SDL_RWclose(file);
    if (!read) return kLargestAtlasBytes;
    const auto number = [&header](int at) {
        return std::size_t{header[at]} << 24 | std::size_t{header[at + 1]} << 16 |
               std::size_t{header[at + 2]} << 8 | std::size_t{header[at + 3]};
    };
    const std::size_t width = number(16);
    const std::size_t height = number(20);
    if (width == 0 || height == 0 || width * height > kLargestAtlasBytes / 4)
        return kLargestAtlasBytes;
    return width * height * 4;
}

bool HasAlpha(const SDL_Surface& surface) {
    return SDL_ISPIXELFORMAT_ALPHA(surface.format->format) || surface.format->palette != nullptr;
}

}  // namespace

Uint32 DrawingFormat(const SDL_Surface& picture) {
    return HasAlpha(picture) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
}

SurfacePtr LoadPicture(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), DrawingFormat(*loaded), 0));
}

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* picture) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, picture));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// A software renderer keeps a texture's pixels in memory in the texture's
// format; a streaming texture lends them out, so the file is decoded straight
// into it: the atlas is never held twice, not even while it loads, and it is
// resampled from the texture. ARGB8888 is B, G, R, A in memory, as is
// RGB888 with its unused byte where the alpha would be.
TexturePtr LoadReadableTexture(SDL_Renderer* renderer, const std::string& path,
                               SurfacePtr& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        SDL_SetError("%s", image.message);
        return nullptr;
    }
    const Uint32 format =
        (image.format & PNG_FORMAT_FLAG_ALPHA) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    image.format = PNG_FORMAT_BGRA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    TexturePtr texture(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* memory = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &memory, &pitch) != 0) {
        png_image_free(&image);
        return nullptr;
    }
    const bool decoded = png_image_finish_read(&image, nullptr, memory, pitch, nullptr) != 0;
    SDL_UnlockTexture(texture.get());
    if (!decoded) {
        SDL_SetError("%s", image.message);
        png_image_free(&image);
        return nullptr;
    }
    SDL_SetTextureBlendMode(
        texture.get(), SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // A view of the texture's own pixels: it owns nothing and goes before it.
    pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, pitch, format));
    if (!pixels) return nullptr;
    return texture;
}

AtlasTextures::AtlasTextures(SDL_Renderer* renderer, const SpriteCatalogue* sprites,
                             std::string directory, bool keepPixels)
    : m_renderer(renderer),
      m_sprites(sprites),
      m_directory(std::move(directory)),
      m_keepPixels(keepPixels),
      m_unusedFrames(kUnusedFrames),
      m_heldBytesLimit(kHeldBytesLimit) {
    if (m_sprites) m_slots.resize(m_sprites->Atlases().size());
}

AtlasPicture AtlasTextures::Get(int atlas) {
    if (atlas < 0 || atlas >= static_cast<int>(m_slots.size())) return {};
    Slot& slot = m_slots[static_cast<size_t>(atlas)];
    slot.lastUsed = m_frame;
    slot.lastDrawn = ++m_draws;
    if (!slot.texture && !slot.failed) Load(slot, atlas);
    return {{slot.texture.get(), slot.width, slot.height}, slot.pixels.get()};
}

bool AtlasTextures::IsOpaque(int atlas) const {
    if (atlas < 0 || atlas >= static_cast<int>(m_slots.size())) return false;
    const Slot& slot = m_slots[static_cast<size_t>(atlas)];
    return slot.texture && slot.opaque;
}

void AtlasTextures::Prepare(int atlas) {
    if (atlas < 0 || atlas >= static_cast<int>(m_slots.size())) return;
    const Slot& slot = m_slots[static_cast<size_t>(atlas)];
    if (slot.texture || slot.failed) return;
    if (std::find(m_prepared.begin(), m_prepared.end(), atlas) == m_prepared.end())
        m_prepared.push_back(atlas);
}

bool AtlasTextures::LoadOnePrepared() {
    while (!m_prepared.empty()) {
        const int atlas = m_prepared.front();
        m_prepared.erase(m_prepared.begin());
        Slot& slot = m_slots[static_cast<size_t>(atlas)];
        if (slot.texture || slot.failed) continue;
        // Counted as used now, so that it is still there when first drawn.
        slot.lastUsed = m_frame;
        slot.lastDrawn = ++m_draws;
        Load(slot, atlas);
        break;
    }
    return !m_prepared.empty();
}

void AtlasTextures::Load(Slot& slot, int atlas) {
    const std::string path = m_directory + "/" + m_sprites->Atlases()[static_cast<size_t>(atlas)];
    // An atlas a page did not package is drawn once it has been fetched.
    if (slot.fetching && page::FetchMissing(path) == page::Fetch::Pending) return;
    MakeRoomFor(DecodedBytes(path));
    if (m_keepPixels) {
        slot.texture = LoadReadableTexture(m_renderer, path, slot.pixels);
    } else if (SurfacePtr picture = LoadPicture(path)) {
        slot.texture = MakeTexture(m_renderer, picture.get());
    }
    if (!slot.texture && !slot.fetching && page::FetchMissing(path) == page::Fetch::Pending) {
        slot.fetching = true;
        return;
    }
    if (slot.texture) {
        Uint32 format = 0;
        SDL_QueryTexture(slot.texture.get(), &format, nullptr, &slot.width, &slot.height);
        slot.opaque = !SDL_ISPIXELFORMAT_ALPHA(format);
    } else {
        // Reported once: its sprites are left out of every frame from now on.
        slot.failed = true;
        std::fprintf(stderr, "threepeaks: cannot load the picture %s: %s\n", path.c_str(),
                     SDL_GetError());
    }
}

void AtlasTextures::EndFrame() {
    for (Slot& slot : m_slots)
        if (slot.texture && m_frame - slot.lastUsed > m_unusedFrames) Release(slot);
    ++m_frame;
}

void AtlasTextures::Clear() {
    for (Slot& slot : m_slots) Release(slot);
    m_prepared.clear();
}

void AtlasTextures::Release(Slot& slot) {
    slot.pixels.reset();
    slot.texture.reset();
}

void AtlasTextures::MakeRoomFor(std::size_t bytes) {
    while (true) {
        std::size_t held = 0;
        Slot* oldest = nullptr;
        for (Slot& slot : m_slots) {
            if (!slot.texture) continue;
            held +=
                static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(slot.height) * 4;
            const bool inUse = m_keepDrawnFromThisFrame && slot.lastUsed == m_frame;
            if (!inUse && (!oldest || slot.lastDrawn < oldest->lastDrawn)) oldest = &slot;
        }
        if (!oldest || held + bytes <= m_heldBytesLimit) return;
        Release(*oldest);
    }
}

}  // namespace tp
