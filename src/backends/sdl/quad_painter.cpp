// The three ways of painting a quad. Turned pictures are not painted as
// triangles: SDL's software renderer takes two triangles that form an upright
// rectangle for a plain copy and drops their texture coordinates, which would
// draw a picture turned a quarter transposed.
#include "backends/sdl/quad_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tp {
namespace {

constexpr float kDegreesPerRadian = 180 / 3.14159265f;
// A picture covering at least this share of the screen (one in so many) is
// resampled as it is drawn: a screen's background, a popup's panel.
constexpr long long kStretchedShare = 4;

bool IsUpright(const Affine& m) {
    const float size = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
    const float tolerance = 1e-5f * size;
    return std::abs(m.b) <= tolerance && std::abs(m.c) <= tolerance;
}

// The picture's axes stay at right angles on the screen: a turn, a mirror and
// a scale along each axis, but no shear.
bool IsTurnedCopy(const Affine& m) {
    const float size = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
    return std::abs(m.a * m.c + m.b * m.d) <= 1e-4f * size * size;
}

// The screen's rectangle between two corners of an upright quad, whichever
// way it is mirrored.
SDL_FRect ScreenRect(Vec2 upperLeft, Vec2 lowerRight) {
    return {std::min(upperLeft.x, lowerRight.x), std::min(upperLeft.y, lowerRight.y),
            std::abs(lowerRight.x - upperLeft.x), std::abs(lowerRight.y - upperLeft.y)};
}

SDL_Rect SourceRect(const Brush& brush) {
    return {static_cast<int>(std::lround(brush.source.x)),
            static_cast<int>(std::lround(brush.source.y)),
            std::max(1, static_cast<int>(std::lround(brush.source.w))),
            std::max(1, static_cast<int>(std::lround(brush.source.h)))};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

QuadPainter::QuadPainter(SDL_Renderer* renderer) : m_renderer(renderer) {
    if (IsSoftware(renderer)) m_resampled.emplace(renderer);
}

void QuadPainter::Paint(const Affine& m, Rect local, const Brush& brush) {
    if (!(local.w > 0) || !(local.h > 0)) return;
    if (IsUpright(m) && brush.uniform)
        PaintUniform(m, local, brush);
    else if (IsUpright(m))
        PaintUpright(m, local, brush);
    else if (brush.texture.texture && IsTurnedCopy(m))
        PaintTurned(m, local, brush);
    else
        PaintTriangles(m, local, brush);
}

void QuadPainter::SetScreen(ScreenSize screen) {
    if (m_resampled && screen != m_screen) m_resampled->Clear();
    m_screen = screen;
}

void QuadPainter::EndFrame() {
    if (m_resampled) m_resampled->EndFrame();
}

void QuadPainter::Clear() {
    if (m_resampled) m_resampled->Clear();
}

void QuadPainter::Emit(const DrawCommand& command) {
    if (m_record)
        m_record->push_back(command);
    else
        command.Run(m_renderer);
}

bool QuadPainter::Outside(float left, float top, float right, float bottom) const {
    return right < 0 || bottom < 0 || left > static_cast<float>(m_screen.width) ||
           top > static_cast<float>(m_screen.height);
}

SizedTexture QuadPainter::AtSize(const Brush& brush, int width, int height, SDL_Rect& source) {
    source = SourceRect(brush);
    const bool sameSize = source.w == width && source.h == height;
    if (sameSize || !m_resampled || !brush.pixels || width < 1 || height < 1) return brush.texture;
    // A picture drawn larger than the whole screen (zooming in) is scaled as
    // it is copied: SDL copies only what shows, and a copy at that size would
    // hold more memory than the screen itself.
    const auto area = [](int w, int h) { return static_cast<long long>(w) * h; };
    if (area(width, height) > area(m_screen.width, m_screen.height)) return brush.texture;
    const SizedTexture resampled =
        m_resampled->Get(brush.atlas, brush.pixels, source, width, height);
    if (!resampled.texture) return brush.texture;
    source = {0, 0, width, height};
    return resampled;
}

// A picture drawn at a size near the screen's is resampled as it is drawn,
// rather than held at that size: a frame that redraws it whole resamples
// more, but the pictures that large are few (a screen's background) and a
// copy of one would hold as much memory as the screen itself.
bool QuadPainter::StretchedAsDrawn(const Brush& brush, int width, int height) {
    if (!m_resampled || !brush.pixels || width < 1 || height < 1) return false;
    const SDL_Rect source = SourceRect(brush);
    if (source.w == width && source.h == height) return false;
    const auto area = [](int w, int h) { return static_cast<long long>(w) * h; };
    const long long screen = area(m_screen.width, m_screen.height);
    const long long drawn = area(width, height);
    return drawn * kStretchedShare >= screen && drawn <= screen &&
           ResampledSprites::Stretchable(source, width, height) &&
           m_resampled->MayStretch(brush.atlas, source, width, height);
}

// The quad as a rectangle of the screen, mirrored by flipping.
void QuadPainter::PaintUpright(const Affine& m, Rect local, const Brush& brush) {
    const Vec2 upperLeft = m.Apply({local.x, local.y + local.h});
    const Vec2 lowerRight = m.Apply({local.x + local.w, local.y});
    SDL_FRect target = ScreenRect(upperLeft, lowerRight);
    if (Outside(target.x, target.y, target.x + target.w, target.y + target.h)) return;
    const SDL_Color c = brush.color;
    if (!brush.texture.texture) {
        Emit(DrawCommand::Fill(target, c));
        return;
    }
    const int width = static_cast<int>(std::lround(target.w));
    const int height = static_cast<int>(std::lround(target.h));
    int flip = SDL_FLIP_NONE;
    if (lowerRight.x < upperLeft.x) flip |= SDL_FLIP_HORIZONTAL;
    if (lowerRight.y < upperLeft.y) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE && StretchedAsDrawn(brush, width, height)) {
        // Placed on whole pixels as its copy would be.
        const SDL_Rect placed{static_cast<int>(std::round(target.x)),
                              static_cast<int>(std::round(target.y)), width, height};
        Emit(DrawCommand::Stretch(*m_resampled, brush.texture, brush.pixels, SourceRect(brush),
                                  placed, c));
        return;
    }
    SDL_Rect source;
    const SizedTexture texture = AtSize(brush, width, height, source);
    if (source.w == width && source.h == height) {
        // On whole pixels, so that the copy is one to one.
        target = {std::round(target.x), std::round(target.y), static_cast<float>(width),
                  static_cast<float>(height)};
    }
    if (flip == SDL_FLIP_NONE)
        Emit(DrawCommand::Copy(texture, source, target, c));
    else
        Emit(DrawCommand::CopyEx(texture, source, target, 0, static_cast<SDL_RendererFlip>(flip),
                                 c));
}

// A picture of one colour as a fill of the pixels its copy would cover.
void QuadPainter::PaintUniform(const Affine& m, Rect local, const Brush& brush) {
    const Vec2 upperLeft = m.Apply({local.x, local.y + local.h});
    const Vec2 lowerRight = m.Apply({local.x + local.w, local.y});
    SDL_FRect target = ScreenRect(upperLeft, lowerRight);
    if (Outside(target.x, target.y, target.x + target.w, target.y + target.h)) return;
    const int width = static_cast<int>(std::lround(target.w));
    const int height = static_cast<int>(std::lround(target.h));
    const auto area = [](long long w, long long h) { return w * h; };
    const bool copiedWhole =
        width > 0 && height > 0 &&
        ((std::lround(brush.source.w) == width && std::lround(brush.source.h) == height) ||
         (m_resampled && area(width, height) <= area(m_screen.width, m_screen.height)));
    if (copiedWhole)
        target = {std::round(target.x), std::round(target.y), static_cast<float>(width),
                  static_cast<float>(height)};
    Emit(DrawCommand::Fill(target, *brush.uniform));
}

// A picture turned (and maybe mirrored and stretched along its own axes): one
// rotated copy. In the picture's own axes (x right, y down) the transform is a
// turn times a scale along each axis; a negative height is a vertical flip, and
// a negative width is a half turn more with that flip.
void QuadPainter::PaintTurned(const Affine& m, Rect local, const Brush& brush) {
    const Vec2 across{m.a, m.b};  // the picture's x axis on the screen
    const Vec2 down{-m.c, -m.d};  // its y axis (local y points up)
    const float angle = std::atan2(across.y, across.x);
    const float width = std::hypot(across.x, across.y) * local.w;
    // The y axis against the turned picture's own downward direction.
    const float height = (down.x * -std::sin(angle) + down.y * std::cos(angle)) * local.h;
    const Vec2 centre = m.Apply(local.Centre());
    const float reach = (width + std::abs(height)) / 2;
    if (Outside(centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach)) return;
    SDL_Rect source;
    const SizedTexture texture = AtSize(brush, static_cast<int>(std::lround(width)),
                                        static_cast<int>(std::lround(std::abs(height))), source);
    const SDL_FRect target{centre.x - width / 2, centre.y - std::abs(height) / 2, width,
                           std::abs(height)};
    Emit(DrawCommand::CopyEx(texture, source, target, angle * kDegreesPerRadian,
                             height < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, brush.color));
}

// Any transform at all: the four corners as two triangles.
void QuadPainter::PaintTriangles(const Affine& m, Rect local, const Brush& brush) {
    // Lower-left, upper-left, upper-right, lower-right: the picture's
    // bottom-left, top-left, top-right and bottom-right.
    const std::array<Vec2, 4> corners{
        m.Apply({local.x, local.y}), m.Apply({local.x, local.y + local.h}),
        m.Apply({local.x + local.w, local.y + local.h}), m.Apply({local.x + local.w, local.y})};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Vec2 p : corners) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    if (Outside(left, top, right, bottom)) return;
    SDL_Texture* texture = brush.texture.texture;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (texture) {
        const float tw = static_cast<float>(brush.texture.width);
        const float th = static_cast<float>(brush.texture.height);
        u0 = brush.source.x / tw, u1 = (brush.source.x + brush.source.w) / tw;
        v0 = brush.source.y / th, v1 = (brush.source.y + brush.source.h) / th;
    }
    const std::array<SDL_FPoint, 4> uv{{{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}}};
    std::array<SDL_Vertex, 4> vertices{};
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {{corners[i].x, corners[i].y}, brush.color, uv[i]};
    Emit(DrawCommand::Geometry(brush.texture, vertices));
}

}  // namespace tp
