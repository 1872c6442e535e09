// Reading and checking the sprite manifest. Its rectangles are refused when they
// could not name real pixels (negative, absurdly large, in an atlas that does not
// exist), so the renderer can trust them.
#include "platform/scene/sprite_catalogue.h"

#include <cmath>
#include <optional>

#include "platform/scene/json_document.h"

namespace tp {
namespace {

using json = nlohmann::json;

// Larger than any texture a phone can hold; keeps x + w far from overflowing.
constexpr int kMaxAtlasPixels = 1 << 16;
constexpr double kMaxScale = 1000;

// The JSON library stores a whole number as signed or unsigned, so each branch compares in the
// stored type before narrowing to int. Narrowing first could wrap 4294967297 round to 1 and let it
// pass. The limit 65536 is itself accepted, and 12.0 is refused because it is stored as a float.
std::optional<int> AsPixel(const json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto n = value.get<json::number_unsigned_t>();
        if (n > static_cast<json::number_unsigned_t>(kMaxAtlasPixels)) return std::nullopt;
        return static_cast<int>(n);
    }
    // Negative numbers end up here, but a signed value may also be positive, so both ends are
    // checked.
    const auto n = value.get<json::number_integer_t>();
    if (n < 0 || n > kMaxAtlasPixels) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<float> AsScale(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double scale = value.get<double>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. Zero
    // is excluded because NaturalSize divides by the scale.
    if (!(scale > 0 && scale <= kMaxScale)) return std::nullopt;
    return static_cast<float>(scale);
}

// Holds only a view of the file name, so a reader must not outlive that text; Parse uses one as a
// temporary within a single expression.
class ManifestReader {
public:
    explicit ManifestReader(std::string_view fileName) : m_fileName(fileName) {}

    // The scale and the atlases are read before the sprites, because each sprite starts from the
    // manifest's scale and has its atlas index checked against the finished list. The keys are
    // looked up by name, so their order in the file doesn't matter. The first problem ends the
    // reading and the partly filled catalogue is dropped.
    Result<SpriteCatalogue> Read(const json& manifest) {
        if (!manifest.is_object()) return Fail("the manifest must be an object");
        float scale = 1;
        if (const auto it = manifest.find("scale"); it != manifest.end()) {
            const auto value = AsScale(*it);
            if (!value) return Fail("\"scale\" must be a number above 0");
            scale = *value;
        }
        SpriteCatalogue catalogue;
        const auto atlases = manifest.find("atlases");
        if (atlases == manifest.end() || !atlases->is_array())
            return Fail("\"atlases\" must be an array of file names");
        for (const json& atlas : *atlases) {
            if (!atlas.is_string() || atlas.get_ref<const std::string&>().empty())
                return Fail("\"atlases\" must be an array of file names");
            catalogue.AddAtlas(atlas.get<std::string>());
        }
        const auto sprites = manifest.find("sprites");
        if (sprites == manifest.end() || !sprites->is_object())
            return Fail("\"sprites\" must be an object of sprites by name");
        for (const auto& [name, entry] : sprites->items()) {
            if (name.empty()) return Fail("a sprite has an empty name");
            SpriteInfo sprite;
            // Set before ReadSprite, which replaces it only when the entry has its own scale. With
            // a manifest scale of 2, a sprite 276 pixels wide is 138 canvas units wide.
            sprite.scale = scale;
            if (const auto problem = ReadSprite(entry, catalogue.Atlases().size(), sprite))
                return Fail("sprite '" + name + "': " + *problem);
            catalogue.Add(name, sprite);
        }
        return catalogue;
    }

private:
    std::string_view m_fileName;

    Error Fail(const std::string& problem) const {
        return Error{std::string(m_fileName) + ": " + problem};
    }

    // Returns the problem, or nullopt on success, so a value here means failure. On failure the
    // sprite may be half filled, and Read then discards it.
    static std::optional<std::string> ReadSprite(const json& entry, size_t atlasCount,
                                                 SpriteInfo& sprite) {
        if (!entry.is_object()) return "must be an object";
        const auto atlas = entry.find("atlas");
        if (atlas == entry.end() || !atlas->is_number_integer())
            return "\"atlas\" must be an atlas index";
        const auto index = AsPixel(*atlas);
        // With two atlases, indices 0 and 1 pass; with none, every index is refused. The message
        // dumps the JSON value itself, since a negative or huge index has no converted number to
        // print.
        if (!index || static_cast<size_t>(*index) >= atlasCount)
            return "atlas " + atlas->dump() + " is out of range (" + std::to_string(atlasCount) +
                   " atlases)";
        sprite.atlas = *index;
        const std::pair<const char*, int*> rectangle[] = {
            {"x", &sprite.x}, {"y", &sprite.y}, {"w", &sprite.w}, {"h", &sprite.h}};
        for (const auto& [key, field] : rectangle) {
            const auto it = entry.find(key);
            // A missing key is treated like a bad value, so a rectangle never falls back silently
            // to the zeros of SpriteInfo.
            const auto value = it == entry.end() ? std::nullopt : AsPixel(*it);
            if (!value)
                return "\"" + std::string(key) + "\" must be a whole number from 0 to " +
                       std::to_string(kMaxAtlasPixels);
            *field = *value;
        }
        if (const auto it = entry.find("scale"); it != entry.end()) {
            const auto value = AsScale(*it);
            if (!value) return "\"scale\" must be a number above 0";
            sprite.scale = *value;
        }
        return std::nullopt;
    }
};

}  // namespace

Result<SpriteCatalogue> SpriteCatalogue::Parse(std::string_view text, std::string_view fileName) {
    auto document = ParseJsonDocument(text, fileName);
    if (!document) return document.Failure();
    return ManifestReader(fileName).Read(document.Value());
}

Result<SpriteCatalogue> SpriteCatalogue::LoadFile(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) return text.Failure();
    return Parse(text.Value(), path);
}

// The pointer leads into the map's own node, so adding other sprites leaves it valid, but it must
// not outlive the catalogue.
const SpriteInfo* SpriteCatalogue::Find(std::string_view name) const {
    const auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : &it->second;
}

}  // namespace tp
