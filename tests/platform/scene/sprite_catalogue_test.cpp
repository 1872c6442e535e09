// The sprite manifest written by the art generator: what is read from it, and
// the manifests refused because their rectangles could not name real pixels.
#include "platform/scene/sprite_catalogue.h"

#include <gtest/gtest.h>

namespace tp {
namespace {

// Sprites refer to their atlas by its position in Atlases(), so the order of that list is part of
// what is checked: 0 is ui0.png and 1 is backgrounds0.png.
TEST(SpriteCatalogue, ReadsTheManifest) {
    auto loaded = SpriteCatalogue::LoadFile("tests/fixtures/scenes/sprites.json");
    ASSERT_TRUE(loaded) << loaded.Failure().message;
    const SpriteCatalogue& catalogue = loaded.Value();
    EXPECT_EQ(catalogue.Atlases(), (std::vector<std::string>{"ui0.png", "backgrounds0.png"}));
    EXPECT_EQ(catalogue.Count(), 4);

    const SpriteInfo* wide = catalogue.Find("button_wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->atlas, 0);
    EXPECT_EQ(wide->x, 240);
    EXPECT_EQ(wide->w, 400);
    EXPECT_EQ(wide->h, 160);
    // The natural size is the pixel size divided by the scale: 400 / 2 = 200 and 160 / 2 = 80.
    EXPECT_EQ(wide->NaturalSize(), (Vec2{200, 80}));  // the manifest's scale 2

    const SpriteInfo* felt = catalogue.Find("background_felt");
    ASSERT_NE(felt, nullptr);
    EXPECT_EQ(felt->atlas, 1);
    // A sprite's own scale replaces the manifest's and is not multiplied with it. Dividing by 0.5
    // doubles the size, so 400 x 640 pixels give 800 x 1280.
    EXPECT_EQ(felt->NaturalSize(), (Vec2{800, 1280}));  // its own scale 0.5

    // The lookup needs the full name; the beginning of "button_wide" does not match.
    EXPECT_EQ(catalogue.Find("button"), nullptr);
}

// Unknown keys such as "generator" and "trim" pass here, whereas a scene file with an unknown key
// is refused.
TEST(SpriteCatalogue, ScaleDefaultsToOneAndUnknownKeysAreIgnored) {
    auto parsed = SpriteCatalogue::Parse(
        R"({"atlases": ["a.png"], "generator": 3,
            "sprites": {"dot": {"atlas": 0, "x": 1, "y": 2, "w": 3, "h": 4, "trim": true}}})",
        "sprites.json");
    ASSERT_TRUE(parsed) << parsed.Failure().message;
    EXPECT_EQ(parsed.Value().Find("dot")->NaturalSize(), (Vec2{3, 4}));
}

TEST(SpriteCatalogue, RefusesBrokenManifests) {
    // Wraps the fields as the single sprite "card" in a manifest that is otherwise valid and has
    // two atlases. Indexes 0 and 1 exist, so 2 is the first one out of range.
    const auto sprite = [](const std::string& fields) {
        return R"({"scale": 2, "atlases": ["a.png", "b.png"], "sprites": {"card": {)" + fields +
               "}}}";
    };
    // A valid rectangle for the cases whose mistake is in the atlas or the scale, so that no other
    // error can be reported first.
    const std::string rect = R"("x": 0, "y": 0, "w": 10, "h": 10)";
    // The y of 99999999999 is whole but too large for a 32-bit int, and gets the same message as a
    // fraction would.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"{\"atlases\": [", "sprites.json: line 1, column 14: malformed JSON"},
        {"[]", "sprites.json: the manifest must be an object"},
        {R"({"atlases": "a.png", "sprites": {}})", "\"atlases\" must be an array"},
        {R"({"atlases": [""], "sprites": {}})", "\"atlases\" must be an array"},
        {R"({"atlases": ["a.png"]})", "\"sprites\" must be an object"},
        {R"({"scale": 0, "atlases": [], "sprites": {}})", "\"scale\" must be a number above 0"},
        {R"({"atlases": [], "sprites": {"": {}}})", "a sprite has an empty name"},
        {R"({"atlases": [], "sprites": {"card": 1}})", "sprite 'card': must be an object"},
        {sprite(rect), "sprite 'card': \"atlas\" must be an atlas index"},
        {sprite(R"("atlas": 2, )" + rect), "sprite 'card': atlas 2 is out of range (2 atlases)"},
        {sprite(R"("atlas": -1, )" + rect), "sprite 'card': atlas -1 is out of range"},
        {sprite(R"("atlas": 0, "x": -1, "y": 0, "w": 10, "h": 10)"),
         "sprite 'card': \"x\" must be a whole number from 0"},
        {sprite(R"("atlas": 0, "x": 0, "y": 0, "w": 10.5, "h": 10)"),
         "\"w\" must be a whole number"},
        {sprite(R"("atlas": 0, "x": 0, "y": 0, "w": 10)"), "\"h\" must be a whole number"},
        {sprite(R"("atlas": 0, "x": 0, "y": 99999999999, "w": 10, "h": 10)"),
         "\"y\" must be a whole number"},
        {sprite(R"("atlas": 0, "scale": -1, )" + rect),
         "sprite 'card': \"scale\" must be a number"},
    };
    for (const auto& c : cases) {
        auto result = SpriteCatalogue::Parse(c.text, "sprites.json");
        ASSERT_FALSE(result) << c.text;
        // Two separate checks: the message must begin with the source name given to Parse, and the
        // reason may stand anywhere in it.
        EXPECT_EQ(result.Failure().message.rfind("sprites.json: ", 0), 0u)
            << result.Failure().message;
        EXPECT_NE(result.Failure().message.find(c.reason), std::string::npos)
            << c.text << " -> " << result.Failure().message;
    }
}

// A file that cannot be read gives a failed result like a broken manifest does, so callers have
// one way to handle both.
TEST(SpriteCatalogue, MissingFileIsAnErrorNamingIt) {
    auto result = SpriteCatalogue::LoadFile("tests/fixtures/scenes/no_such_manifest.json");
    ASSERT_FALSE(result);
    EXPECT_NE(result.Failure().message.find("tests/fixtures/scenes/no_such_manifest.json"),
              std::string::npos);
}

}  // namespace
}  // namespace tp
