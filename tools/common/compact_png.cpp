// Cairo writes the PNG into memory (so its own conversion of premultiplied
// pixels is kept), libpng reads its rows back, and each candidate encoding is
// made in memory; the smallest is written.
#include "compact_png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace tp::tools {
namespace {

using Bytes = std::vector<unsigned char>;

// Cairo hands over the PNG in pieces, so each call adds to the end of the buffer that `closure`
// points to.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Rows hold unfiltered pixels, 3 or 4 bytes each according to `colorType`. The bit depth isn't
// stored: Read accepts only 8, and Encode writes 8.
struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colorType = 0;
    std::vector<Bytes> rows;
};

// The rows of an 8-bit RGB or RGBA PNG, as they are.
bool Read(const Bytes& file, Picture& picture) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    struct Source {
        const Bytes* bytes;
        std::size_t at;
    } source{&file, 0};
    // With no error handlers given, a libpng error in the calls below, "truncated" included, jumps
    // back here. `picture` may be partly filled by then, so its contents count only when Read
    // returns true.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, [](png_structp p, png_bytep out, png_size_t length) {
        auto* from = static_cast<Source*>(png_get_io_ptr(p));
        // The callback can't report a short read, so running out of bytes has to be raised as an
        // error.
        if (from->at + length > from->bytes->size()) png_error(p, "truncated");
        std::copy_n(from->bytes->data() + from->at, length, out);
        from->at += length;
    });
    png_read_info(png, info);
    int depth = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &picture.width, &picture.height, &depth, &picture.colorType, &interlace,
                 nullptr, nullptr);
    // Other formats are refused before any row is read. Without interlacing, one pass over the
    // rows gives the finished pixels.
    const bool plain =
        depth == 8 && interlace == PNG_INTERLACE_NONE &&
        (picture.colorType == PNG_COLOR_TYPE_RGB || picture.colorType == PNG_COLOR_TYPE_RGBA);
    if (plain) {
        picture.rows.assign(picture.height, Bytes(png_get_rowbytes(png, info)));
        for (Bytes& row : picture.rows) png_read_row(png, row.data(), nullptr);
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return plain;
}

bool Encode(const Picture& picture, int filters, Bytes& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // The caller reuses one buffer, which after a swap holds the previous best encoding; without
    // clearing, the new PNG would be appended to it.
    out.clear();
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* bytes = static_cast<Bytes*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    // `filters` is a mask: with several bits set, libpng picks a filter for each row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_IHDR(png, info, picture.width, picture.height, 8, picture.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (const Bytes& row : picture.rows) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The rows of an RGB picture given an opaque alpha channel.
void AddAlpha(Picture& picture) {
    // Expects RGB rows. Two pixels, 6 bytes, are copied from offsets 0 and 3 and become 8 bytes.
    for (Bytes& row : picture.rows) {
        Bytes rgba;
        rgba.reserve(row.size() / 3 * 4);
        for (std::size_t at = 0; at + 2 < row.size(); at += 3) {
            rgba.insert(rgba.end(), row.begin() + static_cast<std::ptrdiff_t>(at),
                        row.begin() + static_cast<std::ptrdiff_t>(at + 3));
            rgba.push_back(0xFF);
        }
        row.swap(rgba);
    }
    picture.colorType = PNG_COLOR_TYPE_RGBA;
}

bool WriteFile(const Bytes& bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it also flushes
    // buffered data, so its failure counts as a failed write.
    return std::fclose(file) == 0 && written;
}

}  // namespace

// `best` starts as cairo's own PNG, which is written unchanged if Read refuses it and no alpha is
// demanded.
bool WriteCompactPng(cairo_surface_t* surface, const std::string& path, bool keepAlpha) {
    Bytes best;
    if (cairo_surface_write_to_png_stream(surface, Append, &best) != CAIRO_STATUS_SUCCESS)
        return false;
    Picture picture;
    const bool read = Read(best, picture);
    if (keepAlpha && (!read || picture.colorType != PNG_COLOR_TYPE_RGBA)) {
        // Cairo leaves the alpha out of an opaque picture: only an encoding
        // of ours has it.
        if (!read) return false;
        AddAlpha(picture);
        // Cairo's RGB version must not win on size, so it is dropped; empty now means that there
        // is no result yet.
        best.clear();
    }
    if (read) {
        Bytes candidate;
        // A failed encoding is skipped and a tie keeps the earlier one. With cairo at 900 bytes
        // and candidates of 950 and 700, the 700 is kept.
        for (const int filters : {PNG_FILTER_NONE, PNG_ALL_FILTERS})
            if (Encode(picture, filters, candidate) &&
                (best.empty() || candidate.size() < best.size()))
                best.swap(candidate);
    }
    // `best` is empty here only if alpha was added and both encodings failed; then no file is
    // opened.
    return !best.empty() && WriteFile(best, path);
}

}  // namespace tp::tools
