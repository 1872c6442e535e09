// libpng's row by row reading. libpng reports errors by a long jump back to
// the setjmp of the call that reads: the functions that set one hold nothing
// with a destructor.
#include "backends/sdl/picture_decoder.h"

#include <png.h>

#include <csetjmp>

namespace tp {
namespace {

// The game's largest picture is 2048 pixels square; anything much larger is
// not one of its pictures and is refused before memory is set aside for it.
constexpr png_uint_32 kLargestSide = 8192;
// Rows decoded between two looks at the clock.
constexpr int kRowsPerLook = 8;

void ReadFromFile(png_structp png, png_bytep data, size_t length) {
    auto* file = static_cast<SDL_RWops*>(png_get_io_ptr(png));
    if (SDL_RWread(file, data, 1, length) != length) png_error(png, "the file ends too soon");
}

void KeepError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message ? message : "unreadable picture";
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

PictureDecoder::PictureDecoder(const std::string& path) {
    m_file = SDL_RWFromFile(path.c_str(), "rb");
    if (!m_file) {
        Fail(SDL_GetError());
        return;
    }
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &m_error, KeepError, IgnoreWarning);
    if (m_png) m_info = png_create_info_struct(m_png);
    if (!m_png || !m_info) {
        Fail("out of memory");
        return;
    }
    png_set_read_fn(m_png, m_file, ReadFromFile);
    if (!ReadHeader()) m_failed = true;
}

PictureDecoder::~PictureDecoder() {
    if (m_png) png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    if (m_file) SDL_RWclose(m_file);
}

void PictureDecoder::Fail(const char* why) {
    m_failed = true;
    m_error = why ? why : "unreadable picture";
}

bool PictureDecoder::ReadHeader() {
    if (setjmp(png_jmpbuf(m_png))) return false;
    png_read_info(m_png, m_info);
    const png_uint_32 width = png_get_image_width(m_png, m_info);
    const png_uint_32 height = png_get_image_height(m_png, m_info);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
        m_error = "the picture is too large";
        return false;
    }
    const int type = png_get_color_type(m_png, m_info);
    m_alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(m_png, m_info, PNG_INFO_tRNS);
    // Whatever the file holds, eight bits of B, G, R and A a pixel.
    png_set_expand(m_png);
    png_set_strip_16(m_png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(m_png);
    png_set_bgr(m_png);
    if (!m_alpha) png_set_filler(m_png, 0xFF, PNG_FILLER_AFTER);
    m_passes = png_set_interlace_handling(m_png);
    png_read_update_info(m_png, m_info);
    if (png_get_rowbytes(m_png, m_info) != static_cast<size_t>(width) * 4) {
        m_error = "a pixel format this game cannot read";
        return false;
    }
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    return true;
}

bool PictureDecoder::DecodeUntil(unsigned char* pixels, int pitch, Clock::time_point deadline) {
    if (m_failed || m_done) return m_done;
    if (!DecodeRows(pixels, pitch, deadline)) {
        m_failed = true;
        return false;
    }
    return m_done;
}

bool PictureDecoder::DecodeRows(unsigned char* pixels, int pitch, Clock::time_point deadline) {
    if (setjmp(png_jmpbuf(m_png))) return false;
    while (m_pass < m_passes) {
        for (int rows = 0; m_row < m_height; ++rows) {
            if (rows == kRowsPerLook) {
                if (Clock::now() >= deadline) return true;
                rows = 0;
            }
            png_read_row(m_png, pixels + static_cast<size_t>(m_row) * static_cast<size_t>(pitch),
                         nullptr);
            ++m_row;
        }
        m_row = 0;
        ++m_pass;
    }
    m_done = true;
    return true;
}

}  // namespace tp
