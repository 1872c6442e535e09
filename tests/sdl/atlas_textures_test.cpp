// Pictures cut from atlases of a few pages: the same pixels as from one whole
// atlas, whichever way they are made, and no more than one page held decoded.
#include "backends/sdl/atlas_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/sprite_catalogue.h"
#include "sdl_test_support.h"

namespace tp {
namespace {

struct Rect {
    int x, y, w, h;
};

// Three pictures of a 64 × 48 atlas: two side by side on top, one below.
constexpr Rect kLeft{0, 0, 30, 20};
constexpr Rect kRight{32, 0, 32, 20};
constexpr Rect kBelow{0, 22, 64, 26};

// Noise with some translucency, so that a wrong offset, a swapped channel or
// a lost alpha all show.
SurfacePtr Noise(int width, int height) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 random(7);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int i = 0; i < width * height; ++i)
        pixels[i] = (random() & 0x00FFFFFF) | (i % 5 == 0 ? 0x80000000u : 0xFF000000u);
    return surface;
}

// The rectangle of `from` as a PNG file of its own.
void WritePart(SDL_Surface* from, const Rect& part, const std::string& path) {
    SurfacePtr page(
        SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect source{part.x, part.y, part.w, part.h};
    ASSERT_EQ(SDL_BlitSurface(from, &source, page.get(), nullptr), 0);
    ASSERT_EQ(IMG_SavePNG(page.get(), path.c_str()), 0);
}

std::vector<unsigned char> PixelsOf(const AtlasPicture& picture) {
    std::vector<unsigned char> bytes;
    if (!picture.pixels) return bytes;
    const SDL_Surface& s = *picture.pixels;
    for (int row = 0; row < s.h; ++row) {
        const auto* line = static_cast<const unsigned char*>(s.pixels) + row * s.pitch;
        bytes.insert(bytes.end(), line, line + s.w * 4);
    }
    return bytes;
}

SDL_BlendMode BlendOf(const AtlasPicture& picture) {
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(picture.texture.texture, &mode);
    return mode;
}

// A deadline that leaves LoadPrepared a few rows at a time.
PictureDecoder::Clock::time_point Soon() {
    return PictureDecoder::Clock::now() + std::chrono::microseconds(20);
}

SpriteInfo At(int atlas, const Rect& r) {
    return {.atlas = atlas, .x = r.x, .y = r.y, .w = r.w, .h = r.h, .scale = 1};
}

class AtlasTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_screen.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_screen.get()));
        ASSERT_TRUE(m_renderer);
        const SurfacePtr whole = Noise(64, 48);
        ASSERT_EQ(IMG_SavePNG(whole.get(), m_assets.File("whole.png").c_str()), 0);
        m_whole.AddAtlas("whole.png");
        for (const Rect& r : {kLeft, kRight, kBelow}) m_whole.Add(Name(r), At(0, r));

        // The same three as pages: the picture below alone on the first, the
        // two on top together on the second (at other places than in the whole).
        WritePart(whole.get(), kBelow, m_assets.File("paged.png"));
        WritePart(whole.get(), {0, 0, 64, 20}, m_assets.File("paged-2.png"));
        m_paged.AddAtlas("paged.png");
        m_paged.AddAtlas("paged-2.png");
        m_paged.Add(Name(kBelow), At(0, {0, 0, kBelow.w, kBelow.h}));
        m_paged.Add(Name(kLeft), At(1, kLeft));
        m_paged.Add(Name(kRight), At(1, kRight));
    }

    static std::string Name(const Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y);
    }

    SurfacePtr m_screen;
    RendererPtr m_renderer;
    testing::ScratchFolder m_assets;
    SpriteCatalogue m_whole;
    SpriteCatalogue m_paged;
};

TEST_F(AtlasTexturesTest, APictureCutFromItsPageEqualsTheOneCutFromTheWholeAtlas) {
    struct Case {
        const char* how;
        bool ahead;  // made ahead between frames, in slices, rather than when drawn
    };
    for (const Case& c : {Case{"drawn", false}, Case{"made ahead", true}}) {
        SCOPED_TRACE(c.how);
        AtlasTextures whole(m_renderer.get(), &m_whole, m_assets.Path(), true);
        AtlasTextures paged(m_renderer.get(), &m_paged, m_assets.Path(), true);
        if (c.ahead) {
            for (const Rect& r : {kLeft, kRight, kBelow}) paged.Prepare(*m_paged.Find(Name(r)));
            while (paged.LoadPrepared(Soon())) {
            }
        }
        for (const Rect& r : {kLeft, kRight, kBelow}) {
            SCOPED_TRACE(Name(r));
            const SpriteInfo& fromWhole = *m_whole.Find(Name(r));
            const SpriteInfo& fromPage = *m_paged.Find(Name(r));
            const AtlasPicture expected = whole.Get(fromWhole);
            const AtlasPicture picture = paged.Get(fromPage);
            ASSERT_TRUE(picture.texture.texture);
            EXPECT_EQ(picture.texture.width, r.w);
            EXPECT_EQ(picture.texture.height, r.h);
            EXPECT_EQ(PixelsOf(picture), PixelsOf(expected));
            EXPECT_EQ(BlendOf(picture), BlendOf(expected));
            EXPECT_EQ(paged.IsOpaque(fromPage), whole.IsOpaque(fromWhole));
        }
    }
}

TEST_F(AtlasTexturesTest, NoMoreThanOnePageIsHeldDecodedAtATime) {
    const std::size_t largestPage = std::size_t{64} * 26 * 4;
    {
        // Drawn: the page of the picture before goes as the next is decoded.
        AtlasTextures paged(m_renderer.get(), &m_paged, m_assets.Path(), true);
        ASSERT_TRUE(paged.Get(*m_paged.Find(Name(kLeft))).texture.texture);
        EXPECT_EQ(paged.AtlasBytes(), std::size_t{64} * 20 * 4);
        ASSERT_TRUE(paged.Get(*m_paged.Find(Name(kBelow))).texture.texture);
        // A page that is one picture is decoded into it: nothing else is held.
        EXPECT_EQ(paged.AtlasBytes(), 0u);
        EXPECT_EQ(paged.PictureBytes(), std::size_t{30 * 20 + 64 * 26} * 4);
    }
    {
        // Made ahead, a slice at a time.
        AtlasTextures paged(m_renderer.get(), &m_paged, m_assets.Path(), true);
        for (const Rect& r : {kLeft, kRight, kBelow}) paged.Prepare(*m_paged.Find(Name(r)));
        while (paged.LoadPrepared(Soon())) EXPECT_LE(paged.AtlasBytes(), largestPage);
        EXPECT_EQ(paged.AtlasBytes(), 0u);
        EXPECT_EQ(paged.PictureBytes(), std::size_t{30 * 20 + 32 * 20 + 64 * 26} * 4);
    }
}

}  // namespace
}  // namespace tp
