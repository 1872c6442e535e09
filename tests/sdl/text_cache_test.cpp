// Rendered texts on a software renderer: those a frame draws stay, whatever
// their size; past the budget, those left behind by a screen gone go before
// those rendered ahead for a screen to come, and come back pixel for pixel
// the same when drawn again.
#include "backends/sdl/text_cache.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdl_test_support.h"

namespace tp {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::CopyFonts(m_assets);
        m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 600, 200, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(m_surface);
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
        ASSERT_TRUE(m_renderer);
    }

    // The text's pixels as its texture draws them onto black.
    std::vector<Uint32> Drawn(const SizedTexture& text) {
        SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(m_renderer.get());
        const SDL_Rect at{0, 0, text.width, text.height};
        SDL_RenderCopy(m_renderer.get(), text.texture, nullptr, &at);
        std::vector<Uint32> pixels;
        for (int y = 0; y < text.height; ++y) {
            const auto* row = static_cast<const Uint32*>(m_surface->pixels) +
                              y * m_surface->pitch / static_cast<int>(sizeof(Uint32));
            pixels.insert(pixels.end(), row, row + text.width);
        }
        return pixels;
    }

    testing::ScratchFolder m_assets;
    SurfacePtr m_surface;
    RendererPtr m_renderer;
};

TEST_F(TextCacheTest, TextsNoFrameDrewGoBeyondTheBudgetThoseLeftBehindFirst) {
    TextCache texts(m_renderer.get(), m_assets.File("fonts"));
    const auto later = std::chrono::steady_clock::now() + std::chrono::hours(1);
    const TextStyle small{.pixelSize = 30, .outline = true};
    const TextStyle large{.pixelSize = 200};
    const SizedTexture first = texts.Get("Well done!", small);
    ASSERT_TRUE(first.texture);
    const std::vector<Uint32> firstPixels = Drawn(first);
    texts.Get("Try again", small);
    texts.Prepare("Map 1", large);  // for a screen to come
    EXPECT_FALSE(texts.RenderPrepared(later));
    texts.EndFrame();

    // Large texts, together well over the budget, drawn in one frame: kept.
    std::size_t bannerBytes = 0;
    for (int i = 0; i < 12; ++i) {
        const SizedTexture drawn = texts.Get("Level " + std::to_string(i), large);
        bannerBytes += static_cast<std::size_t>(drawn.width) * drawn.height * 4;
    }
    ASSERT_GT(bannerBytes, 2 * TextCache::kUndrawnBudget);
    texts.EndFrame();
    EXPECT_GE(texts.HeldBytes(), bannerBytes) << "the texts of a frame stay";

    // A frame that draws none of them, with a text asked for again: within
    // the budget, those left behind went first, however recent.
    texts.Prepare("Try again", small);
    EXPECT_FALSE(texts.RenderPrepared(later));
    const std::uint64_t madeBefore = NextTextureVersion();
    texts.EndFrame();
    EXPECT_LE(texts.HeldBytes(), TextCache::kUndrawnBudget);
    EXPECT_LT(texts.Get("Map 1", large).version, madeBefore) << "rendered ahead: kept";
    EXPECT_LT(texts.Get("Try again", small).version, madeBefore) << "asked for again: kept";
    const SizedTexture again = texts.Get("Well done!", small);
    ASSERT_TRUE(again.texture);
    EXPECT_GT(again.version, madeBefore) << "left behind: rendered anew";
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    EXPECT_TRUE(Drawn(again) == firstPixels) << "and the same";
}

}  // namespace
}  // namespace tp
