// Loading the DejaVu faces: FreeType opens the files, cairo-ft wraps them.
#include "fonts.h"

#include <cstdio>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "fail.h"

namespace tp::art {
namespace {

struct FaceFile {
    const char* file;
    bool required;
};

constexpr std::array<FaceFile, kFaceCount> kFiles{{
    {"DejaVuSans.ttf", true},
    {"DejaVuSans-Bold.ttf", true},
    {"DejaVuSansCondensed-Bold.ttf", false},
    {"DejaVuSerif-Bold.ttf", false},
    {"DejaVuSansMono-Bold.ttf", false},
}};

const cairo_user_data_key_t kFaceKey{};

void DoneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

FT_Face Open(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    return face;
}

}  // namespace

Fonts::Fonts(const std::string& dir) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) Fail("cannot start FreeType");
    for (int i = 0; i < kFaceCount; ++i) {
        FT_Face face = Open(library, dir + "/" + kFiles[i].file);
        if (!face && kFiles[i].required) Fail("font not found: " + dir + "/" + kFiles[i].file);
        if (!face) {
            std::fprintf(stderr, "tp_artgen: %s not found, using DejaVu Sans Bold\n",
                         kFiles[i].file);
            face = Open(library, dir + "/" + kFiles[1].file);
        }
        m_faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
        // cairo may keep the face in its caches after we let go of it, so the
        // FreeType face is released only when cairo releases its font face.
        cairo_font_face_set_user_data(m_faces[i], &kFaceKey, face, DoneFace);
    }
}

// The FreeType library itself stays open until the process ends: faces still
// in cairo's caches need it, and the generator runs once and exits.
Fonts::~Fonts() {
    for (cairo_font_face_t* face : m_faces) cairo_font_face_destroy(face);
}

}  // namespace tp::art
