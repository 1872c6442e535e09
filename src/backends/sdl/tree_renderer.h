// Draws an element tree with an SDL renderer, as the game's screens are meant to
// look: depth first in sibling order, children over their parent; hidden
// elements and subtrees made invisible by an opacity group left out; pictures
// from the sprite atlases tinted by their colour and opacity; texts through
// SDL2_ttf. The same drawing serves the window and off-screen screenshots.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "backends/sdl/atlas_textures.h"
#include "backends/sdl/quad_painter.h"
#include "backends/sdl/text_cache.h"
#include "platform/geometry.h"
#include "platform/ui/canvas.h"

namespace tp {

class Element;
class SpriteCatalogue;

class TreeRenderer {
public:
    // The atlases a still may hold at once: a few of the largest.
    static constexpr std::size_t kStillsAtlasBytes = std::size_t{32} << 20;

    // `sprites` may be null (no art: pictures are left out, plain rectangles
    // are still drawn). The atlases are read from `assetsDirectory`, the fonts
    // from its fonts/ folder. The renderer and the catalogue must outlive this.
    TreeRenderer(SDL_Renderer* renderer, const SpriteCatalogue* sprites,
                 const std::string& assetsDirectory);

    // Draws the tree over what the target holds. The renderer's viewport is the
    // screen of `mapping`: its pixel (0, 0) is the screen's top left.
    void Draw(const Element& root, const CanvasMapping& mapping);

    // A window's frame in two steps, so that a software renderer, whose
    // window keeps what the last frame drew, redraws only what changed: Record
    // goes through the tree and compares its drawing with the frame drawn last
    // (all of it is drawn again when `whole`, or with a renderer that keeps
    // nothing), and DrawRecorded draws what it found changed, the part alone
    // clipped to it, over a black ground unless a cover hides the screen.
    enum class Redraw { Nothing, Part, Whole };
    Redraw Record(const Element& root, const CanvasMapping& mapping, bool whole);
    void DrawRecorded(Redraw redraw);
    // Whether a frame should follow the last drawn one even if nothing moves:
    // pictures it drew roughly are smoothed then.
    bool WantsAnotherFrame() const { return m_painter.RoughLeft(); }
    // The bytes of the pictures' resampled copies held.
    std::size_t ResampledBytes() const { return m_painter.ResampledBytes(); }
    // Whether the frame recorded last is hidden whole by an opaque picture:
    // nothing needs clearing under it.
    bool CoversScreen() const { return m_cover != nullptr; }

    // Queues the pictures and texts a hidden screen shows when it comes up,
    // and with `hiddenParts` then those of the parts hidden inside it, to be
    // made by LoadPrepared.
    void Prepare(const Element& screen, bool hiddenParts = false);
    // The same for one picture, by its sprite's name.
    void PrepareSprite(const std::string& name);
    // Goes on loading the queued atlases, then rendering the queued texts,
    // until `deadline`; whether more remain.
    bool LoadPrepared(PictureDecoder::Clock::time_point deadline) {
        const bool pictures = m_atlases.LoadPrepared(deadline);
        const bool texts = m_texts.RenderPrepared(deadline);
        return pictures || texts;
    }

    // Frames drawn one at a time, each looked at on its own (screenshots):
    // no picture is drawn roughly because the frame before had it at another size.
    void DrawStills() {
        m_painter.DrawStills();
        m_atlases.KeepOnlyWhatIsDrawn(kStillsAtlasBytes);
    }

    // Forgets every texture, for when the renderer has lost them (a reset
    // graphics device).
    void DropTextures();

private:
    void Walk(const Element& root, const CanvasMapping& mapping);
    void EndFrame();
    void PrepareSubtree(const Element& element, bool withHidden, bool isScreen = true);
    void FindCover(const Element& element, const Affine& screenFromParent, float alpha);
    bool Covers(const Element& element, const Affine& screenFromLocal, float alpha) const;
    void DrawSubtree(const Element& element, const Affine& screenFromParent, float alpha);
    void DrawImage(const Element& element, const Affine& screenFromLocal, float alpha);
    void DrawText(const Element& element, const Affine& screenFromLocal, float alpha);
    TextStyle StyleOf(const Text& text) const;

    SDL_Renderer* m_renderer;
    const SpriteCatalogue* m_sprites;
    QuadPainter m_painter;
    AtlasTextures m_atlases;
    TextCache m_texts;
    float m_pixelsPerUnit = 1;
    ScreenSize m_screen{};
    // The last element drawn whose picture hides the whole screen (a screen's
    // opaque background), and whether the drawing has not reached it yet:
    // what lies under it is not drawn, and its pictures are not loaded.
    const Element* m_cover = nullptr;
    bool m_underCover = false;
    // The calls of the frame recorded and of the frame drawn before it.
    std::vector<DrawCommand> m_recorded;
    std::vector<DrawCommand> m_drawn;
    ScreenSize m_drawnScreen{};
    SDL_Rect m_changed{};
};

}  // namespace tp
