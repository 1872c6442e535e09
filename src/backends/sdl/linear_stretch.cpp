// The stretch in SDL's own fixed point: each drawn pixel's position in the
// source is a 16.16 number stepped from a centred start, the weights between
// its two neighbours are 7 bits, and the edges repeat the last pixel. The
// same sampling serves both axes, so that a part of the result is found from
// its own rows and columns alone.
#include "backends/sdl/linear_stretch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "backends/sdl/sdl_handles.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tp {
namespace {

constexpr int kOne = 128;         // a whole weight: 7 bits
constexpr int kShift = 7;         // rounding a pass down
constexpr int kLargest = 0xFFFF;  // SDL's limit on a side

// Where one drawn pixel samples the source along an axis: its two neighbours
// and the weight of the second, out of kOne.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

// The taps of drawn pixels [begin, begin + count) of `drawn` stretched from
// `sourceLength` source pixels.
std::vector<Tap> Taps(int sourceLength, int drawn, int begin, int count) {
    const auto step = static_cast<std::int64_t>((static_cast<std::uint32_t>(sourceLength) << 16) /
                                                static_cast<std::uint32_t>(drawn));
    // The first drawn pixel's centre, half a step in, less half a pixel.
    const std::int64_t start = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
    std::vector<Tap> taps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t position = start + (begin + i) * step;
        const std::int64_t index = position >> 16;
        Tap& tap = taps[static_cast<size_t>(i)];
        if (position < 0) {
            tap = {0, 0, 0};
        } else if (index > sourceLength - 2) {
            tap = {sourceLength - 1, sourceLength - 1, 0};
        } else {
            tap = {static_cast<int>(index), static_cast<int>(index) + 1,
                   static_cast<int>((position >> (16 - kShift)) & (kOne - 1))};
        }
    }
    return taps;
}

// `count` values blended from two rows of sums of the first pass, rounded down
// once: eight at a time where the processor multiplies and adds pairs.
void BlendRows(const std::uint16_t* a, const std::uint16_t* b, int wa, int wb, std::uint8_t* out,
               size_t count) {
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i weights = _mm_set1_epi32(wa | (wb << 16));  // (wa, wb) in every pair
    for (; k + 8 <= count; k += 8) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
        const __m128i low =
            _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(va, vb), weights), 2 * kShift);
        const __m128i high =
            _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(va, vb), weights), 2 * kShift);
        const __m128i words = _mm_packs_epi32(low, high);  // every value below 256
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(words, words));
    }
#endif
    for (; k < count; ++k)
        out[k] = static_cast<std::uint8_t>(
            (a[k] * static_cast<std::uint32_t>(wa) + b[k] * static_cast<std::uint32_t>(wb)) >>
            (2 * kShift));
}

const std::uint8_t* SourceRow(const SDL_Surface* pixels, const SDL_Rect& source, int row) {
    return static_cast<const std::uint8_t*>(pixels->pixels) +
           static_cast<std::ptrdiff_t>(source.y + row) * pixels->pitch +
           static_cast<std::ptrdiff_t>(source.x) * 4;
}

// The first pass along a source row: each drawn column's two neighbours
// weighted and summed, unrounded (below 2^15), four channels a pixel. Two
// pixels at a time where the processor multiplies eight values at once.
void SumAcross(const std::uint8_t* line, const std::vector<Tap>& columns, std::uint16_t* out) {
    size_t j = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto pixel = [line](int index) {
        std::int32_t value;
        std::memcpy(&value, line + 4 * index, 4);
        return _mm_cvtsi32_si128(value);
    };
    for (; j + 2 <= columns.size(); j += 2) {
        const Tap& t0 = columns[j];
        const Tap& t1 = columns[j + 1];
        const __m128i firsts =
            _mm_unpacklo_epi8(_mm_unpacklo_epi32(pixel(t0.first), pixel(t1.first)), zero);
        const __m128i seconds =
            _mm_unpacklo_epi8(_mm_unpacklo_epi32(pixel(t0.second), pixel(t1.second)), zero);
        const auto wa0 = static_cast<short>(kOne - t0.weight);
        const auto wa1 = static_cast<short>(kOne - t1.weight);
        const auto wb0 = static_cast<short>(t0.weight);
        const auto wb1 = static_cast<short>(t1.weight);
        const __m128i sums = _mm_add_epi16(
            _mm_mullo_epi16(firsts, _mm_set_epi16(wa1, wa1, wa1, wa1, wa0, wa0, wa0, wa0)),
            _mm_mullo_epi16(seconds, _mm_set_epi16(wb1, wb1, wb1, wb1, wb0, wb0, wb0, wb0)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * j), sums);
    }
#endif
    for (; j < columns.size(); ++j) {
        const Tap& t = columns[j];
        const std::uint8_t* a = line + 4 * t.first;
        const std::uint8_t* b = line + 4 * t.second;
        const int wa = kOne - t.weight;
        const int wb = t.weight;
        for (int c = 0; c < 4; ++c)
            out[4 * j + static_cast<size_t>(c)] = static_cast<std::uint16_t>(a[c] * wa + b[c] * wb);
    }
}

// Rounded once: the sum over the four neighbours is the same whichever pass
// comes first, so the columns are taken first, each source row once for the
// drawn rows it serves (two rows held, the pair a drawn row blends).
void StretchOnce(const SDL_Surface* pixels, const SDL_Rect& source, const std::vector<Tap>& rows,
                 const std::vector<Tap>& columns, std::uint8_t* into, int pitch) {
    const size_t width = columns.size();
    std::array<std::vector<std::uint16_t>, 2> held{std::vector<std::uint16_t>(4 * width),
                                                   std::vector<std::uint16_t>(4 * width)};
    std::array<int, 2> heldRow{-1, -1};
    const auto across = [&](int row, int keep) -> const std::uint16_t* {
        for (size_t slot = 0; slot < 2; ++slot)
            if (heldRow[slot] == row) return held[slot].data();
        const size_t slot = heldRow[0] == keep ? 1 : 0;
        heldRow[slot] = row;
        SumAcross(SourceRow(pixels, source, row), columns, held[slot].data());
        return held[slot].data();
    };
    for (const Tap& r : rows) {
        const std::uint16_t* a = across(r.first, r.second);
        const std::uint16_t* b = across(r.second, r.first);
        BlendRows(a, b, kOne - r.weight, r.weight, into, 4 * width);
        into += pitch;
    }
}

// Rounded after each pass, as SDL's plain C does: rows first, then columns.
void StretchEach(const SDL_Surface* pixels, const SDL_Rect& source, const std::vector<Tap>& rows,
                 const std::vector<Tap>& columns, std::uint8_t* into, int pitch) {
    int low = columns.front().first;
    int high = columns.front().second;
    for (const Tap& t : columns) low = std::min(low, t.first), high = std::max(high, t.second);
    std::vector<std::uint8_t> down(static_cast<size_t>(4 * (high + 1)));
    for (const Tap& r : rows) {
        const std::uint8_t* a = SourceRow(pixels, source, r.first);
        const std::uint8_t* b = SourceRow(pixels, source, r.second);
        const int wa = kOne - r.weight;
        const int wb = r.weight;
        for (int k = 4 * low; k < 4 * (high + 1); ++k)
            down[static_cast<size_t>(k)] =
                static_cast<std::uint8_t>((a[k] * wa + b[k] * wb) >> kShift);
        std::uint8_t* out = into;
        for (const Tap& t : columns) {
            const std::uint8_t* p = down.data() + 4 * t.first;
            const std::uint8_t* q = down.data() + 4 * t.second;
            const int pa = kOne - t.weight;
            const int pb = t.weight;
            for (int c = 0; c < 4; ++c)
                *out++ = static_cast<std::uint8_t>((p[c] * pa + q[c] * pb) >> kShift);
        }
        into += pitch;
    }
}

// A small picture of every kind of pixel, stretched by SDL and by each way of
// rounding, enlarged and reduced: the way that matches is SDL's.
StretchRounding FindRounding() {
    const Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    const int w = 7, h = 5;
    SurfacePtr probe(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    if (!probe) return StretchRounding::Unknown;
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(probe->pixels) + y * probe->pitch;
        for (int x = 0; x < 4 * w; ++x) {
            seed = seed * 1103515245u + 12345u;
            row[x] = static_cast<std::uint8_t>(seed >> 16);
        }
    }
    const SDL_Rect whole{0, 0, w, h};
    const std::array<std::array<int, 2>, 2> sizes{{{19, 13}, {5, 4}}};
    for (const StretchRounding rounding : {StretchRounding::Once, StretchRounding::Each}) {
        bool same = true;
        for (const auto& [tw, th] : sizes) {
            SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, format));
            SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, format));
            SDL_Rect from = whole;
            if (!sdl || !ours ||
                SDL_SoftStretchLinear(probe.get(), &from, sdl.get(), nullptr) != 0 ||
                !StretchArea(probe.get(), whole, tw, th, {0, 0, tw, th}, ours->pixels, ours->pitch,
                             rounding))
                return StretchRounding::Unknown;
            for (int y = 0; y < th && same; ++y)
                same = std::equal(
                    static_cast<const std::uint8_t*>(sdl->pixels) + y * sdl->pitch,
                    static_cast<const std::uint8_t*>(sdl->pixels) + y * sdl->pitch + 4 * tw,
                    static_cast<const std::uint8_t*>(ours->pixels) + y * ours->pitch);
        }
        if (same) return rounding;
    }
    return StretchRounding::Unknown;
}

}  // namespace

StretchRounding SdlStretchRounding() {
    static const StretchRounding rounding = FindRounding();
    return rounding;
}

bool StretchArea(const SDL_Surface* pixels, const SDL_Rect& source, int width, int height,
                 const SDL_Rect& area, void* into, int pitch, StretchRounding rounding) {
    if (rounding == StretchRounding::Unknown || !pixels || !pixels->pixels ||
        pixels->format->BytesPerPixel != 4)
        return false;
    const bool sourceFits = source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 &&
                            source.x + source.w <= pixels->w && source.y + source.h <= pixels->h &&
                            source.w <= kLargest && source.h <= kLargest;
    const bool areaFits = width > 0 && height > 0 && width <= kLargest && height <= kLargest &&
                          area.x >= 0 && area.y >= 0 && area.w > 0 && area.h > 0 &&
                          area.x + area.w <= width && area.y + area.h <= height;
    if (!sourceFits || !areaFits) return false;
    const std::vector<Tap> rows = Taps(source.h, height, area.y, area.h);
    const std::vector<Tap> columns = Taps(source.w, width, area.x, area.w);
    auto* out = static_cast<std::uint8_t*>(into);
    if (rounding == StretchRounding::Once)
        StretchOnce(pixels, source, rows, columns, out, pitch);
    else
        StretchEach(pixels, source, rows, columns, out, pitch);
    return true;
}

}  // namespace tp
