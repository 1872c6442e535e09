// Lazy loading and release of the atlas textures.
#include "backends/sdl/atlas_textures.h"

#include <SDL_image.h>

#include <cstdio>
#include <utility>

#include "backends/sdl/host_page.h"
#include "platform/scene/sprite_catalogue.h"

namespace tp {
namespace {

// Drawn frames an atlas may go unused before it is released; reloading one
// costs a visible pause, so this is generous.
constexpr std::uint64_t kUnusedFrames = 600;

bool HasAlpha(const SDL_Surface& surface) {
    return SDL_ISPIXELFORMAT_ALPHA(surface.format->format) || surface.format->palette != nullptr;
}

}  // namespace

SurfacePtr LoadPicture(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    const Uint32 format = HasAlpha(*loaded) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
}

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
      m_keepPixels(keepPixels) {
    if (m_sprites) m_slots.resize(m_sprites->Atlases().size());
}

AtlasPicture AtlasTextures::Get(int atlas) {
    if (atlas < 0 || atlas >= static_cast<int>(m_slots.size())) return {};
    Slot& slot = m_slots[static_cast<size_t>(atlas)];
    slot.lastUsed = m_frame;
    if (!slot.texture && !slot.failed) {
        const std::string path =
            m_directory + "/" + m_sprites->Atlases()[static_cast<size_t>(atlas)];
        // An atlas a page did not package is drawn once it has been fetched.
        if (slot.fetching && page::FetchMissing(path) == page::Fetch::Pending) return {};
        SurfacePtr picture = LoadPicture(path);
        if (!picture && !slot.fetching && page::FetchMissing(path) == page::Fetch::Pending) {
            slot.fetching = true;
            return {};
        }
        if (picture) slot.texture = MakeTexture(m_renderer, picture.get());
        if (slot.texture) {
            slot.width = picture->w;
            slot.height = picture->h;
            if (m_keepPixels) slot.pixels = std::move(picture);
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
        if (slot.texture && m_frame - slot.lastUsed > kUnusedFrames) {
            slot.texture.reset();
            slot.pixels.reset();
        }
    ++m_frame;
}

void AtlasTextures::Clear() {
    for (Slot& slot : m_slots) {
        slot.texture.reset();
        slot.pixels.reset();
    }
}

}  // namespace tp
