// The renderer on small trees drawn into a software surface: the pixels must
// be where the element tree puts the elements, in the colours it gives them.
#include "backends/sdl/tree_renderer.h"

#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/sprite_catalogue.h"
#include "platform/ui/element.h"
#include "sdl_test_support.h"

namespace tp {
namespace {

using testing::kBottomLeft;
using testing::kBottomRight;
using testing::kTopLeft;
using testing::kTopRight;
using testing::Rgb;

constexpr Rgb kBlack{0, 0, 0};

// Pixel bounds of what was drawn brighter than the background.
struct Bounds {
    // The starting values lie beyond any pixel, so the first lit one sets all four edges through
    // min and max. With nothing lit they stay as they are and mean nothing, so check the count
    // first.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
    bool Empty() const { return count == 0; }
};

class TreeRendererTest : public ::testing::Test {
protected:
    // One pixel a unit: unless a test calls UseScreen itself, sizes in units are also sizes in
    // pixels, and the canvas centre is at pixel (100, 100).
    void SetUp() override { UseScreen(200, 200, {200, 200}); }

    // A screen of width × height pixels for a canvas of `reference` units.
    void UseScreen(int width, int height, Vec2 reference) {
        m_renderer.reset();
        m_surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        ASSERT_TRUE(m_surface);
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
        ASSERT_TRUE(m_renderer);
        m_mapping = CanvasMapping({width, height}, reference);
        FitRoot(m_canvas, m_mapping);
    }

    void UseTestAtlas() {
        testing::WriteQuartersPng(m_assets.File("quarters.png"), 40, 20);
        m_sprites.AddAtlas("quarters.png");
        m_sprites.AddAtlas("missing.png");
        m_sprites.Add("quarters", {.atlas = 0, .x = 0, .y = 0, .w = 40, .h = 20, .scale = 1});
        m_sprites.Add("lost", {.atlas = 1, .x = 0, .y = 0, .w = 40, .h = 20, .scale = 1});
    }

    // "ground": 50 × 50 pixels of noise, an opaque atlas of its own.
    SurfacePtr AddGround() {
        SurfacePtr noise(SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 24, SDL_PIXELFORMAT_RGB24));
        std::mt19937 random(3);
        auto* bytes = static_cast<unsigned char*>(noise->pixels);
        for (int i = 0; i < noise->pitch * noise->h; ++i) bytes[i] = Uint8(random());
        EXPECT_EQ(IMG_SavePNG(noise.get(), m_assets.File("ground.png").c_str()), 0);
        m_sprites.AddAtlas("ground.png");
        m_sprites.Add("ground", {.atlas = static_cast<int>(m_sprites.Atlases().size()) - 1,
                                 .x = 0,
                                 .y = 0,
                                 .w = 50,
                                 .h = 50,
                                 .scale = 1});
        return noise;
    }

    Element& AddImage(Element& parent, Vec2 position, Vec2 size, Color color = {},
                      std::string sprite = {}) {
        Element& e = parent.AddChild("Image");
        e.sizeDelta = size;
        e.anchoredPosition = position;
        e.image.emplace();
        e.image->color = color;
        e.image->sprite = std::move(sprite);
        return e;
    }

    Element& AddText(Vec2 size, std::string text, float fontSize = 30) {
        Element& e = m_canvas.AddChild("Text");
        e.sizeDelta = size;
        e.text.emplace();
        e.text->text = std::move(text);
        e.text->fontSize = fontSize;
        e.text->color = {1, 1, 1, 1};
        return e;
    }

    void Draw() {
        TreeRenderer tree(m_renderer.get(), &m_sprites, m_assets.Path());
        DrawWith(tree);
    }

    // A frame of a renderer that lives on between frames, as the window's does.
    void DrawWith(TreeRenderer& tree) {
        SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(m_renderer.get());
        tree.Draw(m_canvas, m_mapping);
        SDL_RenderFlush(m_renderer.get());
    }

    Rgb AtPixel(float x, float y) const {
        return testing::PixelOf(m_surface.get(), static_cast<int>(std::floor(x)),
                                static_cast<int>(std::floor(y)));
    }

    // The pixel under a point of an element's own space.
    Rgb AtLocal(const Element& e, Vec2 local) const {
        const Vec2 screen = m_mapping.WorldToScreen(e.LocalToWorld().Apply(local));
        return AtPixel(screen.x, screen.y);
    }

    std::vector<Rgb> Pixels() const {
        std::vector<Rgb> all;
        for (int y = 0; y < m_surface->h; ++y)
            for (int x = 0; x < m_surface->w; ++x)
                all.push_back(testing::PixelOf(m_surface.get(), x, y));
        return all;
    }

    Bounds LitPixels(int threshold = 100) const {
        Bounds b;
        for (int y = 0; y < m_surface->h; ++y)
            for (int x = 0; x < m_surface->w; ++x) {
                const Rgb c = testing::PixelOf(m_surface.get(), x, y);
                if (std::max({c.r, c.g, c.b}) <= threshold) continue;
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
        return b;
    }

    testing::ScratchFolder m_assets;
    SurfacePtr m_surface;
    RendererPtr m_renderer;
    SpriteCatalogue m_sprites;
    Element m_canvas{"Canvas"};
    CanvasMapping m_mapping;
};

void ExpectNear(Rgb actual, Rgb expected, const char* what) {
    // Blending and scaling may round a channel up or down, so a difference of 2 either way is
    // accepted.
    EXPECT_NEAR(actual.r, expected.r, 2) << what << " " << actual;
    EXPECT_NEAR(actual.g, expected.g, 2) << what << " " << actual;
    EXPECT_NEAR(actual.b, expected.b, 2) << what << " " << actual;
}

TEST_F(TreeRendererTest, PlainImageCoversItsRectangleAndNothingElse) {
    // World x -70..-30, y 40..60 (y up), so screen x 30..70 and y 40..60.
    AddImage(m_canvas, {-50, 50}, {40, 20}, {1, 0, 0, 1});
    Draw();
    const Rgb red{255, 0, 0};
    EXPECT_EQ(AtPixel(50, 50), red);
    EXPECT_EQ(AtPixel(31, 41), red);
    EXPECT_EQ(AtPixel(68, 58), red);
    EXPECT_EQ(AtPixel(27, 50), kBlack);
    EXPECT_EQ(AtPixel(73, 50), kBlack);
    EXPECT_EQ(AtPixel(50, 37), kBlack);
    EXPECT_EQ(AtPixel(50, 63), kBlack);
    EXPECT_EQ(LitPixels().count, 40 * 20);
}

TEST_F(TreeRendererTest, DrawnColourFollowsTintOpacityGroupsAndPress) {
    struct Case {
        const char* name;
        Color color;
        std::vector<float> groups;  // opacity groups from the canvas down
        bool pressed = false;
        bool hidden = false;
        Rgb expected;
    };
    const Case cases[] = {
        {"white", {1, 1, 1, 1}, {}, false, false, {255, 255, 255}},
        {"tinted", {1, 0.5f, 0, 1}, {}, false, false, {255, 128, 0}},
        {"half transparent", {1, 1, 1, 0.5f}, {}, false, false, {128, 128, 128}},
        {"group at half", {1, 1, 1, 1}, {0.5f}, false, false, {128, 128, 128}},
        {"nested groups", {1, 1, 1, 1}, {0.5f, 0.5f}, false, false, {64, 64, 64}},
        {"colour and group", {1, 1, 1, 0.5f}, {0.5f}, false, false, {64, 64, 64}},
        {"pressed button", {1, 1, 1, 1}, {}, true, false, {204, 204, 204}},
        {"group at zero", {1, 1, 1, 1}, {1, 0}, false, false, kBlack},
        {"hidden", {1, 1, 1, 1}, {1}, false, true, kBlack},
    };
    for (const Case& c : cases) {
        while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
        Element* parent = &m_canvas;
        for (const float alpha : c.groups) {
            parent = &parent->AddChild("Group");
            parent->group.emplace();
            parent->group->alpha = alpha;
            parent->active = !c.hidden;
        }
        Element& image = AddImage(*parent, {0, 0}, {60, 60}, c.color);
        if (c.pressed) image.button.emplace().pressed = true;
        Draw();
        ExpectNear(AtPixel(100, 100), c.expected, c.name);
    }
}

TEST_F(TreeRendererTest, SpritePixelsLandWhereTheTreePlacesThem) {
    UseTestAtlas();
    struct Case {
        const char* name;
        float rotation = 0;
        float rotationY = 0;
        Vec2 scale{1, 1};
        float parentRotation = 0;
        Vec2 parentScale{1, 1};
    };
    const Case cases[] = {
        {"upright"},
        {"mirrored by a half turn about the vertical", 0, 180},
        {"mirrored by a negative width", 0, 0, {-1, 1}},
        {"narrowed in a flip", 0, 0, {0.5f, 1}},
        {"upside down", 0, 0, {1, -1}},
        {"turned 30 degrees", 30},
        {"turned a quarter", 90},
        {"turned a half", 180},
        {"turned and mirrored", 30, 180},
        {"mirrored in a turned parent", 0, 0, {-1, 1}, 45},
        {"stretched and turned", 20, 0, {1.5f, 0.8f}},
        {"turned in a stretched parent, a shear", 30, 0, {1, 1}, 0, {1.4f, 0.9f}},
        {"mirrored, turned, in a stretched parent", 60, 180, {1, 1}, 0, {1.4f, 0.9f}},
    };
    for (const Case& c : cases) {
        while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
        Element& parent = m_canvas.AddChild("Parent");
        parent.sizeDelta = {200, 200};
        parent.rotation = c.parentRotation;
        parent.scale = c.parentScale;
        Element& card = AddImage(parent, {10, -5}, {80, 40}, {1, 1, 1, 1}, "quarters");
        card.rotation = c.rotation;
        card.rotationY = c.rotationY;
        card.scale = c.scale;
        Draw();
        // The picture's quarters, whatever the transform makes of them.
        ExpectNear(AtLocal(card, {-20, 10}), kTopLeft, c.name);
        ExpectNear(AtLocal(card, {20, 10}), kTopRight, c.name);
        ExpectNear(AtLocal(card, {-20, -10}), kBottomLeft, c.name);
        ExpectNear(AtLocal(card, {20, -10}), kBottomRight, c.name);
        EXPECT_EQ(AtLocal(card, {0, 32}), kBlack) << c.name;
        EXPECT_EQ(AtLocal(card, {52, 0}), kBlack) << c.name;
    }
}

TEST_F(TreeRendererTest, TurnedPlainRectangleCoversItsTurnedShape) {
    Element& bar = AddImage(m_canvas, {0, 0}, {120, 16}, {0, 1, 0, 1});
    for (const float rotation : {90.0f, 45.0f}) {
        bar.rotation = rotation;
        Draw();
        const Rgb green{0, 255, 0};
        EXPECT_EQ(AtLocal(bar, {-50, 0}), green) << rotation;
        EXPECT_EQ(AtLocal(bar, {50, 5}), green) << rotation;
        EXPECT_EQ(AtLocal(bar, {0, 14}), kBlack) << rotation;
    }
}

TEST_F(TreeRendererTest, FillAmountShowsTheLeftShareOfThePictureUnsqueezed) {
    UseTestAtlas();
    for (const float width : {1.0f, -1.0f}) {  // upright and mirrored
        while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
        Element& bar = AddImage(m_canvas, {0, 0}, {80, 40}, {1, 1, 1, 1}, "quarters");
        bar.scale = {width, 1};
        bar.image->fillAmount = 0.5f;
        Draw();
        ExpectNear(AtLocal(bar, {-30, 10}), kTopLeft, "left share");
        // The left half of the picture at its own size, not the whole squeezed in.
        ExpectNear(AtLocal(bar, {-10, 10}), kTopLeft, "left share, inner part");
        ExpectNear(AtLocal(bar, {-10, -10}), kBottomLeft, "left share, bottom");
        EXPECT_EQ(AtLocal(bar, {10, 10}), kBlack);
        EXPECT_EQ(AtLocal(bar, {30, -10}), kBlack);
    }
    // A plain rectangle fills the same way; nothing at all at zero.
    while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
    Element& plain = AddImage(m_canvas, {0, 0}, {80, 40}, {1, 1, 1, 1});
    plain.image->fillAmount = 0.5f;
    Draw();
    EXPECT_EQ(AtLocal(plain, {-20, 0}), (Rgb{255, 255, 255}));
    EXPECT_EQ(AtLocal(plain, {20, 0}), kBlack);
    plain.image->fillAmount = 0;
    Draw();
    EXPECT_TRUE(LitPixels().Empty());
}

// A picture of one colour (a dimming layer's white square) is painted as its
// colour tinted as a copy of it would be, however far it is stretched.
TEST_F(TreeRendererTest, APictureOfOneColourIsPaintedTintedAtAnySize) {
    {
        SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(square);
        SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 255, 255, 255, 128));
        ASSERT_EQ(IMG_SavePNG(square.get(), m_assets.File("white.png").c_str()), 0);
    }
    m_sprites.AddAtlas("white.png");
    m_sprites.Add("white", {.atlas = 0, .x = 0, .y = 0, .w = 8, .h = 8, .scale = 1});
    const struct {
        const char* name;
        Vec2 size;
        float fill;
        Color tint;
        Rgb overRed, overBlack;  // at the centre, and at x 30 of the screen
    } cases[] = {
        {"stretched over the screen",
         {200, 200},
         1,
         {1, 1, 1, 1},
         {255, 128, 128},
         {128, 128, 128}},
        {"tinted and faded", {200, 200}, 1, {0, 0, 1, 0.5f}, {191, 0, 64}, {0, 0, 64}},
        {"its left share", {200, 200}, 0.25f, {1, 1, 1, 1}, {255, 0, 0}, {128, 128, 128}},
    };
    for (const auto& c : cases) {
        while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
        AddImage(m_canvas, {0, 0}, {60, 60}, {1, 0, 0, 1});
        AddImage(m_canvas, {0, 0}, c.size, c.tint, "white").image->fillAmount = c.fill;
        Draw();
        ExpectNear(AtPixel(100, 100), c.overRed, c.name);
        ExpectNear(AtPixel(30, 100), c.overBlack, c.name);
    }
}

TEST_F(TreeRendererTest, PreserveAspectFitsThePictureInsideItsRectangle) {
    UseTestAtlas();
    Element& square = AddImage(m_canvas, {0, 0}, {80, 80}, {1, 1, 1, 1}, "quarters");
    Draw();
    ExpectNear(AtLocal(square, {-20, 30}), kTopLeft, "stretched over the square");
    square.image->preserveAspect = true;
    Draw();
    // 2 : 1 in a square: 80 × 40, centred.
    EXPECT_EQ(AtLocal(square, {-20, 30}), kBlack);
    EXPECT_EQ(AtLocal(square, {20, -30}), kBlack);
    ExpectNear(AtLocal(square, {-20, 10}), kTopLeft, "fitted");
    ExpectNear(AtLocal(square, {20, -10}), kBottomRight, "fitted");
}

TEST_F(TreeRendererTest, PictureResizedEveryFrameIsSmoothedOnceItStays) {
    UseTestAtlas();
    Element& card = AddImage(m_canvas, {0, 0}, {60, 30}, {1, 1, 1, 1}, "quarters");
    // Pixels of a row of the top half that blend the red and the blue quarter,
    // as smoothing does.
    const auto blended = [&] {
        int count = 0;
        for (int x = 50; x < 150; ++x) {
            const Rgb c = testing::PixelOf(m_surface.get(), x, 92);
            if (c.r > 20 && c.r < 235 && c.b > 20 && c.b < 235) ++count;
        }
        return count;
    };
    TreeRenderer tree(m_renderer.get(), &m_sprites, m_assets.Path());
    DrawWith(tree);
    EXPECT_GT(blended(), 0) << "first drawn: smooth";
    card.sizeDelta = {70, 30};
    DrawWith(tree);
    EXPECT_EQ(blended(), 0) << "resized since the last frame: a quick copy";
    DrawWith(tree);
    EXPECT_GT(blended(), 0) << "stayed at the size: smooth again";
}

TEST_F(TreeRendererTest, SpritesThatCannotBeFoundDrawNothing) {
    UseTestAtlas();
    AddImage(m_canvas, {-40, 0}, {60, 60}, {1, 1, 1, 1}, "no such sprite");
    AddImage(m_canvas, {40, 0}, {60, 60}, {1, 1, 1, 1}, "lost");  // its atlas is missing
    Draw();
    EXPECT_TRUE(LitPixels().Empty());
}

// An opaque picture of one colour, written without an alpha channel.
void WriteOpaquePng(const std::string& path, Rgb colour) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(surface);
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGB(surface->format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b)));
    ASSERT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
}

// What lies under an opaque picture over the whole screen (a screen's
// background) is not drawn, so its atlas is not even read: once its file is
// gone, uncovering it shows nothing. A see-through veil hides nothing.
TEST_F(TreeRendererTest, WhatAnOpaqueScreenHidesIsNeitherDrawnNorLoaded) {
    UseTestAtlas();
    WriteOpaquePng(m_assets.File("cover.png"), {0, 0, 255});
    m_sprites.AddAtlas("cover.png");
    m_sprites.Add("cover", {.atlas = 2, .x = 0, .y = 0, .w = 8, .h = 8, .scale = 1});
    Element& under = AddImage(m_canvas, {0, 0}, {100, 100}, {1, 1, 1, 1}, "quarters");
    Element& cover = AddImage(m_canvas, {0, 0}, {0, 0}, {1, 1, 1, 1}, "cover");
    cover.anchorMin = {0, 0};
    cover.anchorMax = {1, 1};
    TreeRenderer tree(m_renderer.get(), &m_sprites, m_assets.Path());
    under.active = false;
    DrawWith(tree);  // the cover's atlas is read
    under.active = true;
    DrawWith(tree);
    ExpectNear(AtPixel(100, 100), {0, 0, 255}, "the cover");

    cover.active = false;
    Element& veil = AddImage(m_canvas, {0, 0}, {0, 0}, {0, 0, 1, 0.5f});
    veil.anchorMin = {0, 0};
    veil.anchorMax = {1, 1};
    DrawWith(tree);
    EXPECT_GT(AtPixel(80, 80).r, 60) << "the picture under a see-through veil shows";

    // Hidden by the cover again, the picture is let go; its file is gone.
    veil.active = false;
    cover.active = true;
    for (int frame = 0; frame < 3700; ++frame) DrawWith(tree);
    std::filesystem::remove(m_assets.File("quarters.png"));
    cover.active = false;
    DrawWith(tree);
    EXPECT_TRUE(LitPixels().Empty());
}

// A screen about to be shown has the pictures of what it shows read ahead,
// not those of the parts hidden inside it; a screen just shown has those too.
TEST_F(TreeRendererTest, PreparedScreenHasItsPicturesReadAhead) {
    UseTestAtlas();
    WriteOpaquePng(m_assets.File("cover.png"), {0, 0, 255});
    m_sprites.AddAtlas("cover.png");
    m_sprites.Add("overlay", {.atlas = 2, .x = 0, .y = 0, .w = 8, .h = 8, .scale = 1});
    for (const bool hiddenParts : {false, true}) {
        SCOPED_TRACE(hiddenParts ? "with its hidden parts" : "what it shows");
        WriteOpaquePng(m_assets.File("cover.png"), {0, 0, 255});
        testing::WriteQuartersPng(m_assets.File("quarters.png"), 40, 20);
        while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
        Element& screen = m_canvas.AddChild("Screen");
        screen.group.emplace();
        screen.group->alpha = 0;
        AddImage(screen, {-50, 0}, {60, 60}, {1, 1, 1, 1}, "quarters");
        Element& overlay = screen.AddChild("Overlay");
        overlay.group.emplace();
        overlay.group->alpha = 0;
        AddImage(overlay, {50, 0}, {60, 60}, {1, 1, 1, 1}, "overlay");

        TreeRenderer tree(m_renderer.get(), &m_sprites, m_assets.Path());
        tree.Prepare(screen, hiddenParts);
        EXPECT_FALSE(tree.LoadPrepared(std::chrono::steady_clock::time_point::max()))
            << "all read, with time to spare";
        std::filesystem::remove(m_assets.File("quarters.png"));
        std::filesystem::remove(m_assets.File("cover.png"));
        screen.group->alpha = 1;
        overlay.group->alpha = 1;
        DrawWith(tree);
        EXPECT_FALSE(LitPixels().Empty()) << "the screen's picture was read ahead";
        if (hiddenParts)
            ExpectNear(AtPixel(150, 100), {0, 0, 255}, "the overlay's too");
        else
            EXPECT_EQ(AtPixel(150, 100), kBlack) << "the overlay's was not";
    }
}

// A hidden screen's labels are rendered ahead too, and look as they would
// rendered when first drawn.
TEST_F(TreeRendererTest, PreparedScreenHasItsTextsRenderedAhead) {
    testing::CopyFonts(m_assets);
    Element& screen = m_canvas.AddChild("Screen");
    screen.group.emplace();
    screen.group->alpha = 0;
    Element& label = screen.AddChild("Label");
    label.sizeDelta = {180, 80};
    label.text.emplace();
    label.text->text = "Ready\nahead";
    label.text->fontSize = 30;
    label.text->color = {1, 1, 1, 1};
    label.text->bold = true;
    label.text->outline = true;

    screen.group->alpha = 1;
    Draw();
    const std::vector<Rgb> asFirstDrawn = Pixels();
    ASSERT_FALSE(LitPixels().Empty());

    screen.group->alpha = 0;
    TreeRenderer tree(m_renderer.get(), &m_sprites, m_assets.Path());
    tree.Prepare(screen);
    EXPECT_FALSE(tree.LoadPrepared(std::chrono::steady_clock::time_point::max()))
        << "all rendered, with time to spare";
    std::filesystem::remove_all(m_assets.File("fonts"));
    screen.group->alpha = 1;
    DrawWith(tree);
    EXPECT_EQ(Pixels(), asFirstDrawn) << "drawn from the text rendered ahead, unchanged";
}

TEST_F(TreeRendererTest, LaterSiblingsAndChildrenDrawOverEarlierOnes) {
    Element& parent = AddImage(m_canvas, {0, 0}, {100, 100}, {1, 0, 0, 1});
    AddImage(parent, {0, 0}, {50, 50}, {0, 1, 0, 1});
    AddImage(m_canvas, {40, 40}, {40, 40}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(AtPixel(70, 130), (Rgb{255, 0, 0}));
    EXPECT_EQ(AtPixel(100, 100), (Rgb{0, 255, 0}));
    EXPECT_EQ(AtPixel(145, 55), (Rgb{0, 0, 255}));  // over the parent's corner
}

TEST_F(TreeRendererTest, CanvasIsScaledFromItsReferenceToTheScreen) {
    UseScreen(400, 400, {200, 200});  // two pixels a unit
    AddImage(m_canvas, {-50, 50}, {40, 20}, {1, 0, 0, 1});
    Draw();
    const Bounds b = LitPixels();
    EXPECT_EQ(b.left, 60);
    EXPECT_EQ(b.right, 139);
    EXPECT_EQ(b.top, 80);
    EXPECT_EQ(b.bottom, 119);
}

TEST_F(TreeRendererTest, TextIsDrawnInsideItsRectangleAsAligned) {
    testing::CopyFonts(m_assets);
    struct Case {
        TextAlign align;
        TextVAlign valign;
    };
    const Case cases[] = {{TextAlign::Left, TextVAlign::Top},
                          {TextAlign::Centre, TextVAlign::Middle},
                          {TextAlign::Right, TextVAlign::Bottom}};
    // The rectangle: x 20..180, y 60..140 on the screen.
    std::vector<Bounds> drawn;
    for (const Case& c : cases) {
        while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
        Element& label = AddText({160, 80}, "Hello");
        label.text->align = c.align;
        label.text->valign = c.valign;
        Draw();
        const Bounds b = LitPixels();
        ASSERT_GT(b.count, 100);
        EXPECT_GE(b.left, 20);
        EXPECT_LE(b.right, 180);
        EXPECT_GE(b.top, 60);
        EXPECT_LE(b.bottom, 140);
        drawn.push_back(b);
    }
    const Bounds left = drawn[0], centre = drawn[1], right = drawn[2];
    EXPECT_LT(left.left, 26);
    EXPECT_GT(right.right, 174);
    EXPECT_NEAR(centre.left - 20, 180 - centre.right, 4);
    EXPECT_LT(left.top, centre.top - 10);
    EXPECT_GT(right.bottom, centre.bottom + 10);
}

TEST_F(TreeRendererTest, TextBreaksLinesScalesWithTheCanvasAndTakesItsColour) {
    testing::CopyFonts(m_assets);
    Element& label = AddText({180, 180}, "Hi");
    label.text->color = {1, 0, 0, 1};
    Draw();
    const Bounds one = LitPixels();
    const Rgb centre = AtPixel((one.left + one.right) / 2.0f, (one.top + one.bottom) / 2.0f);
    EXPECT_EQ(centre.g, 0);  // red text: no green anywhere
    label.text->text = "Hi\nHi";
    Draw();
    const Bounds two = LitPixels();
    EXPECT_GT(two.bottom - two.top, 2 * (one.bottom - one.top));
    EXPECT_NEAR(two.left, one.left, 1);

    label.text->text = "Hi";
    UseScreen(400, 400, {200, 200});
    Draw();
    const Bounds doubled = LitPixels();
    EXPECT_NEAR(doubled.bottom - doubled.top, 2 * (one.bottom - one.top), 3);
}

TEST_F(TreeRendererTest, OutlinedTextHasADarkEdge) {
    testing::CopyFonts(m_assets);
    AddImage(m_canvas, {0, 0}, {200, 200}, {0.5f, 0.5f, 0.5f, 1});
    Element& label = AddText({180, 80}, "Wow", 40);
    const auto darkPixels = [this] {
        int dark = 0;
        for (int y = 0; y < m_surface->h; ++y)
            for (int x = 0; x < m_surface->w; ++x)
                if (testing::PixelOf(m_surface.get(), x, y).r < 60) ++dark;
        return dark;
    };
    Draw();
    EXPECT_EQ(darkPixels(), 0);
    label.text->outline = true;
    Draw();
    EXPECT_GT(darkPixels(), 50);
}

// A picture drawn again at another size is drawn quickly (nearest pixels) in
// the first frame that does, in a window and in a screenshot alike, however
// large it is drawn; the window's next frame smooths it, and keeps no copy
// of it at its size.
TEST_F(TreeRendererTest, APictureAtASecondSizeIsDrawnQuicklyFirstThenSmoothly) {
    UseScreen(300, 300, {200, 200});
    SurfacePtr noise = AddGround();
    Element& whole = AddImage(m_canvas, {0, 0}, {0, 0}, {1, 1, 1, 1}, "ground");
    whole.anchorMin = {0, 0};
    whole.anchorMax = {1, 1};
    AddImage(m_canvas, {0, 0}, {180, 190}, {1, 1, 1, 1}, "ground");  // 270 × 285 at (15, 8)
    SurfacePtr picture(SDL_ConvertSurfaceFormat(noise.get(), SDL_PIXELFORMAT_RGB888, 0));
    ASSERT_TRUE(picture);
    SurfacePtr quick = QuickResample(picture.get(), {0, 0, 50, 50}, 270, 285);
    SurfacePtr smooth = Resample(picture.get(), {0, 0, 50, 50}, 270, 285);
    ASSERT_TRUE(quick && smooth);
    const auto differing = [&](SDL_Surface* expected) {
        int count = 0;
        for (int y = 0; y < 285; ++y)
            for (int x = 0; x < 270; ++x)
                count += !(AtPixel(15.0f + x, 8.0f + y) == testing::PixelOf(expected, x, y));
        return count;
    };
    for (const bool still : {true, false}) {
        SCOPED_TRACE(still ? "a screenshot" : "a window");
        TreeRenderer tree(m_renderer.get(), &m_sprites, m_assets.Path());
        if (still) tree.DrawStills();
        DrawWith(tree);
        EXPECT_EQ(differing(quick.get()), 0);
        if (still) continue;
        EXPECT_TRUE(tree.WantsAnotherFrame());
        DrawWith(tree);
        EXPECT_EQ(differing(smooth.get()), 0);
        EXPECT_EQ(tree.ResampledBytes(), 0u);
    }
}

// A window's frame redraws only what changed since the frame before it, and
// leaves the very pixels a whole redraw of the new frame draws: the clock's
// second, a button pressed, a picture moved or faded or hidden. What cannot
// be redrawn in part exactly (a turned picture) is drawn whole, and a frame
// like the last is not drawn at all. The ground, stretched over the screen
// or over most of it from off its edge, is resampled for the part redrawn
// alone, seamlessly, and no copy of it at its size is held.
TEST_F(TreeRendererTest, ChangedPartsRedrawnAloneMatchAWholeRedraw) {
    UseScreen(300, 300, {200, 200});  // pictures resampled, 1.5 pixels a unit
    UseTestAtlas();
    testing::CopyFonts(m_assets);
    AddGround();

    struct Scene {
        Element* ground;
        Element* button;
        Element* veil;
        Element* clock;
        Element* card;
    };
    using Redraw = TreeRenderer::Redraw;
    // The redraw expected over each ground: the screen's, the one off its edge.
    const struct {
        const char* name;
        void (*change)(Scene&);
        Redraw redraw[2];
    } cases[] = {
        {"nothing", [](Scene&) {}, {Redraw::Nothing, Redraw::Nothing}},
        {"the clock's second",
         [](Scene& s) { s.clock->text->text = "0:08"; },
         {Redraw::Part, Redraw::Part}},
        {"a button pressed",
         [](Scene& s) { s.button->button->pressed = true; },
         {Redraw::Part, Redraw::Part}},
        {"a picture moved",
         [](Scene& s) {
             s.button->anchoredPosition = {-37, 41};
         },
         {Redraw::Part, Redraw::Part}},
        {"a veil fading",
         [](Scene& s) { s.veil->image->color.a = 0.3f; },
         {Redraw::Part, Redraw::Part}},
        {"a picture hidden",
         [](Scene& s) { s.veil->active = false; },
         {Redraw::Part, Redraw::Part}},
        {"a card turned", [](Scene& s) { s.card->rotation = 20; }, {Redraw::Whole, Redraw::Whole}},
        {"the ground gone",
         [](Scene& s) { s.ground->active = false; },
         {Redraw::Whole, Redraw::Part}},
    };
    // Each case over each ground, the screen's first.
    for (size_t run = 0; run < 2 * std::size(cases); ++run) {
        const size_t offEdge = run / std::size(cases);
        const auto& c = cases[run % std::size(cases)];
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(offEdge ? "ground off the edge" : "ground over the screen");
        while (m_canvas.ChildCount() > 0) m_canvas.Child(0)->Detach();
        Scene scene{};
        scene.ground = &AddImage(m_canvas, {0, 0}, {0, 0}, {1, 1, 1, 1}, "ground");
        if (offEdge) {
            scene.ground->anchoredPosition = {-23.3f, 17.7f};
            scene.ground->sizeDelta = {180, 190};
        } else {
            scene.ground->anchorMin = {0, 0};
            scene.ground->anchorMax = {1, 1};
        }
        scene.button = &AddImage(m_canvas, {-40, 40}, {50, 30}, {1, 1, 1, 1}, "quarters");
        scene.button->button.emplace();
        scene.veil = &AddImage(m_canvas, {30, -30}, {60, 60}, {0, 0, 1, 0.5f});
        scene.clock = &AddText({120, 40}, "0:07", 20);
        scene.card = &AddImage(m_canvas, {60, 60}, {20, 20}, {1, 1, 1, 1}, "quarters");

        // Two windows through the same frames; the last drawn in part in one,
        // whole in the other.
        struct Window {
            SurfacePtr surface;
            RendererPtr renderer;
            std::unique_ptr<TreeRenderer> tree;
        };
        Window windows[2];
        for (Window& w : windows) {
            w.surface.reset(
                SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_RGB888));
            w.renderer.reset(SDL_CreateSoftwareRenderer(w.surface.get()));
            ASSERT_TRUE(w.renderer);
            w.tree = std::make_unique<TreeRenderer>(w.renderer.get(), &m_sprites, m_assets.Path());
        }
        const auto frame = [&](Window& w, bool whole) {
            const Redraw redraw = w.tree->Record(m_canvas, m_mapping, whole);
            if (redraw == Redraw::Whole) {
                SDL_SetRenderDrawColor(w.renderer.get(), 0, 0, 0, 255);
                SDL_RenderClear(w.renderer.get());
            }
            w.tree->DrawRecorded(redraw);
            SDL_RenderFlush(w.renderer.get());
            return redraw;
        };
        for (Window& w : windows) {
            ASSERT_EQ(frame(w, true), Redraw::Whole);
            frame(w, false);  // pictures smoothed now that they stay at their sizes
        }
        c.change(scene);
        EXPECT_EQ(frame(windows[0], false), c.redraw[offEdge]);
        frame(windows[1], true);
        // The small pictures' copies only.
        EXPECT_LT(windows[0].tree->ResampledBytes(), 4u * 100 * 100);

        int differing = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                differing += !(testing::PixelOf(windows[0].surface.get(), x, y) ==
                               testing::PixelOf(windows[1].surface.get(), x, y));
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace tp
