// The pictures decoded a slice at a time are the pictures SDL_image reads,
// whatever the file's pixel format, and a damaged file fails without harm.
#include "backends/sdl/picture_decoder.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "sdl_test_support.h"

namespace tp {
namespace {

using testing::ScratchFolder;

// A picture of noise, alpha included where the format has it, written as a PNG.
void WriteNoisePng(const std::string& path, Uint32 format, int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    ASSERT_TRUE(surface);
    std::mt19937 noise(7);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may include padding, so it is divided by 4 to step in whole
        // pixels.
        auto* row = static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < width; ++x)
            row[x] = SDL_MapRGBA(surface->format, Uint8(noise()), Uint8(noise()), Uint8(noise()),
                                 Uint8(noise()));
    }
    // RGB888 keeps an unused fourth byte for each pixel. Going through RGB24 drops it, so that the
    // PNG is written without an alpha channel.
    SurfacePtr saved(format == SDL_PIXELFORMAT_RGB888
                         ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0)
                         : SDL_ConvertSurfaceFormat(surface.get(), format, 0));
    ASSERT_EQ(IMG_SavePNG(saved.get(), path.c_str()), 0) << IMG_GetError();
}

struct Decoded {
    std::vector<unsigned char> pixels;
    int calls = 0;
};

// Decoded with a deadline always passed: a few rows a call, as between frames.
Decoded DecodeInSlices(PictureDecoder& decoder) {
    Decoded out;
    const int pitch = decoder.Width() * 4;
    out.pixels.assign(static_cast<size_t>(pitch) * decoder.Height(), 0);
    // Taken once and already past at the first call, so each call can do only its smallest share
    // of rows.
    const auto past = PictureDecoder::Clock::now();
    // The limit on calls ends the loop if a decoder neither advances nor fails; the caller's check
    // of Done() or Failed() then reports it.
    while (!decoder.Done() && !decoder.Failed() && out.calls < 100000) {
        decoder.DecodeUntil(out.pixels.data(), pitch, past);
        ++out.calls;
    }
    return out;
}

TEST(PictureDecoderTest, SlicesMakeThePictureSdlImageReads) {
    const struct {
        const char* name;
        Uint32 written;
        bool alpha;
    } cases[] = {{"with transparency", SDL_PIXELFORMAT_ARGB8888, true},
                 {"opaque", SDL_PIXELFORMAT_RGB888, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string path = folder.File("noise.png");
        WriteNoisePng(path, c.written, 37, 61);
        PictureDecoder decoder(path);
        ASSERT_FALSE(decoder.Failed()) << decoder.Error();
        EXPECT_EQ(decoder.HasAlpha(), c.alpha);
        const Decoded decoded = DecodeInSlices(decoder);
        ASSERT_TRUE(decoder.Done());
        // If the decoder ignored the deadline, all 61 rows would come in a single call.
        EXPECT_GT(decoded.calls, 2) << "the rows come a slice at a time";

        SurfacePtr loaded(IMG_Load(path.c_str()));
        ASSERT_TRUE(loaded);
        // The decoder's rows are compared as ARGB8888. For the opaque picture this conversion
        // fills alpha with 255, so the decoder must do the same.
        SurfacePtr expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        int differing = 0;
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 37; ++x) {
                const auto* want = static_cast<const unsigned char*>(expected->pixels) +
                                   y * expected->pitch + x * 4;
                // The decoded rows are packed, 37 * 4 = 148 bytes each, while SDL's surface has a
                // pitch of its own. Pixel (2, 1) is at (37 + 2) * 4 = 156.
                const unsigned char* got = decoded.pixels.data() + (y * 37 + x) * 4;
                for (int byte = 0; byte < 4; ++byte) differing += want[byte] != got[byte];
            }
        // Counted first and checked once, so a wrong picture gives one failure, not one for each
        // of its 9028 bytes.
        EXPECT_EQ(differing, 0);
    }
}

TEST(PictureDecoderTest, DamagedOrMissingFilesFailWithAReason) {
    ScratchFolder folder;
    const std::string path = folder.File("whole.png");
    WriteNoisePng(path, SDL_PIXELFORMAT_ARGB8888, 64, 64);
    const auto size = std::filesystem::file_size(path);
    // Noise hardly compresses, so half of the file ends among the pixels. Twenty bytes hold the
    // 8-byte signature, the header chunk's length and type, and the width, but not the height.
    const struct {
        const char* name;
        std::uintmax_t keep;  // bytes of the file kept
    } cases[] = {{"cut in its pixels", size / 2}, {"cut in its header", 20}, {"empty", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cut = folder.File("cut.png");
        // Each case starts again from the whole file, since the one before has shortened the copy.
        std::filesystem::copy_file(path, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, c.keep);
        PictureDecoder decoder(cut);
        // Damage may show when the file is opened or only while rows are decoded; either way the
        // decoder must end as failed, not done, and with a reason.
        if (!decoder.Failed()) DecodeInSlices(decoder);
        EXPECT_TRUE(decoder.Failed());
        EXPECT_FALSE(decoder.Done());
        EXPECT_FALSE(decoder.Error().empty());
    }
    PictureDecoder missing(folder.File("none.png"));
    // No decoding is asked for here, so a missing file must be noticed on construction.
    EXPECT_TRUE(missing.Failed());
}

}  // namespace
}  // namespace tp
