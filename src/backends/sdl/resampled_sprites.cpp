// The cache of resampled pictures and the resampling itself.
#include "backends/sdl/resampled_sprites.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "backends/sdl/linear_stretch.h"

namespace tp {
namespace {

// Kept while each frame draws them: a picture drawn every frame stays, one
// drawn at a new size every frame (or a screen of a new size) keeps only the
// copies of the frame just drawn, which the next compares its sizes with.
constexpr std::uint64_t kUnusedFrames = 0;
// The time a frame spends smoothing pictures, in seconds: a whole screen of
// them at once would keep its first frame from the display for too long.
constexpr double kSmoothingPerFrame = 0.010;
// The rows DrawStretched resamples at a time: at a phone's width a strip holds
// a quarter of a megabyte.
constexpr int kStripRows = 64;

SurfacePtr MakeSurface(int width, int height, Uint32 format) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

}  // namespace

bool ResampleInto(SDL_Surface* pixels, const SDL_Rect& source, SDL_Surface* target) {
    const Uint32 format = pixels->format->format;
    const int width = target->w;
    const int height = target->h;
    SurfacePtr halved;
    SDL_Surface* from = pixels;
    SDL_Rect area = source;
    while (area.w > 2 * width || area.h > 2 * height) {
        SurfacePtr half = MakeSurface(area.w > 2 * width ? area.w / 2 : area.w,
                                      area.h > 2 * height ? area.h / 2 : area.h, format);
        if (!half || SDL_SoftStretchLinear(from, &area, half.get(), nullptr) != 0) break;
        area = {0, 0, half->w, half->h};
        halved = std::move(half);
        from = halved.get();
    }
    return SDL_SoftStretchLinear(from, &area, target, nullptr) == 0;
}

SurfacePtr Resample(SDL_Surface* pixels, const SDL_Rect& source, int width, int height) {
    SurfacePtr result = MakeSurface(width, height, pixels->format->format);
    if (!result || !ResampleInto(pixels, source, result.get())) return nullptr;
    return result;
}

SurfacePtr QuickResample(SDL_Surface* pixels, const SDL_Rect& source, int width, int height) {
    SurfacePtr result = MakeSurface(width, height, pixels->format->format);
    SDL_Rect area = source;
    if (!result || SDL_SoftStretch(pixels, &area, result.get(), nullptr) != 0) return nullptr;
    return result;
}

SizedTexture ResampledSprites::Get(int atlas, SDL_Surface* pixels, const SDL_Rect& source,
                                   int width, int height) {
    const Key key{atlas, source.x, source.y, source.w, source.h, width, height};
    auto it = m_entries.find(key);
    if (it == m_entries.end() && m_stills) return GetStill(key, pixels, source, width, height);
    if (it == m_entries.end()) {
        // Drawn at another size in the last frame: an animation is resizing it,
        // and a quick copy will do until it stays at one size. So will it when
        // this frame has smoothed enough pictures already (a screen coming up):
        // the next frames smooth the rest.
        const bool resizing = DrawnAtAnotherSize(atlas, source, width, height);
        it = m_entries.emplace(key, Entry{}).first;
        Fill(it->second, pixels, source, width, height, !resizing && SmoothingLeft());
    } else if (it->second.rough && it->second.lastUsed + 1 == m_frame && SmoothingLeft()) {
        Fill(it->second, pixels, source, width, height, true);
    }
    Entry& entry = it->second;
    entry.lastUsed = m_frame;
    if (!entry.texture) return {};
    return {entry.texture.get(), width, height, entry.version};
}

// A still keeps only the copy it is drawing: the next may show another screen,
// and no copy is worth its memory until then. It draws each picture as the
// first frame of a new renderer would, quickly where the frame has drawn the
// same picture at another size before, so that a screenshot is the picture
// the window shows.
SizedTexture ResampledSprites::GetStill(const Key& key, SDL_Surface* pixels, const SDL_Rect& source,
                                        int width, int height) {
    const bool smooth = SmoothInStill(key);
    m_entries.clear();
    Entry& entry = m_entries.emplace(key, Entry{}).first->second;
    Fill(entry, pixels, source, width, height, smooth);
    entry.lastUsed = m_frame;
    if (!entry.texture) return {};
    return {entry.texture.get(), width, height, entry.version};
}

// Decided once for each size a still draws a picture at.
bool ResampledSprites::SmoothInStill(const Key& key) {
    auto decided = m_stillQuality.find(key);
    if (decided == m_stillQuality.end()) {
        const auto& [atlas, x, y, w, h, ignoredWidth, ignoredHeight] = key;
        const int low = std::numeric_limits<int>::min();
        const auto other = m_stillQuality.lower_bound({atlas, x, y, w, h, low, low});
        const bool drawnAtAnotherSize =
            other != m_stillQuality.end() && std::get<0>(other->first) == atlas &&
            std::get<1>(other->first) == x && std::get<2>(other->first) == y &&
            std::get<3>(other->first) == w && std::get<4>(other->first) == h;
        decided = m_stillQuality.emplace(key, !drawnAtAnotherSize).first;
    }
    return decided->second;
}

bool ResampledSprites::MayStretch(int atlas, const SDL_Rect& source, int width, int height) {
    const Key key{atlas, source.x, source.y, source.w, source.h, width, height};
    if (m_stills) return SmoothInStill(key);
    // Drawn at this size in the last frame, stretched or copied (roughly: it
    // is smooth from now on): it stays at its size.
    const auto stretched = m_stretched.find(key);
    const auto copied = m_entries.find(key);
    const bool steady = (stretched != m_stretched.end() && stretched->second + 1 >= m_frame) ||
                        (copied != m_entries.end() && copied->second.lastUsed + 1 >= m_frame);
    // A new size while it is drawn at another: a quick copy, as Get makes.
    if (!steady && DrawnAtAnotherSize(atlas, source, width, height)) return false;
    m_stretched[key] = m_frame;
    return true;
}

// Whether the picture was drawn at another size than width × height in this
// frame or the last, copied or stretched.
bool ResampledSprites::DrawnAtAnotherSize(int atlas, const SDL_Rect& source, int width,
                                          int height) const {
    const int low = std::numeric_limits<int>::min();
    const Key first{atlas, source.x, source.y, source.w, source.h, low, low};
    const auto recent = [&](const Key& key, std::uint64_t lastUsed) {
        return (std::get<5>(key) != width || std::get<6>(key) != height) && lastUsed + 1 >= m_frame;
    };
    const auto samePicture = [&](const Key& key) {
        return std::get<0>(key) == atlas && std::get<1>(key) == source.x &&
               std::get<2>(key) == source.y && std::get<3>(key) == source.w &&
               std::get<4>(key) == source.h;
    };
    for (auto it = m_entries.lower_bound(first); it != m_entries.end() && samePicture(it->first);
         ++it)
        if (recent(it->first, it->second.lastUsed)) return true;
    for (auto it = m_stretched.lower_bound(first);
         it != m_stretched.end() && samePicture(it->first); ++it)
        if (recent(it->first, it->second)) return true;
    return false;
}

void ResampledSprites::Fill(Entry& entry, SDL_Surface* pixels, const SDL_Rect& source, int width,
                            int height, bool smooth) {
    entry.rough = !smooth;
    entry.texture.reset();
    const auto begun = std::chrono::steady_clock::now();
    // Resampled straight into the texture's own pixels, which a software
    // renderer lends out, rather than into a picture copied to a texture.
    const Uint32 format = pixels->format->format;
    TexturePtr texture(
        SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* memory = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &memory, &pitch) != 0) return;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, pitch, format));
    bool filled = false;
    if (target) {
        if (smooth) {
            filled = ResampleInto(pixels, source, target.get());
        } else {
            SDL_Rect area = source;
            filled = SDL_SoftStretch(pixels, &area, target.get(), nullptr) == 0;
        }
    }
    SDL_UnlockTexture(texture.get());
    if (smooth)
        m_smoothingLeft -=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    if (!filled) return;
    SDL_SetTextureBlendMode(
        texture.get(), SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // Copied one to one, or turned: a smooth turn in software costs three times
    // a plain one, for edges that are in motion anyway.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    entry.texture = std::move(texture);
    entry.version = NextTextureVersion();
}

std::size_t ResampledSprites::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : m_entries)
        if (entry.texture)
            bytes += std::size_t{4} * static_cast<std::size_t>(std::get<5>(key)) *
                     static_cast<std::size_t>(std::get<6>(key));
    return bytes;
}

bool ResampledSprites::Stretchable(const SDL_Rect& source, int width, int height) {
    return width > 0 && height > 0 && source.w <= 2 * width && source.h <= 2 * height &&
           SdlStretchRounding() != StretchRounding::Unknown;
}

// One strip for each pixel format drawn (an opaque background, a picture with
// transparency), so that a frame drawing both makes none.
SDL_Texture* ResampledSprites::Strip(Uint32 format, int width) {
    TexturePtr& strip = m_strips[format];
    int w = 0;
    if (strip && SDL_QueryTexture(strip.get(), nullptr, nullptr, &w, nullptr) == 0 && w >= width)
        return strip.get();
    strip.reset();  // before the new one: never two at once
    strip.reset(
        SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STREAMING, width, kStripRows));
    if (strip) SDL_SetTextureScaleMode(strip.get(), SDL_ScaleModeNearest);
    return strip.get();
}

void ResampledSprites::DrawStretched(SDL_Surface* pixels, const SDL_Rect& source,
                                     const SDL_Rect& target, SDL_Color color) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_Rect allowed{0, 0, viewport.w, viewport.h};
    if (SDL_RenderIsClipEnabled(m_renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(m_renderer, &clip);
        if (!SDL_IntersectRect(&allowed, &clip, &allowed)) return;
    }
    SDL_Rect shown;
    if (!SDL_IntersectRect(&target, &allowed, &shown)) return;
    const Uint32 format = pixels->format->format;
    SDL_Texture* texture = Strip(format, std::max(shown.w, viewport.w));
    if (!texture) return;
    // Blended as a copy of the picture would be.
    SDL_SetTextureBlendMode(
        texture, SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    LinearStretch stretch(pixels, source, target.w, target.h, shown.x - target.x, shown.w);
    for (int y = shown.y; y < shown.y + shown.h; y += kStripRows) {
        const int rows = std::min(kStripRows, shown.y + shown.h - y);
        const SDL_Rect strip{0, 0, shown.w, rows};
        void* memory = nullptr;
        int pitch = 0;
        // Locking waits for the copies of the last strip to be drawn.
        if (SDL_LockTexture(texture, &strip, &memory, &pitch) != 0) return;
        bool made = true;
        for (int row = 0; row < rows && made; ++row)
            made = stretch.Row(y + row - target.y, static_cast<Uint8*>(memory) + row * pitch);
        SDL_UnlockTexture(texture);
        if (!made) return;
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const SDL_Rect place{shown.x, y, shown.w, rows};
        SDL_RenderCopy(m_renderer, texture, &strip, &place);
    }
}

bool ResampledSprites::Unsmoothed() const {
    for (const auto& [key, entry] : m_entries)
        if (entry.rough && entry.lastUsed == m_frame) return true;
    return false;
}

void ResampledSprites::EndFrame() {
    m_roughLeft = Unsmoothed();
    m_smoothingLeft = kSmoothingPerFrame;
    if (m_stills) {
        m_entries.clear();
        m_stillQuality.clear();
    }
    std::erase_if(m_entries, [this](const auto& entry) {
        return m_frame - entry.second.lastUsed > kUnusedFrames;
    });
    std::erase_if(m_stretched, [this](const auto& drawn) {
        return m_stills || m_frame - drawn.second > kUnusedFrames;
    });
    ++m_frame;
}

}  // namespace tp
