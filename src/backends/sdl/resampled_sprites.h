// For a renderer that draws in software: pictures resampled once to the exact
// pixel size they are drawn at, so that a frame copies them one to one instead
// of scaling every picture again (a scaled copy costs several times a plain
// one). A picture whose size changes at every frame (a card growing in) gets a
// quick, unsmoothed copy each frame, and a smooth one once it stays at a size;
// copies the last frame did not draw are released. A picture as large as a
// good part of the screen (a background) is not copied: it is resampled as
// it is drawn, for the part of the screen a frame redraws.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

#include "backends/sdl/sdl_handles.h"

namespace tp {

class ResampledSprites {
public:
    explicit ResampledSprites(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // `source` of the atlas `pixels` (atlas number `atlas`) at width × height
    // pixels, smoothly resampled; no texture when it cannot be made.
    SizedTexture Get(int atlas, SDL_Surface* pixels, const SDL_Rect& source, int width, int height);

    void EndFrame();
    // Whether the frame just ended drew pictures roughly that are to be
    // smoothed, so that a frame must follow even if nothing moves.
    bool RoughLeft() const { return m_roughLeft; }
    // Whether a frame smooths pictures for a limited time only (a window's).
    void LimitSmoothing(bool limit) { m_limitSmoothing = limit; }
    void Clear() {
        m_entries.clear();
        m_stretched.clear();
        m_strips.clear();
    }
    // Every frame a picture of its own (a screenshot): always resampled
    // smoothly, whatever size the frame before drew it at.
    void DrawStills() { m_stills = true; }
    // The bytes of the copies held.
    std::size_t Bytes() const;

    // Whether `source` drawn at width × height can be resampled as it is
    // drawn (DrawStretched): pictures reduced to less than half are halved
    // first, which only a copy of the whole does.
    static bool Stretchable(const SDL_Rect& source, int width, int height);
    // Draws `source` of `pixels` smoothly stretched over `target` (whole
    // pixels of the renderer's viewport), tinted by `color`, only where the
    // renderer's clip lets it draw: the very pixels a copy resampled whole
    // would leave there, resampled a strip at a time as they are drawn, so
    // that no copy at the picture's size is held (a background stretched over
    // the screen would hold as much as the screen).
    void DrawStretched(SDL_Surface* pixels, const SDL_Rect& source, const SDL_Rect& target,
                       SDL_Color color);
    // Whether this frame may draw `source` of atlas `atlas` so at width ×
    // height, noting that it does. Not at a new size while the picture is
    // drawn at another (resized every frame, or twice at two sizes): that
    // one gets a quick copy (see Get), smoothed by stretching it from the
    // next frame on; nor in a still, where it has drawn the picture at
    // another size already, as the window's first frame would not.
    bool MayStretch(int atlas, const SDL_Rect& source, int width, int height);

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        bool rough = false;  // resampled quickly, to be smoothed when it stays
    };
    using Key = std::tuple<int, int, int, int, int, int, int>;

    SizedTexture GetStill(const Key& key, SDL_Surface* pixels, const SDL_Rect& source, int width,
                          int height);
    // True when the picture was drawn at another size in this frame or the last.
    bool DrawnAtAnotherSize(int atlas, const SDL_Rect& source, int width, int height) const;
    bool SmoothInStill(const Key& key);
    void Fill(Entry& entry, SDL_Surface* pixels, const SDL_Rect& source, int width, int height,
              bool smooth);

    bool Unsmoothed() const;
    SDL_Texture* Strip(Uint32 format, int width);
    bool SmoothingLeft() const { return !m_limitSmoothing || m_smoothingLeft > 0; }

    SDL_Renderer* m_renderer;
    std::map<Key, Entry> m_entries;
    // The pictures drawn stretched (DrawStretched), and the frame last.
    std::map<Key, std::uint64_t> m_stretched;
    // The strips DrawStretched resamples into, a screen's width wide, by
    // pixel format.
    std::map<Uint32, TexturePtr> m_strips;
    double m_smoothingLeft = 0.010;  // this frame's, in seconds
    bool m_limitSmoothing = false;
    bool m_roughLeft = false;
    std::uint64_t m_frame = 0;
    bool m_stills = false;
    // For stills: the pictures this frame has drawn, each smooth or not.
    std::map<Key, bool> m_stillQuality;
};

// `source` of `pixels` resampled to width × height: bilinear, after halving
// (averaging 2 × 2 pixels) while the picture is more than twice the size, so
// that a strong reduction keeps its detail instead of aliasing. Same pixel
// format as `pixels` (32 bits a pixel).
SurfacePtr Resample(SDL_Surface* pixels, const SDL_Rect& source, int width, int height);
// The same into `target`, at its size and in the format of `pixels`.
bool ResampleInto(SDL_Surface* pixels, const SDL_Rect& source, SDL_Surface* target);
// The same, nearest pixel: four times quicker, rough on edges and lettering.
SurfacePtr QuickResample(SDL_Surface* pixels, const SDL_Rect& source, int width, int height);

}  // namespace tp
