// A PNG decoded a few rows at a time, straight into the memory it will be drawn
// from: a screen about to come up has its pictures decoded in the spare time
// of the frames before, a slice a frame, instead of all at once in the frame
// that first draws them. Pixels come out as B, G, R, A in memory (the byte
// order of SDL's ARGB8888, and of RGB888 with its unused byte at 255).
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

// libpng's own, from <png.h>.
struct png_struct_def;
struct png_info_def;

namespace tp {

class PictureDecoder {
public:
    using Clock = std::chrono::steady_clock;

    // Opens the file and reads its header; Failed() when it cannot.
    explicit PictureDecoder(const std::string& path);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    bool Failed() const { return m_failed; }
    bool Done() const { return m_done; }
    // Why it failed, for the player's log.
    const std::string& Error() const { return m_error; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Whether the picture has transparency (an alpha channel or a transparent
    // colour); without, every pixel's alpha is 255.
    bool HasAlpha() const { return m_alpha; }
    // The SDL pixel format the rows are decoded for.
    Uint32 Format() const { return m_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888; }

    // Decodes rows into `pixels` (Height() rows of Width() × 4 bytes, `pitch`
    // bytes apart; the same memory at every call) until the picture is done
    // or `deadline` has passed. True once the whole picture is decoded.
    bool DecodeUntil(unsigned char* pixels, int pitch, Clock::time_point deadline);
    // Decodes the rest at once.
    bool DecodeAll(unsigned char* pixels, int pitch) {
        return DecodeUntil(pixels, pitch, Clock::time_point::max());
    }

private:
    bool ReadHeader();
    bool DecodeRows(unsigned char* pixels, int pitch, Clock::time_point deadline);
    void Fail(const char* why);

    SDL_RWops* m_file = nullptr;
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_alpha = false;
    int m_passes = 1;  // an interlaced picture is read seven times over
    int m_pass = 0;
    int m_row = 0;
    bool m_failed = false;
    bool m_done = false;
    std::string m_error;
};

}  // namespace tp
