// The web page's fonts, cut down to the characters the game writes: every
// character of the screens' definitions and of the game's sources, and every
// one the list of extra characters names, is drawn by the cut face as by the
// whole face (a glyph of the same width), as is all of printable ASCII.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The code points of UTF-8 text; a malformed byte is skipped.
void AddCodePoints(const std::string& text, std::set<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        const bool stray = lead >= 0x80 && extra == 0;  // a continuation byte
        if (stray || i + extra >= text.size()) {
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        if (c >= 0x20) out.insert(c);
        i += extra + 1;
    }
}

// The ranges of glyphs.txt: "XXXX" or "XXXX-YYYY", then an optional comment.
void AddListed(const std::string& text, std::set<char32_t>& out) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            const std::size_t dash = word.find('-');
            const auto first = static_cast<char32_t>(std::stoul(word.substr(0, dash), nullptr, 16));
            const auto last =
                dash == std::string::npos
                    ? first
                    : static_cast<char32_t>(std::stoul(word.substr(dash + 1), nullptr, 16));
            for (char32_t c = first; c <= last; ++c) out.insert(c);
        }
    }
}

std::set<char32_t> CharactersTheGameWrites() {
    const fs::path source = TP_SOURCE_DIR;
    std::set<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
    for (const fs::path& folder : {source / "data" / "scenes", source / "src"})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) AddCodePoints(ReadFile(entry.path()), characters);
    AddListed(ReadFile(source / "tools" / "web_fonts" / "glyphs.txt"), characters);
    return characters;
}

class Face {
public:
    Face(FT_Library library, const fs::path& path) {
        if (FT_New_Face(library, path.c_str(), 0, &m_face) != 0) m_face = nullptr;
    }
    ~Face() {
        if (m_face) FT_Done_Face(m_face);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool Ok() const { return m_face != nullptr; }
    // The glyph's advance in font units; -1 when the face has none for it.
    long Advance(char32_t c) const {
        const FT_UInt glyph = FT_Get_Char_Index(m_face, c);
        if (glyph == 0 || FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE) != 0) return -1;
        return m_face->glyph->advance.x;
    }

private:
    FT_Face m_face = nullptr;
};

TEST(WebFonts, KeepEveryCharacterTheGameWritesAsTheWholeFaceDrawsIt) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const std::set<char32_t> characters = CharactersTheGameWrites();
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const Face whole(library, fs::path(TP_DEJAVU_DIR) / name);
        const Face cut(library, fs::path(TP_WEB_FONTS_DIR) / name);
        ASSERT_TRUE(whole.Ok() && cut.Ok()) << name;
        int kept = 0;
        for (const char32_t c : characters) {
            const long advance = whole.Advance(c);
            if (advance < 0) continue;  // neither face can draw it
            EXPECT_EQ(cut.Advance(c), advance)
                << name << " U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c);
            ++kept;
        }
        EXPECT_GT(kept, 300) << name;
        // What the game never writes is left out.
        EXPECT_LT(fs::file_size(fs::path(TP_WEB_FONTS_DIR) / name),
                  fs::file_size(fs::path(TP_DEJAVU_DIR) / name) / 4)
            << name;
    }
    FT_Done_FreeType(library);
}

}  // namespace
