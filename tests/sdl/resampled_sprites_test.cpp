// A picture resampled as it is drawn must leave the very pixels its copy
// resampled whole leaves, wherever it is placed and however it is clipped.
#include "backends/sdl/resampled_sprites.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "sdl_test_support.h"

namespace tp {
namespace {

// Draws one stretched region of a noise picture onto two identical software-rendered screens, once
// straight through ResampledSprites and once through Resample, a texture and SDL_RenderCopy, then
// counts the pixels that differ. A second test pins the reduction at which Stretchable starts to
// refuse, the condition the first asserts before it draws.
constexpr int kScreen = 200;

struct Screen {
    Screen() {
        surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_RGB888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        SDL_SetRenderDrawColor(renderer.get(), 40, 80, 120, 255);
        SDL_RenderClear(renderer.get());
    }
    // Declared before the renderer, so destroyed after it: the software renderer draws into this
    // surface.
    SurfacePtr surface;
    RendererPtr renderer;
};

// Taller than a strip, off the screen's edges, clipped, tinted, with and
// without transparency.
TEST(ResampledSpritesTest, APictureStretchedAsDrawnLeavesThePixelsOfItsWholeCopy) {
    // Targets may pass the 200-pixel screen: x 60 and width 170 reach 230, and that case's clip
    // leaves only columns 70 to 119 and rows 100 to 189.
    const struct {
        const char* name;
        Uint32 format;
        SDL_Rect source;
        SDL_Rect target;
        SDL_Rect clip;  // none when empty
        SDL_Color color;
    } cases[] = {
        {"over the screen",
         SDL_PIXELFORMAT_RGB888,
         {0, 0, 32, 32},
         {0, 0, 200, 200},
         {},
         {255, 255, 255, 255}},
        {"off the top left",
         SDL_PIXELFORMAT_RGB888,
         {3, 2, 20, 25},
         {-37, -11, 190, 170},
         {},
         {255, 255, 255, 255}},
        {"off the bottom right, clipped",
         SDL_PIXELFORMAT_RGB888,
         {0, 0, 32, 32},
         {60, 45, 170, 181},
         {70, 100, 50, 90},
         {255, 255, 255, 255}},
        {"tinted and faded",
         SDL_PIXELFORMAT_RGB888,
         {0, 0, 32, 32},
         {5, 7, 150, 160},
         {},
         {200, 150, 90, 170}},
        {"transparent, clipped",
         SDL_PIXELFORMAT_ARGB8888,
         {0, 0, 30, 31},
         {-3, 20, 180, 175},
         {10, 11, 120, 150},
         {255, 230, 255, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr picture = testing::NoiseSurface(32, 32, c.format, 5);
        Screen drawn, copied;
        for (Screen* s : {&drawn, &copied})
            if (c.clip.w > 0) SDL_RenderSetClipRect(s->renderer.get(), &c.clip);

        ResampledSprites sprites(drawn.renderer.get());
        ASSERT_TRUE(ResampledSprites::Stretchable(c.source, c.target.w, c.target.h));
        sprites.DrawStretched(picture.get(), c.source, c.target, c.color);
        // SDL may queue draw commands, so the surface holds the final pixels only after a flush.
        SDL_RenderFlush(drawn.renderer.get());

        // The copy as a picture resampled whole is drawn.
        SurfacePtr whole = Resample(picture.get(), c.source, c.target.w, c.target.h);
        ASSERT_TRUE(whole);
        TexturePtr texture(SDL_CreateTextureFromSurface(copied.renderer.get(), whole.get()));
        ASSERT_TRUE(texture);
        // Without blending, the alpha set below leaves the colours alone: the opaque "tinted and
        // faded" case is tinted by 200, 150, 90, but its 170 fades nothing.
        SDL_SetTextureBlendMode(texture.get(), SDL_ISPIXELFORMAT_ALPHA(c.format)
                                                   ? SDL_BLENDMODE_BLEND
                                                   : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture.get(), c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(texture.get(), c.color.a);
        // The texture already has the target's size, so SDL copies it pixel for pixel and adds no
        // scaling of its own.
        SDL_RenderCopy(copied.renderer.get(), texture.get(), nullptr, &c.target);
        SDL_RenderFlush(copied.renderer.get());

        int differing = 0;
        // The whole screen is compared, so a pixel drawn outside the target or the clip counts
        // too.
        for (int y = 0; y < kScreen; ++y)
            for (int x = 0; x < kScreen; ++x)
                differing += !(testing::PixelOf(drawn.surface.get(), x, y) ==
                               testing::PixelOf(copied.surface.get(), x, y));
        EXPECT_EQ(differing, 0);
    }
}

// Each axis is judged alone: 100 to 50 is exactly half and passes, while 49 on either axis is
// enough to refuse.
TEST(ResampledSpritesTest, OnlyPicturesReducedToLessThanHalfAreNotStretchedAsDrawn) {
    EXPECT_TRUE(ResampledSprites::Stretchable({0, 0, 512, 512}, 1080, 1920));
    EXPECT_TRUE(ResampledSprites::Stretchable({0, 0, 100, 100}, 50, 50));
    EXPECT_FALSE(ResampledSprites::Stretchable({0, 0, 100, 100}, 49, 50));
    EXPECT_FALSE(ResampledSprites::Stretchable({0, 0, 100, 100}, 50, 49));
}

}  // namespace
}  // namespace tp
