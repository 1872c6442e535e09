// The DejaVu faces the pictures are lettered in, loaded once per run through
// FreeType so that cairo never asks the system's font configuration.
#pragma once

#include <array>
#include <string>

#include <cairo.h>

namespace tp::art {

enum class Face { Sans, SansBold, CondensedBold, SerifBold, MonoBold };
inline constexpr int kFaceCount = 5;

class Fonts {
public:
    // Loads every face from `dir`. A face whose file is missing (the condensed
    // one ships in an optional package) falls back to DejaVu Sans Bold; the
    // run fails only when the regular or bold file is missing.
    explicit Fonts(const std::string& dir);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    cairo_font_face_t* Get(Face face) const { return m_faces[static_cast<int>(face)]; }

private:
    std::array<cairo_font_face_t*, kFaceCount> m_faces{};
};

}  // namespace tp::art
