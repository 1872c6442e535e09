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

using Tap = LinearStretch::Tap;

// Drawn pixel `i` of `drawn` stretched from `sourceLength` source pixels.
Tap TapAt(int sourceLength, int drawn, int i) {
    const auto step = static_cast<std::int64_t>((static_cast<std::uint32_t>(sourceLength) << 16) /
                                                static_cast<std::uint32_t>(drawn));
    // The first drawn pixel's centre, half a step in, less half a pixel.
    const std::int64_t start = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
    const std::int64_t position = start + i * step;
    const std::int64_t index = position >> 16;
    if (position < 0) return {0, 0, 0};
    if (index > sourceLength - 2) return {sourceLength - 1, sourceLength - 1, 0};
    return {static_cast<int>(index), static_cast<int>(index) + 1,
            static_cast<int>((position >> (16 - kShift)) & (kOne - 1))};
}

std::vector<Tap> Taps(int sourceLength, int drawn, int begin, int count) {
    std::vector<Tap> taps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        taps[static_cast<size_t>(i)] = TapAt(sourceLength, drawn, begin + i);
    return taps;
}

// `count` values blended from two rows of sums of the first pass, rounded down
// once: sixteen at a time where the processor multiplies and adds pairs.
void BlendRows(const std::uint16_t* a, const std::uint16_t* b, int wa, int wb, std::uint8_t* out,
               size_t count) {
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i weights = _mm_set1_epi32(wa | (wb << 16));  // (wa, wb) in every pair
    const auto eight = [&](size_t at) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        const __m128i low =
            _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(va, vb), weights), 2 * kShift);
        const __m128i high =
            _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(va, vb), weights), 2 * kShift);
        return _mm_packs_epi32(low, high);  // every value below 256
    };
    for (; k + 16 <= count; k += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                         _mm_packus_epi16(eight(k), eight(k + 8)));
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

}  // namespace

LinearStretch::LinearStretch(const SDL_Surface* pixels, const SDL_Rect& source, int width,
                             int height, int left, int columns, StretchRounding rounding)
    : m_pixels(pixels), m_source(source), m_height(height), m_rounding(rounding) {
    const bool sourceFits = pixels && pixels->pixels && pixels->format->BytesPerPixel == 4 &&
                            source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 &&
                            source.x + source.w <= pixels->w && source.y + source.h <= pixels->h &&
                            source.w <= kLargest && source.h <= kLargest;
    const bool columnsFit = width > 0 && height > 0 && width <= kLargest && height <= kLargest &&
                            left >= 0 && columns > 0 && left + columns <= width;
    if (rounding == StretchRounding::Unknown || !sourceFits || !columnsFit) return;
    m_columns = Taps(source.w, width, left, columns);
    const size_t count = 4 * static_cast<size_t>(columns);
    if (rounding == StretchRounding::Once) {
        m_held[0].resize(count);
        m_held[1].resize(count);
    } else {
        m_low = m_columns.front().first;
        m_high = m_columns.back().second;  // the taps only move right
        m_down.resize(4 * static_cast<size_t>(m_high + 1));
    }
}

bool LinearStretch::Row(int y, void* into) {
    if (!Valid() || y < 0 || y >= m_height) return false;
    const Tap r = TapAt(m_source.h, m_height, y);
    auto* out = static_cast<std::uint8_t*>(into);
    if (m_rounding == StretchRounding::Once) {
        const std::uint16_t* a = Across(r.first, r.second);
        const std::uint16_t* b = Across(r.second, r.first);
        BlendRows(a, b, kOne - r.weight, r.weight, out, 4 * m_columns.size());
        return true;
    }
    // Rounded after each pass, as SDL's plain C does: rows first, then columns.
    const std::uint8_t* a = SourceRow(m_pixels, m_source, r.first);
    const std::uint8_t* b = SourceRow(m_pixels, m_source, r.second);
    const int wa = kOne - r.weight;
    const int wb = r.weight;
    for (int k = 4 * m_low; k < 4 * (m_high + 1); ++k)
        m_down[static_cast<size_t>(k)] =
            static_cast<std::uint8_t>((a[k] * wa + b[k] * wb) >> kShift);
    for (const Tap& t : m_columns) {
        const std::uint8_t* p = m_down.data() + 4 * t.first;
        const std::uint8_t* q = m_down.data() + 4 * t.second;
        const int pa = kOne - t.weight;
        const int pb = t.weight;
        for (int c = 0; c < 4; ++c)
            *out++ = static_cast<std::uint8_t>((p[c] * pa + q[c] * pb) >> kShift);
    }
    return true;
}

// Rounded once, the sum over the four neighbours is the same whichever pass
// comes first: the columns are taken first, each source row once for the
// drawn rows it serves (two held: the pair a drawn row blends).
const std::uint16_t* LinearStretch::Across(int row, int keep) {
    for (size_t slot = 0; slot < 2; ++slot)
        if (m_heldRow[slot] == row) return m_held[slot].data();
    const size_t slot = m_heldRow[0] == keep ? 1 : 0;
    m_heldRow[slot] = row;
    SumAcross(SourceRow(m_pixels, m_source, row), m_columns, m_held[slot].data());
    return m_held[slot].data();
}

namespace {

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
    if (area.y < 0 || area.h <= 0 || area.y + area.h > height) return false;
    LinearStretch stretch(pixels, source, width, height, area.x, area.w, rounding);
    auto* out = static_cast<std::uint8_t*>(into);
    for (int y = area.y; y < area.y + area.h; ++y, out += pitch)
        if (!stretch.Row(y, out)) return false;
    return true;
}

}  // namespace tp
