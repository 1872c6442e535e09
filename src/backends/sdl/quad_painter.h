// Paints one quad, a picture or a plain colour, placed on the screen by an
// element's transform, along the cheapest path that draws it faithfully: an
// upright quad as a rectangle (mirrored by flipping), a turned picture as one
// rotated copy, anything else (a shear, a turned plain rectangle) as two
// triangles. With a software renderer pictures are first resampled to the size
// they are drawn at, so that most of a frame is plain one-to-one copies; one
// drawn over much of the screen is resampled as it is drawn instead.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "backends/sdl/draw_list.h"
#include "backends/sdl/resampled_sprites.h"
#include "backends/sdl/sdl_handles.h"
#include "platform/geometry.h"
#include "platform/screen.h"

namespace tp {

// What a quad is filled with.
struct Brush {
    SizedTexture texture;           // none: a plain fill of the colour
    SDL_Surface* pixels = nullptr;  // the texture's pixels when it may be resampled
    int atlas = -1;                 // names `pixels` among the pictures
    SDL_FRect source{};             // in texture pixels
    SDL_Color color{255, 255, 255, 255};
    // The picture is of one colour throughout, which tinted is this: upright,
    // it is painted as a fill, as the copy of it would cover the screen.
    std::optional<SDL_Color> uniform;
};

class QuadPainter {
public:
    explicit QuadPainter(SDL_Renderer* renderer);

    // True when pictures are resampled: their brushes should carry pixels.
    bool Resamples() const { return m_resampled.has_value(); }

    // The screen's size in pixels, for leaving out what falls outside it. A
    // new size (the window turned or resized) lets go of every resampled
    // copy at once, before the frame makes those of the new size: none of the
    // old ones will be drawn again, and holding both is the heaviest moment.
    void SetScreen(ScreenSize screen);
    // Where the calls go: into `list`, to be drawn later, or (null) straight
    // to the renderer.
    // A window's frames (recorded) smooth their pictures within a time
    // budget; a picture drawn straight is smooth at once, as a still is.
    void RecordInto(std::vector<DrawCommand>* list) {
        m_record = list;
        if (m_resampled) m_resampled->LimitSmoothing(list != nullptr);
    }

    // `local` is a rectangle of the element's own space (y up); the brush's
    // source rectangle is stretched over it, its top edge at the top.
    void Paint(const Affine& screenFromLocal, Rect local, const Brush& brush);

    void EndFrame();
    // Pictures drawn roughly in the last frame are to be smoothed by the next.
    bool RoughLeft() const { return m_resampled && m_resampled->RoughLeft(); }
    // The bytes of the resampled copies held.
    std::size_t ResampledBytes() const { return m_resampled ? m_resampled->Bytes() : 0; }
    void Clear();
    // Each frame stands alone (screenshots): see ResampledSprites::DrawStills.
    void DrawStills() {
        if (m_resampled) m_resampled->DrawStills();
    }

private:
    void PaintUpright(const Affine& m, Rect local, const Brush& brush);
    void PaintUniform(const Affine& m, Rect local, const Brush& brush);
    void PaintTurned(const Affine& m, Rect local, const Brush& brush);
    void PaintTriangles(const Affine& m, Rect local, const Brush& brush);
    bool StretchedAsDrawn(const Brush& brush, int width, int height);
    // The texture and source rectangle to draw `brush` at width × height.
    SizedTexture AtSize(const Brush& brush, int width, int height, SDL_Rect& source);
    bool Outside(float left, float top, float right, float bottom) const;
    void Emit(const DrawCommand& command);

    SDL_Renderer* m_renderer;
    std::vector<DrawCommand>* m_record = nullptr;
    ScreenSize m_screen;
    std::optional<ResampledSprites> m_resampled;
};

}  // namespace tp
