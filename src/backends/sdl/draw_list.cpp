// Comparing two frames' drawing and the calls themselves.
#include "backends/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backends/sdl/resampled_sprites.h"

namespace tp {
namespace {

// Builds the commands of a frame, replays them through SDL and works out which part of the screen
// two frames' lists draw differently. Each factory fills the fields of its kind and a `bounds`,
// and Run later turns those fields into one SDL or resampler call. ChangedArea finds the differing
// commands with operator==, joins their `bounds`, and asks Exact whether the result may be redrawn
// alone. So a `bounds` that is too small would leave stale pixels on the screen.
constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};

// The whole pixels a rectangle of the screen touches, and one more on each
// side for what smoothing may spill.
SDL_Rect Covering(float left, float top, float right, float bottom) {
    // From 10.5 to 20.2, x is 9 and the width 22 - 9 = 13, which covers pixels 9 to 21.
    const int x = static_cast<int>(std::floor(left)) - 1;
    const int y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x,
            static_cast<int>(std::ceil(bottom)) + 1 - y};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle yields the other one, so ChangedArea can start from an empty area without
    // stretching it to the corner at 0, 0.
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// The tint stays on the texture after the draw, so each textured draw that goes through SDL sets
// it first.
void Modulate(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

bool Same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Coordinates are compared exactly: the smallest movement counts as a change.
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           Same(a.color, b.color);
}

}  // namespace

DrawCommand DrawCommand::Fill(const SDL_FRect& target, SDL_Color color) {
    DrawCommand c;
    c.kind = Kind::Fill;
    c.target = target;
    c.color = color;
    c.bounds = Covering(target.x, target.y, target.x + target.w, target.y + target.h);
    return c;
}

DrawCommand DrawCommand::Copy(const SizedTexture& texture, const SDL_Rect& source,
                              const SDL_FRect& target, SDL_Color color) {
    // Takes the target, colour and bounds from Fill, then adds what only a copy needs.
    DrawCommand c = Fill(target, color);
    c.kind = Kind::Copy;
    c.texture = texture.texture;
    c.version = texture.version;
    c.source = source;
    return c;
}

DrawCommand DrawCommand::CopyEx(const SizedTexture& texture, const SDL_Rect& source,
                                const SDL_FRect& target, double angle, SDL_RendererFlip flip,
                                SDL_Color color) {
    DrawCommand c = Copy(texture, source, target, color);
    c.kind = Kind::CopyEx;
    c.angle = angle;
    c.flip = flip;
    // Turned about its centre: within the circle through its corners.
    const float reach = std::hypot(target.w, target.h) / 2;
    const float x = target.x + target.w / 2;
    const float y = target.y + target.h / 2;
    // Holds for any angle. A 30 by 40 target at 100, 100 has its centre at 115, 120 and a reach of
    // 25, so it spans 90 to 140 across and 95 to 145 down, before the margin.
    c.bounds = Covering(x - reach, y - reach, x + reach, y + reach);
    return c;
}

DrawCommand DrawCommand::Geometry(const SizedTexture& texture,
                                  const std::array<SDL_Vertex, 4>& vertices) {
    DrawCommand c;
    c.kind = Kind::Geometry;
    c.texture = texture.texture;
    c.version = texture.version;
    c.vertices = vertices;
    // Starts from a real corner, not from zero, which would pull the screen's origin into the
    // bounds.
    float left = vertices[0].position.x, right = left;
    float top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
    c.bounds = Covering(left, top, right, bottom);
    return c;
}

DrawCommand DrawCommand::Stretch(ResampledSprites& resampler, const SizedTexture& texture,
                                 SDL_Surface* pixels, const SDL_Rect& source,
                                 const SDL_Rect& target, SDL_Color color) {
    const SDL_FRect placed{static_cast<float>(target.x), static_cast<float>(target.y),
                           static_cast<float>(target.w), static_cast<float>(target.h)};
    DrawCommand c = Copy(texture, source, placed, color);
    c.kind = Kind::Stretch;
    c.pixels = pixels;
    // Kept as a bare pointer, like `pixels`: both must still exist when Run is called.
    c.resampler = &resampler;
    return c;
}

bool DrawCommand::Exact() const {
    if (kind == Kind::Fill || kind == Kind::Stretch) return true;
    if (kind != Kind::Copy) return false;
    // A 64 by 32 source drawn 64 by 32 at 10, 20 is exact; at 10.5, or 65 wide, it is not. Turned
    // pictures and geometry never count as exact, even when unturned.
    return target.x == std::round(target.x) && target.y == std::round(target.y) &&
           target.w == static_cast<float>(source.w) && target.h == static_cast<float>(source.h);
}

void DrawCommand::Run(SDL_Renderer* renderer) const {
    switch (kind) {
        case Kind::Fill:
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer, &target);
            break;
        case Kind::Copy:
            Modulate(texture, color);
            SDL_RenderCopyF(renderer, texture, &source, &target);
            break;
        case Kind::CopyEx:
            Modulate(texture, color);
            // The null centre makes SDL turn the picture about the middle of its target, as CopyEx
            // assumed for the bounds.
            SDL_RenderCopyExF(renderer, texture, &source, &target, angle, nullptr, flip);
            break;
        case Kind::Geometry:
            // Clears any tint that an earlier copy left on the same texture. Without a texture the
            // vertices' colours are drawn plain.
            if (texture) Modulate(texture, {255, 255, 255, 255});  // the vertices carry the tint
            SDL_RenderGeometry(renderer, texture, vertices.data(), 4, kIndices, 6);
            break;
        case Kind::Stretch:
            resampler->DrawStretched(pixels, source,
                                     {static_cast<int>(target.x), static_cast<int>(target.y),
                                      static_cast<int>(target.w), static_cast<int>(target.h)},
                                     color);
            break;
    }
}

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    // The version tells apart two draws of one texture whose pixels changed in between.
    if (a.kind != b.kind || a.texture != b.texture || a.version != b.version ||
        !Same(a.color, b.color) || a.angle != b.angle || a.flip != b.flip)
        return false;
    // Geometry leaves `target` and `source` at their defaults, so its vertices are what must be
    // compared.
    if (a.kind == DrawCommand::Kind::Geometry) {
        for (size_t i = 0; i < a.vertices.size(); ++i)
            if (!Same(a.vertices[i], b.vertices[i])) return false;
        return true;
    }
    return a.target.x == b.target.x && a.target.y == b.target.y && a.target.w == b.target.w &&
           a.target.h == b.target.h &&
           (a.kind == DrawCommand::Kind::Fill ||
            (a.source.x == b.source.x && a.source.y == b.source.y && a.source.w == b.source.w &&
             a.source.h == b.source.h));
}

// The calls both frames share at the start and at the end leave the same
// pixels wherever the calls between them do not reach: only the area the
// differing calls of either frame reach is drawn again, with every call that
// meets it, which must then draw exactly.
std::optional<SDL_Rect> ChangedArea(const std::vector<DrawCommand>& before,
                                    const std::vector<DrawCommand>& now, const SDL_Rect& screen) {
    const size_t shorter = std::min(before.size(), now.size());
    size_t first = 0;
    while (first < shorter && before[first] == now[first]) ++first;
    size_t last = 0;  // calls the two share at the end
    // Stops short of the calls already matched at the start. With A, A before and A, A, A now,
    // `first` is 2 and `last` stays 0, so the added A is seen as a change; counted twice, it would
    // be missed.
    while (last < shorter - first && before[before.size() - 1 - last] == now[now.size() - 1 - last])
        ++last;
    if (first == before.size() && first == now.size()) return std::nullopt;
    SDL_Rect area{0, 0, 0, 0};
    // The old calls count too: where something vanished or moved away, what lay under it must be
    // drawn again.
    for (size_t i = first; i < before.size() - last; ++i) area = Union(area, before[i].bounds);
    for (size_t i = first; i < now.size() - last; ++i) area = Union(area, now[i].bounds);
    SDL_Rect changed;
    // Calls that differ only outside the screen change nothing visible.
    if (!SDL_IntersectRect(&area, &screen, &changed)) return std::nullopt;
    // Looks at every call of the new frame, shared ones included, since each one that meets the
    // area is drawn again under the clip.
    for (const DrawCommand& c : now)
        if (!c.Exact() && SDL_HasIntersection(&c.bounds, &changed)) return screen;
    return changed;
}

}  // namespace tp
