// Checks of the generated assets: the sprite manifest against its atlases and
// against tools/art/SPRITES.md, the shape of the card pictures, the sound
// effects, and that the generators give the same bytes run after run.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kAssets = TP_ASSETS_DIR;
// The sound effects as synthesised, before they are compressed for the game.
const std::string kSoundMasters = TP_SOUND_MASTERS_DIR;

// A file that cannot be opened gives an empty string rather than an error, so a caller has to
// notice emptiness itself or hand the bytes to a parser that refuses them. Binary mode keeps
// line-end translation away from the byte comparisons.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the highest byte first: 00 00 08 00 gives 2048. There is no bounds check, so four bytes
// must exist from `at` on.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise widen to a
    // negative number and set all the bits above it.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Reads `count` bytes, four at most for the result to hold them, starting from the last, which
// weighs most: 44 AC 00 00 gives 0xAC44, or 44100. The caller must know that the bytes are there.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t v = 0;
    for (std::size_t i = count; i-- > 0;) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

struct PixelSize {
    int w = 0;
    int h = 0;
};

// Width and height from a PNG's header chunk; zero when the bytes are no PNG.
PixelSize PngSize(const std::string& bytes) {
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    // The signature takes bytes 0 to 7, the header chunk's length 8 to 11, its type 12 to 15, then
    // width and height four bytes each, which is why 24 bytes must be present before anything is
    // read.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {};
    return {static_cast<int>(BigEndian32(bytes, 16)), static_cast<int>(BigEndian32(bytes, 20))};
}

// Parsed once, on first use. With exceptions turned off, a missing or malformed file yields a
// discarded value instead of a throw, and the first manifest test reports it in words.
const json& Manifest() {
    static const json manifest = json::parse(ReadFile(kAssets + "/sprites.json"), nullptr, false);
    return manifest;
}

// Falls back to an empty object when the manifest is unusable, so that looking up a name answers
// "not there". The contains() check is needed because operator[] on a const json must not be given
// an absent key.
const json& Sprites() {
    static const json none = json::object();
    const json& m = Manifest();
    return m.is_object() && m.contains("sprites") ? m["sprites"] : none;
}

// Ask this before indexing Sprites() with a name that may be absent, for the same reason.
bool Has(const std::string& name) {
    return Sprites().contains(name);
}

// A sprite's natural size in canvas units.
std::pair<double, double> Natural(const std::string& name) {
    const json& s = Sprites()[name];
    // A sprite's own scale wins over the manifest's: 160 pixels at scale 2 are 80 units. Callers
    // compare the quotients exactly, without a tolerance.
    const double scale = s.value("scale", Manifest()["scale"].get<double>());
    return {s["w"].get<double>() / scale, s["h"].get<double>() / scale};
}

TEST(SpriteManifest, ParsesAndEveryRectangleLiesInsideItsAtlasWithoutOverlap) {
    const json& m = Manifest();
    // These checks stop the test at the first failure, since the code below indexes and converts
    // the values without looking again.
    ASSERT_FALSE(m.is_discarded()) << "sprites.json is not JSON";
    ASSERT_TRUE(m.is_object());
    ASSERT_TRUE(m["scale"].is_number());
    ASSERT_TRUE(m["atlases"].is_array());
    ASSERT_FALSE(m["atlases"].empty());
    ASSERT_TRUE(m["sprites"].is_object());

    // Kept in the manifest's order, because a sprite names its atlas by position in that list.
    std::vector<PixelSize> atlasSizes;
    for (const json& file : m["atlases"]) {
        ASSERT_TRUE(file.is_string());
        const PixelSize size = PngSize(ReadFile(kAssets + "/" + file.get<std::string>()));
        // PngSize gives zero for a file that is missing or no PNG, so this one check covers both.
        EXPECT_GT(size.w, 0) << file << " is missing or not a PNG";
        EXPECT_LE(size.w, 2048) << file;
        EXPECT_LE(size.h, 2048) << file;
        atlasSizes.push_back(size);
    }

    struct Box {
        std::string name;
        int x, y, w, h;
    };
    std::map<int, std::vector<Box>> byAtlas;
    for (const auto& [name, s] : m["sprites"].items()) {
        ASSERT_TRUE(s["atlas"].is_number_integer()) << name;
        const int atlas = s["atlas"].get<int>();
        ASSERT_GE(atlas, 0) << name;
        ASSERT_LT(atlas, static_cast<int>(atlasSizes.size())) << name;
        for (const char* key : {"x", "y", "w", "h"})
            ASSERT_TRUE(s[key].is_number_integer()) << name << " " << key;
        if (s.contains("scale")) {
            ASSERT_TRUE(s["scale"].is_number()) << name;
            EXPECT_GT(s["scale"].get<double>(), 0) << name;
        }
        const Box box{name, s["x"].get<int>(), s["y"].get<int>(), s["w"].get<int>(),
                      s["h"].get<int>()};
        const PixelSize& size = atlasSizes[static_cast<std::size_t>(atlas)];
        // The right and bottom edges are exclusive: in a 2048 wide atlas a box at x 1968 with
        // width 80 ends at 2048 and still fits.
        EXPECT_TRUE(box.w > 0 && box.h > 0 && box.x >= 0 && box.y >= 0 && box.x + box.w <= size.w &&
                    box.y + box.h <= size.h)
            << name << " lies outside its atlas";
        byAtlas[atlas].push_back(box);
    }
    for (const auto& [atlas, boxes] : byAtlas) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Starting at i + 1 compares each pair once and no box with itself. Only boxes of the
            // same atlas can overlap.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                // Two boxes are apart when one ends at or before the other's start on either axis.
                // Touching is allowed: x 0 with width 80 uses pixels 0 to 79, so a neighbour may
                // begin at 80.
                const bool apart =
                    a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
            }
        }
    }
}

// The game decodes a page whole to cut its pictures: each holds 4 MiB at most
// decoded, unless it is a single picture larger than that. Whether the game
// blends a picture depends on whether its page has an alpha channel: the
// pages of one atlas agree.
TEST(SpriteManifest, PagesAreSmallAndThoseOfAnAtlasAgreeOnTransparency) {
    const json& atlases = Manifest()["atlases"];
    std::vector<std::vector<std::string>> onPage(atlases.size());
    for (const auto& [name, s] : Sprites().items())
        onPage[s["atlas"].get<std::size_t>()].push_back(name);
    // Collects the alpha answers found under each atlas name; a set that ends up with two members
    // means its pages disagree.
    std::map<std::string, std::set<bool>> alphaOf;
    for (std::size_t page = 0; page < atlases.size(); ++page) {
        const std::string file = atlases[page].get<std::string>();
        const std::string bytes = ReadFile(kAssets + "/" + file);
        const PixelSize size = PngSize(bytes);
        ASSERT_GT(size.w, 0) << file;
        ASSERT_FALSE(onPage[page].empty()) << file << " holds no sprite";
        // At four bytes a pixel, 1024 x 1024 pixels are the 4 MiB. A page with one picture may be
        // larger, but then it must be exactly that picture's size, with no margin around it.
        if (onPage[page].size() > 1) {
            EXPECT_LE(static_cast<long>(size.w) * size.h, 1024L * 1024L) << file;
        } else {
            const json& s = Sprites()[onPage[page][0]];
            EXPECT_EQ(s["w"].get<int>(), size.w) << file << " is more than its one picture";
            EXPECT_EQ(s["h"].get<int>(), size.h) << file << " is more than its one picture";
        }
        // The colour type's alpha bit; the generator writes no transparent colour.
        const bool alpha = (static_cast<unsigned char>(bytes[25]) & 4) != 0;
        // Dropping the page number groups the pages: deck3.png and deck3-1.png both count as
        // deck3. The bit tested above is set in colour types 4 and 6 and clear in 0, 2 and 3.
        alphaOf[std::regex_replace(file, std::regex("(-[0-9]+)?\\.png$"), "")].insert(alpha);
    }
    for (const auto& [atlas, alphas] : alphaOf)
        EXPECT_EQ(alphas.size(), 1u) << atlas << "'s pages differ in having an alpha channel";
}

// How many of name(0), name(1), ... exist, counting from 0 without a gap.
int CountFromZero(const std::function<std::string(int)>& name) {
    // The count is also the first missing number, so a gap hides what follows it: with 0, 1 and 3
    // present the answer is 2.
    int k = 0;
    while (Has(name(k))) ++k;
    return k;
}

TEST(SpriteManifest, NamesEveryFamilyTheGameNeeds) {
    const std::pair<double, double> card{80, 112}, thumb{120, 168};
    ASSERT_TRUE(Has("face/0/thumb"));
    // Deck 0's thumbnail sets the atlas that the other decks' thumbnails are compared with.
    const int thumbs = Sprites()["face/0/thumb"]["atlas"].get<int>();
    const auto fileOf = [](const json& sprite) {
        return Manifest()["atlases"][sprite["atlas"].get<std::size_t>()].get<std::string>();
    };
    for (int deck = 0; deck < 16; ++deck) {
        const std::string prefix = "face/" + std::to_string(deck) + "/";
        ASSERT_TRUE(Has(prefix + "thumb")) << prefix;
        EXPECT_EQ(Natural(prefix + "thumb"), thumb) << prefix;
        // The picker shows every deck's thumbnail: they are together, apart
        // from the decks.
        EXPECT_EQ(Sprites()[prefix + "thumb"]["atlas"].get<int>(), thumbs) << prefix;
        // Each deck's faces fill an atlas of their own (deck<d>.png and its
        // further pages): the game loads only the chosen deck.
        const std::string deckFile = "deck" + std::to_string(deck);
        const auto onDeckPage = [&](const json& sprite) {
            // The full name or the hyphen has to follow the number, otherwise deck1 would also
            // claim deck10.png.
            const std::string file = fileOf(sprite);
            return file == deckFile + ".png" || file.rfind(deckFile + "-", 0) == 0;
        };
        for (int value = 0; value < 52; ++value) {
            const std::string name = prefix + std::to_string(value);
            ASSERT_TRUE(Has(name)) << name;
            EXPECT_EQ(Natural(name), card) << name;
            EXPECT_TRUE(onDeckPage(Sprites()[name]))
                << name << " is in " << fileOf(Sprites()[name]);
        }
        // The converse of the loop above: no sprite from outside this deck may sit on its pages,
        // or loading the deck would bring in foreign pictures.
        for (const auto& [name, s] : Sprites().items())
            if (onDeckPage(s)) {
                EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
            }
    }
    const int backs = CountFromZero([](int k) { return "back/" + std::to_string(k); });
    EXPECT_GE(backs, 32);
    for (int k = 0; k < backs; ++k) EXPECT_EQ(Natural("back/" + std::to_string(k)), card);

    const int backgrounds = CountFromZero([](int k) { return "bg/" + std::to_string(k); });
    EXPECT_GE(backgrounds, 22);
    for (int k = 0; k < backgrounds; ++k) {
        const std::string name = "bg/" + std::to_string(k);
        const auto [w, h] = Natural(name);
        // Testing the shorter side makes the check independent of how the background itself is
        // oriented.
        EXPECT_GE(std::min(w, h), 1280) << name << " must cover a screen of either orientation";
        ASSERT_TRUE(Has(name + "/thumb")) << name;
        EXPECT_EQ(Natural(name + "/thumb"), thumb) << name;
    }

    for (int set = 0; set < 3; ++set) {
        const std::string prefix = "digit/" + std::to_string(set) + "/";
        ASSERT_TRUE(Has(prefix + "0")) << prefix;
        // Digit 0 is the reference for its set. Natural gives both dimensions, so heights must
        // agree as well as widths; the colon only has to exist.
        for (int d = 1; d <= 9; ++d) {
            ASSERT_TRUE(Has(prefix + std::to_string(d))) << prefix << d;
            // Equal widths keep a time's digits in place as it changes.
            EXPECT_EQ(Natural(prefix + std::to_string(d)), Natural(prefix + "0")) << prefix << d;
        }
        EXPECT_TRUE(Has(prefix + "colon")) << prefix;
    }
}

// The names SPRITES.md documents: literal ones, and patterns in which <...>
// stands for a number.
struct Documented {
    // A name goes into one of the two lists. Each pattern keeps its documented text beside the
    // regex, for counting its uses and naming it in a failure.
    std::set<std::string> names;
    std::vector<std::pair<std::string, std::regex>> patterns;
};

Documented ReadSpritesMd() {
    Documented doc;
    std::istringstream in(ReadFile(fs::path(TP_SOURCE_DIR) / "tools/art/SPRITES.md"));
    const std::regex quoted("`([^`]+)`");
    for (std::string line; std::getline(in, line);) {
        // Only list items that open with a quoted name document sprites; other lines are prose and
        // are skipped.
        if (line.rfind("- `", 0) != 0) continue;
        // Names are taken only from before the dash, so a name quoted in the description is not
        // read as documented here. Without a dash, find gives npos and the whole line is used.
        const std::string head = line.substr(0, line.find(" — "));
        for (auto it = std::sregex_iterator(head.begin(), head.end(), quoted);
             it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (name.find('<') == std::string::npos) {
                doc.names.insert(name);
                continue;
            }
            // Each placeholder becomes a run of digits: `face/<d>/thumb` turns into
            // `face/[0-9]+/thumb`. The rest of the name enters the regex as it stands.
            const std::string pattern = std::regex_replace(name, std::regex("<[a-z]+>"), "[0-9]+");
            doc.patterns.emplace_back(name, std::regex(pattern));
        }
    }
    return doc;
}

TEST(SpriteManifest, AgreesWithSpritesMdBothWays) {
    const Documented doc = ReadSpritesMd();
    ASSERT_FALSE(doc.names.empty()) << "SPRITES.md lists no names";
    for (const std::string& name : doc.names)
        EXPECT_TRUE(Has(name)) << name << " is documented but not drawn";
    std::map<std::string, int> patternUses;
    for (const auto& [name, s] : Sprites().items()) {
        // A literal entry settles the sprite before the patterns are tried, so it does not count
        // as a use of any pattern.
        if (doc.names.count(name)) continue;
        bool matched = false;
        // The loop goes on after a match, so where patterns overlap each one is credited.
        // regex_match needs the whole name: `face/[0-9]+` does not accept `face/3/thumb`.
        for (const auto& [text, pattern] : doc.patterns) {
            if (std::regex_match(name, pattern)) {
                matched = true;
                ++patternUses[text];
            }
        }
        EXPECT_TRUE(matched) << name << " is drawn but not documented in SPRITES.md";
    }
    for (const auto& [text, pattern] : doc.patterns)
        EXPECT_GT(patternUses[text], 0) << text << " names nothing";
}

// An atlas loaded for looking at its pixels.
class Atlas {
public:
    explicit Atlas(const std::string& file)
        : m_surface(cairo_image_surface_create_from_png((kAssets + "/" + file).c_str())) {}
    // Cairo returns a surface object even when loading fails, holding the error as its status, so
    // destroying it is valid in either case.
    ~Atlas() { cairo_surface_destroy(m_surface); }
    // The surface is released in the destructor, so a copy would release it a second time.
    // Deleting the copies also leaves the class without a move, which is why it is held by
    // unique_ptr below.
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Must be true before any pixel is read: a surface in an error state has no pixel data.
    bool Ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    // Alpha 0..255 of a pixel.
    int Alpha(int x, int y) const { return static_cast<int>(Pixel(x, y) >> 24); }
    // The pixels of a rectangle, as bytes, to compare pictures.
    std::string Pixels(int x, int y, int w, int h) const {
        // Row by row, four bytes a pixel in the machine's own byte order. The result suits
        // comparison within one run, not storage; it may contain zero bytes, which std::string
        // keeps.
        std::string out;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const std::uint32_t p = Pixel(i, j);
                out.append(reinterpret_cast<const char*>(&p), sizeof p);
            }
        return out;
    }

private:
    // Rows are `stride` bytes apart, which can be more than four times the width. Cairo stores a
    // pixel as a native 32-bit word with alpha in the top eight bits, hence the shift by 24 in
    // Alpha. Coordinates are not checked here; they come from the manifest's rectangles.
    std::uint32_t Pixel(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    }

    cairo_surface_t* m_surface;
};

std::string AtlasFile(const std::string& sprite) {
    return Manifest()["atlases"][Sprites()[sprite]["atlas"].get<std::size_t>()].get<std::string>();
}

// Every card picture has rounded (clear) corners and an opaque middle, and no
// two pictures of a family are the same.
void ExpectDistinctCards(const std::vector<std::string>& names) {
    // Maps a picture's pixels to the first name that had them, so a duplicate can be reported with
    // its twin.
    std::map<std::string, std::string> seen;
    std::map<std::string, std::unique_ptr<Atlas>> atlases;
    for (const std::string& name : names) {
        ASSERT_TRUE(Has(name)) << name;
        // A reference to the map's slot, null the first time a file is met. Filling it here
        // decodes each atlas once, however many of the names lie on it.
        std::unique_ptr<Atlas>& loaded = atlases[AtlasFile(name)];
        if (!loaded) loaded = std::make_unique<Atlas>(AtlasFile(name));
        const Atlas& atlas = *loaded;
        ASSERT_TRUE(atlas.Ok()) << AtlasFile(name);
        const json& s = Sprites()[name];
        const int x = s["x"].get<int>(), y = s["y"].get<int>(), w = s["w"].get<int>(),
                  h = s["h"].get<int>();
        EXPECT_EQ(atlas.Alpha(x, y), 0) << name << ": the corner is not rounded";
        EXPECT_EQ(atlas.Alpha(x + w / 2, y + h / 2), 255) << name << ": the middle is not opaque";
        // emplace leaves an existing entry alone, so on a duplicate `it` points to the earlier
        // picture.
        const auto [it, fresh] = seen.emplace(atlas.Pixels(x, y, w, h), name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
}

// A failed ASSERT inside the helper returns only from the helper, so the remaining decks are still
// examined. Pictures are compared within a deck, not between decks.
TEST(CardPictures, FacesOfEachDeckAreRoundedOpaqueAndAllDifferent) {
    for (int deck = 0; deck < 16; ++deck) {
        std::vector<std::string> names;
        for (int value = 0; value < 52; ++value)
            names.push_back("face/" + std::to_string(deck) + "/" + std::to_string(value));
        ExpectDistinctCards(names);
    }
}

TEST(CardPictures, BacksAreRoundedOpaqueAndAllDifferent) {
    std::vector<std::string> names;
    for (int k = 0; Has("back/" + std::to_string(k)); ++k)
        names.push_back("back/" + std::to_string(k));
    ExpectDistinctCards(names);
}

TEST(CardPictures, DeckThumbnailsAreAllDifferent) {
    std::set<std::string> seen;
    for (int deck = 0; deck < 16; ++deck) {
        const std::string name = "face/" + std::to_string(deck) + "/thumb";
        const Atlas atlas(AtlasFile(name));
        ASSERT_TRUE(atlas.Ok());
        const json& s = Sprites()[name];
        const std::string pixels = atlas.Pixels(s["x"].get<int>(), s["y"].get<int>(),
                                                s["w"].get<int>(), s["h"].get<int>());
        EXPECT_TRUE(seen.insert(pixels).second) << name;
    }
}

// When `ok` is false, `problem` says why. `ok` does not promise any samples: an empty data chunk
// leaves the list empty.
struct Wav {
    bool ok = false;
    std::string problem;
    std::vector<std::int16_t> samples;
};

// Reads a mono 16-bit 44.1 kHz PCM WAV, walking its chunks.
Wav ReadWav(const std::string& bytes) {
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        wav.problem = "not a RIFF/WAVE file";
        return wav;
    }
    // The RIFF size leaves out the tag and the size field itself, eight bytes together: a file of
    // 44 bytes stores 36.
    if (LittleEndian(bytes, 4, 4) + 8 != bytes.size()) {
        wav.problem = "RIFF size does not match the file";
        return wav;
    }
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        // Checked before the chunk's contents are touched; the reads below rely on it.
        if (at + 8 + size > bytes.size()) {
            wav.problem = "chunk " + id + " runs past the end";
            return wav;
        }
        if (id == "fmt ") {
            // In order: format tag 1 for PCM, one channel, the sample rate, bytes per second
            // (44100 x 2 = 88200), bytes per frame and bits per sample. The size test comes first
            // so that a short chunk is never read past its end.
            format = size >= 16 && LittleEndian(bytes, at + 8, 2) == 1 &&
                     LittleEndian(bytes, at + 10, 2) == 1 &&
                     LittleEndian(bytes, at + 12, 4) == 44100 &&
                     LittleEndian(bytes, at + 16, 4) == 88200 &&
                     LittleEndian(bytes, at + 20, 2) == 2 && LittleEndian(bytes, at + 22, 2) == 16;
            if (!format) {
                wav.problem = "not 16-bit 44.1 kHz mono PCM";
                return wav;
            }
        } else if (id == "data") {
            if (!format) {
                wav.problem = "data before fmt";
                return wav;
            }
            // The condition drops an odd last byte: a size of 5 yields samples at 0 and 2, and
            // stops at 4.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(
                    static_cast<std::int16_t>(LittleEndian(bytes, at + 8 + i, 2)));
            wav.ok = true;
            return wav;
        }
        // Chunks are padded to an even length, and the pad byte is not in the stored size: a chunk
        // of 5 bytes moves on by 8 + 5 + 1 = 14. Chunks of other kinds are passed over this way.
        at += 8 + size + (size & 1);
    }
    wav.problem = "no data chunk";
    return wav;
}

TEST(Sounds, TheClipsAreWellFormedShortSoftAndClickFree) {
    const json list = json::parse(ReadFile(kSoundMasters + "/sounds.json"), nullptr, false);
    ASSERT_TRUE(list.is_object()) << "sounds.json is not a JSON object";
    EXPECT_EQ(list.value("sampleRate", 0), 44100);
    ASSERT_TRUE(list["clips"].is_array());
    ASSERT_EQ(list["clips"].size(), 19u);  // twelve effects, the match chime in seven steps more
    for (std::size_t i = 0; i < 19; ++i) {
        const std::string file = list["clips"][i].get<std::string>();
        // The underscore belongs to the prefix so that clip 1 is not satisfied by a name starting
        // with 10_.
        EXPECT_EQ(file.rfind(std::to_string(i) + "_", 0), 0u) << file;
        const Wav wav = ReadWav(ReadFile(kSoundMasters + "/" + file));
        ASSERT_TRUE(wav.ok) << file << ": " << wav.problem;
        ASSERT_FALSE(wav.samples.empty()) << file;

        // With one channel a sample is a moment in time, so 0.4 s is 17640 samples.
        const double seconds = wav.samples.size() / 44100.0;
        const bool stinger = i == 2 || i == 3;  // the win and lose sounds
        EXPECT_LE(seconds, stinger ? 2.5 : 0.4) << file;
        EXPECT_GE(seconds, 0.02) << file;
        if (i == 9) {
            EXPECT_LE(seconds, 0.1) << file << ": the game stops the draw sound after 0.1 s";
        }

        int peak = 0;
        // Widening to int before abs matters for -32768, whose magnitude does not fit in 16 bits.
        for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // 0 dB is a magnitude of 32768, so -6 is about half of it, and the tolerance admits peaks
        // from roughly 15900 to 17000. A silent clip gives minus infinity and fails.
        const double dbfs = 20 * std::log10(peak / 32768.0);
        EXPECT_NEAR(dbfs, -6, 0.3) << file;
        // Faded in and out: no step at either end to click.
        EXPECT_LE(std::abs(wav.samples.front()), 64) << file;
        EXPECT_LE(std::abs(wav.samples.back()), 64) << file;
    }
}

// The game reads the clips compressed, in the masters' order and names.
TEST(Sounds, TheGameListsEachClipAsOggVorbis) {
    const json masters = json::parse(ReadFile(kSoundMasters + "/sounds.json"), nullptr, false);
    const json game = json::parse(ReadFile(kAssets + "/sounds/sounds.json"), nullptr, false);
    ASSERT_TRUE(masters.is_object() && game.is_object());
    EXPECT_EQ(game.value("sampleRate", 0), 44100);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(game["clips"].size(), masters["clips"].size());
    for (std::size_t i = 0; i < game["clips"].size(); ++i) {
        std::string expected = masters["clips"][i].get<std::string>();
        // Swaps the last four characters, the dot and a three-letter extension, and leaves the
        // numbered name as it was.
        expected.replace(expected.size() - 4, 4, ".ogg");
        const std::string file = game["clips"][i].get<std::string>();
        EXPECT_EQ(file, expected);
        // An Ogg page whose first packet is a Vorbis identification header.
        const std::string bytes = ReadFile(kAssets + "/sounds/" + file);
        // An Ogg page header is 27 bytes plus a one-entry segment table here, so the packet starts
        // at 28: type byte 1, then "vorbis". The length test comes first because compare throws
        // when its start lies past the end.
        EXPECT_TRUE(bytes.size() > 64 && bytes.compare(0, 4, "OggS") == 0 &&
                    bytes.compare(28, 7, "\x01vorbis") == 0)
            << file;
    }
}

// Gives each test an empty directory to generate into, and removes it afterwards, so the assets
// under test are read but not overwritten.
class Generators : public testing::Test {
protected:
    void SetUp() override {
        // The hash of the generator's path separates build trees, and the test name separates
        // tests, so runs at the same time do not delete each other's output.
        m_dir = fs::temp_directory_path() /
                ("tp_assets_test_" + std::to_string(std::hash<std::string>{}(TP_ARTGEN)) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown; files left from it would be mistaken for
        // fresh output.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    static int Run(const std::string& command) { return std::system(command.c_str()); }
    // The quotes keep a path containing spaces a single argument in the shell.
    static std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

    fs::path m_dir;
};

TEST_F(Generators, DrawTheSameAtlasByteForByte) {
    ASSERT_EQ(
        Run(Quoted(TP_ARTGEN) + " atlas deck3 " + Quoted(m_dir) + " " + Quoted(TP_DEJAVU_DIR)), 0);
    const std::string again = ReadFile(m_dir / "deck3.png");
    // Without this, output that was never written and a missing asset would both read as empty and
    // compare equal.
    ASSERT_FALSE(again.empty());
    // Compared inside EXPECT_TRUE so that a difference does not print two whole binary files, as
    // EXPECT_EQ would.
    EXPECT_TRUE(again == ReadFile(kAssets + "/deck3.png"));
}

TEST_F(Generators, SynthesiseTheSameSoundsByteForByte) {
    ASSERT_EQ(Run(Quoted(TP_SOUNDGEN) + " " + Quoted(m_dir)), 0);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        // Looks up the master by the fresh file's name. A name with no master reads as empty and
        // fails; a master that was not generated again shows only in the count below.
        const std::string built = ReadFile(fs::path(kSoundMasters) / entry.path().filename());
        EXPECT_TRUE(!built.empty() && built == ReadFile(entry.path())) << entry.path().filename();
        ++files;
    }
    EXPECT_EQ(files, 20);  // nineteen clips and their list
}

}  // namespace
