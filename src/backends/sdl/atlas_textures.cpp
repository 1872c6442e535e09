// Lazy loading and release of the atlas textures.
#include "backends/sdl/atlas_textures.h"

#include <SDL_image.h>

#include <cstdio>
#include <utility>

#include "platform/scene/sprite_catalogue.h"

namespace tp {
namespace {

// Drawn frames an atlas may go unused before it is released; reloading one
// costs a visible pause, so this is generous.
constexpr std::uint64_t kUnusedFrames = 600;
// The game's largest atlas, 2048 pixels square at most, four bytes a pixel.
constexpr std::size_t kLargestAtlasBytes = std::size_t{2048} * 2048 * 4;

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
// format; a streaming texture lends them out, so the decoded file is converted
// straight into it, and the atlas is held once and resampled from the texture.
TexturePtr LoadReadableTexture(SDL_Renderer* renderer, const std::string& path,
                               SurfacePtr& pixels) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    const Uint32 format = DrawingFormat(*loaded);
    const int width = loaded->w;
    const int height = loaded->h;
    TexturePtr texture(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* memory = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &memory, &pitch) != 0) return nullptr;
    const int converted = SDL_ConvertPixels(width, height, loaded->format->format, loaded->pixels,
                                            loaded->pitch, format, memory, pitch);
    SDL_UnlockTexture(texture.get());
    if (converted != 0) return nullptr;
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
      m_unusedFrames(kUnusedFrames) {
    if (m_sprites) m_slots.resize(m_sprites->Atlases().size());
}

AtlasPicture AtlasTextures::Get(int atlas) {
    if (atlas < 0 || atlas >= static_cast<int>(m_slots.size())) return {};
    Slot& slot = m_slots[static_cast<size_t>(atlas)];
    slot.lastUsed = m_frame;
    slot.lastDrawn = ++m_draws;
    if (!slot.texture && !slot.failed) {
        const std::string path =
            m_directory + "/" + m_sprites->Atlases()[static_cast<size_t>(atlas)];
        // The largest atlas, as a guess of this one's size before it is read.
        if (m_heldBytesLimit > 0) MakeRoomFor(kLargestAtlasBytes);
        if (m_keepPixels) {
            slot.texture = LoadReadableTexture(m_renderer, path, slot.pixels);
        } else if (SurfacePtr picture = LoadPicture(path)) {
            slot.texture = MakeTexture(m_renderer, picture.get());
        }
        if (slot.texture) {
            SDL_QueryTexture(slot.texture.get(), nullptr, nullptr, &slot.width, &slot.height);
        } else {
            // Reported once: its sprites are left out of every frame from now on.
            slot.failed = true;
            std::fprintf(stderr, "threepeaks: cannot load the picture %s: %s\n", path.c_str(),
                         SDL_GetError());
        }
    }
    return {{slot.texture.get(), slot.width, slot.height}, slot.pixels.get()};
}

void AtlasTextures::EndFrame() {
    for (Slot& slot : m_slots)
        if (slot.texture && m_frame - slot.lastUsed > m_unusedFrames) Release(slot);
    ++m_frame;
}

void AtlasTextures::Clear() {
    for (Slot& slot : m_slots) Release(slot);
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
            if (!oldest || slot.lastDrawn < oldest->lastDrawn) oldest = &slot;
        }
        if (!oldest || held + bytes <= m_heldBytesLimit) return;
        Release(*oldest);
    }
}

}  // namespace tp
