// The walk over the element tree. Every element's transform is built on the way
// down (screen ← parent ← element), so that a frame costs one matrix product per
// element; the opacity of the groups is multiplied on the way down too.
#include "backends/sdl/tree_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/sprite_catalogue.h"
#include "platform/ui/element.h"

namespace tp {
namespace {

// A pressed button's picture is drawn this much darker.
constexpr float kPressedShade = 0.8f;

Uint8 ToByte(float value) {
    if (!(value > 0)) return 0;  // negative and NaN
    return static_cast<Uint8>(std::lround(std::min(value, 1.0f) * 255));
}

SDL_Color Tint(const Color& color, float alpha, float shade) {
    return {ToByte(color.r * shade), ToByte(color.g * shade), ToByte(color.b * shade),
            ToByte(color.a * alpha)};
}

// A picture's colour tinted as SDL tints a texture's pixels.
SDL_Color Modulate(SDL_Color tint, SDL_Color pixel) {
    const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
    return {times(tint.r, pixel.r), times(tint.g, pixel.g), times(tint.b, pixel.b),
            times(tint.a, pixel.a)};
}

// World space (canvas units, y up, origin at the canvas centre) to the pixels
// of the screen (y down, origin top left).
Affine ScreenFromWorld(const CanvasMapping& mapping) {
    const float ppu = mapping.pixelsPerUnit;
    return {ppu,
            0,
            0,
            -ppu,
            static_cast<float>(mapping.screen.width) / 2,
            static_cast<float>(mapping.screen.height) / 2};
}

// The largest rectangle of the aspect (width over height) inside `r`, centred.
Rect FitAspect(Rect r, float aspect) {
    if (!(aspect > 0) || r.h <= 0) return r;
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    const float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

float AlignedX(TextAlign align, Rect box, float width) {
    switch (align) {
        case TextAlign::Left:
            return box.x;
        case TextAlign::Centre:
            return box.x + (box.w - width) / 2;
        case TextAlign::Right:
            return box.x + box.w - width;
    }
    return box.x;
}

// y points up in an element's space: the top is the rectangle's far edge.
float AlignedY(TextVAlign align, Rect box, float height) {
    switch (align) {
        case TextVAlign::Top:
            return box.y + box.h - height;
        case TextVAlign::Middle:
            return box.y + (box.h - height) / 2;
        case TextVAlign::Bottom:
            return box.y;
    }
    return box.y;
}

}  // namespace

TreeRenderer::TreeRenderer(SDL_Renderer* renderer, const SpriteCatalogue* sprites,
                           const std::string& assetsDirectory)
    : m_renderer(renderer),
      m_sprites(sprites),
      m_painter(renderer),
      m_atlases(renderer, sprites, assetsDirectory, m_painter.Resamples()),
      m_texts(renderer, assetsDirectory + "/fonts") {}

void TreeRenderer::Draw(const Element& root, const CanvasMapping& mapping) {
    m_painter.RecordInto(nullptr);
    Walk(root, mapping);
    EndFrame();
}

TreeRenderer::Redraw TreeRenderer::Record(const Element& root, const CanvasMapping& mapping,
                                          bool whole) {
    m_recorded.clear();
    m_painter.RecordInto(&m_recorded);
    Walk(root, mapping);
    m_painter.RecordInto(nullptr);
    const bool sameScreen = mapping.screen.width == m_drawnScreen.width &&
                            mapping.screen.height == m_drawnScreen.height;
    m_drawnScreen = mapping.screen;
    if (whole || !sameScreen || !m_painter.Resamples()) return Redraw::Whole;
    const SDL_Rect screen{0, 0, mapping.screen.width, mapping.screen.height};
    const std::optional<SDL_Rect> changed = ChangedArea(m_drawn, m_recorded, screen);
    if (!changed) return Redraw::Nothing;
    if (SDL_RectEquals(&*changed, &screen)) return Redraw::Whole;
    m_changed = *changed;
    return Redraw::Part;
}

void TreeRenderer::DrawRecorded(Redraw redraw) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    if (redraw == Redraw::Whole) {
        for (const DrawCommand& command : m_recorded) command.Run(m_renderer);
    } else if (redraw == Redraw::Part) {
        SDL_RenderSetClipRect(m_renderer, &m_changed);
        if (!m_cover) {
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(m_renderer, &m_changed);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        }
        for (const DrawCommand& command : m_recorded)
            if (SDL_HasIntersection(&command.bounds, &m_changed)) command.Run(m_renderer);
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    std::swap(m_drawn, m_recorded);
    EndFrame();
}

void TreeRenderer::Walk(const Element& root, const CanvasMapping& mapping) {
    m_pixelsPerUnit = mapping.pixelsPerUnit;
    m_screen = mapping.screen;
    m_painter.SetScreen(mapping.screen);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_cover = nullptr;
    // The tree may be drawn from an inner element: it keeps its place and the
    // opacity of the groups above it.
    const Element* parent = root.Parent();
    if (!parent || parent->ActiveInHierarchy()) {
        const Affine screenFromParent =
            parent ? ScreenFromWorld(mapping) * parent->LocalToWorld() : ScreenFromWorld(mapping);
        const float alpha = parent ? parent->EffectiveAlpha() : 1;
        FindCover(root, screenFromParent, alpha);
        m_underCover = m_cover != nullptr;
        DrawSubtree(root, screenFromParent, alpha);
    }
}

void TreeRenderer::EndFrame() {
    m_painter.EndFrame();
    m_atlases.EndFrame();
    m_texts.EndFrame();
}

void TreeRenderer::Prepare(const Element& screen, bool hiddenParts) {
    PrepareSubtree(screen, false);
    if (hiddenParts) PrepareSubtree(screen, true);
}

void TreeRenderer::PrepareSprite(const std::string& name) {
    if (const SpriteInfo* sprite = m_sprites ? m_sprites->Find(name) : nullptr)
        m_atlases.Prepare(*sprite);
}

// What will show once the screen itself is shown, or everything in it, the
// parts hidden inside it too (an overlay, a marker that comes up later).
void TreeRenderer::PrepareSubtree(const Element& element, bool withHidden, bool isScreen) {
    const bool hidden = !element.active || (element.group && !(element.group->alpha > 0));
    if (hidden && !isScreen && !withHidden) return;
    if (element.image && !element.image->sprite.empty() && m_sprites)
        if (const SpriteInfo* sprite = m_sprites->Find(element.image->sprite))
            m_atlases.Prepare(*sprite);
    if (element.text) m_texts.Prepare(element.text->text, StyleOf(*element.text));
    for (const auto& child : element.Children()) PrepareSubtree(*child, withHidden, false);
}

void TreeRenderer::DropTextures() {
    m_drawn.clear();
    m_painter.Clear();
    m_atlases.Clear();
    m_texts.Clear();
}

void TreeRenderer::DrawSubtree(const Element& element, const Affine& screenFromParent,
                               float alpha) {
    if (!element.active) return;
    if (element.group) alpha *= std::clamp(element.group->alpha, 0.0f, 1.0f);
    if (!(alpha > 0)) return;  // nothing of the subtree shows
    const Affine screenFromLocal = screenFromParent * element.LocalToParent();
    if (&element == m_cover) m_underCover = false;
    if (!m_underCover) {
        if (element.image) DrawImage(element, screenFromLocal, alpha);
        if (element.text) DrawText(element, screenFromLocal, alpha);
    }
    for (const auto& child : element.Children()) DrawSubtree(*child, screenFromLocal, alpha);
}

// Goes through the tree as DrawSubtree does, keeping the last cover.
void TreeRenderer::FindCover(const Element& element, const Affine& screenFromParent, float alpha) {
    if (!element.active) return;
    if (element.group) alpha *= std::clamp(element.group->alpha, 0.0f, 1.0f);
    if (!(alpha > 0)) return;
    const Affine screenFromLocal = screenFromParent * element.LocalToParent();
    if (Covers(element, screenFromLocal, alpha)) m_cover = &element;
    for (const auto& child : element.Children()) FindCover(*child, screenFromLocal, alpha);
}

// A picture at full opacity from an atlas without transparency (or a plain
// rectangle), upright and over every pixel of the screen.
bool TreeRenderer::Covers(const Element& element, const Affine& screenFromLocal,
                          float alpha) const {
    if (!element.image || alpha < 1) return false;
    const Image& image = *element.image;
    if (image.fillAmount < 1 || image.color.a < 1) return false;
    Rect local = element.LocalRect();
    if (!image.sprite.empty()) {
        const SpriteInfo* sprite = m_sprites ? m_sprites->Find(image.sprite) : nullptr;
        if (!sprite || !m_atlases.IsOpaque(*sprite)) return false;
        if (image.preserveAspect && sprite->h > 0)
            local = FitAspect(local, static_cast<float>(sprite->w) / static_cast<float>(sprite->h));
    }
    if (screenFromLocal.b != 0 || screenFromLocal.c != 0) return false;
    const Vec2 corner = screenFromLocal.Apply({local.x, local.y});
    const Vec2 opposite = screenFromLocal.Apply({local.x + local.w, local.y + local.h});
    return std::min(corner.x, opposite.x) <= 0 && std::min(corner.y, opposite.y) <= 0 &&
           std::max(corner.x, opposite.x) >= static_cast<float>(m_screen.width) &&
           std::max(corner.y, opposite.y) >= static_cast<float>(m_screen.height);
}

void TreeRenderer::DrawImage(const Element& element, const Affine& screenFromLocal, float alpha) {
    const Image& image = *element.image;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (!(fill > 0)) return;
    const bool pressed = element.button && element.button->pressed;
    Brush brush;
    brush.color = Tint(image.color, alpha, pressed ? kPressedShade : 1);
    if (brush.color.a == 0) return;
    Rect local = element.LocalRect();
    if (!image.sprite.empty()) {
        // A name the catalogue does not know was reported when the screen was
        // loaded; drawing a plain rectangle instead would cover the screen.
        const SpriteInfo* sprite = m_sprites ? m_sprites->Find(image.sprite) : nullptr;
        if (!sprite) return;
        const AtlasPicture picture = m_atlases.Get(*sprite);
        if (!picture.texture.texture) return;
        brush.texture = picture.texture;
        brush.pixels = picture.pixels;
        brush.atlas = picture.id;
        brush.source = {0, 0, static_cast<float>(sprite->w), static_cast<float>(sprite->h)};
        // Its colour tinted as the picture would be (a picture of an opaque
        // atlas is not blended: only at full opacity).
        if (picture.uniform && (brush.color.a == 255 || !m_atlases.IsOpaque(*sprite)))
            brush.uniform = Modulate(brush.color, *picture.uniform);
        if (image.preserveAspect && sprite->h > 0)
            local = FitAspect(local, static_cast<float>(sprite->w) / static_cast<float>(sprite->h));
    }
    // A horizontal fill from the left edge: the left share of the rectangle
    // shows the left share of the picture.
    local.w *= fill;
    brush.source.w *= fill;
    m_painter.Paint(screenFromLocal, local, brush);
}

// Rasterised at the canvas's scale (that of the frame drawn last, for a text
// prepared ahead); the element's own scale stretches the texture, so a popup
// growing in does not rasterise its labels every frame.
TextStyle TreeRenderer::StyleOf(const Text& text) const {
    return {static_cast<int>(std::lround(text.fontSize * m_pixelsPerUnit)), text.bold, text.outline,
            text.align};
}

void TreeRenderer::DrawText(const Element& element, const Affine& screenFromLocal, float alpha) {
    const Text& text = *element.text;
    Brush brush;
    brush.color = Tint(text.color, alpha, 1);
    if (brush.color.a == 0 || text.text.empty()) return;
    brush.texture = m_texts.Get(text.text, StyleOf(text));
    if (!brush.texture.texture) return;
    brush.source = {0, 0, static_cast<float>(brush.texture.width),
                    static_cast<float>(brush.texture.height)};
    const float ppu = m_pixelsPerUnit;
    const float width = static_cast<float>(brush.texture.width) / ppu;
    const float height = static_cast<float>(brush.texture.height) / ppu;
    const Rect box = element.LocalRect();
    m_painter.Paint(
        screenFromLocal,
        {AlignedX(text.align, box, width), AlignedY(text.valign, box, height), width, height},
        brush);
}

}  // namespace tp
