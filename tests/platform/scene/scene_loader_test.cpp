// Screen definitions into element trees: a fixture that uses every key loads into
// the tree it describes, and each kind of mistake an author can make is refused
// with the file, the element's path and the reason.
#include "platform/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tp {
namespace {

// The catalogue is read once, on the first call, and the same const object then serves
// LoadEveryKey and the table of refused scenes. The path is relative, so the tests must run from
// the directory that holds "tests".
const SpriteCatalogue& FixtureSprites() {
    static const SpriteCatalogue catalogue =
        SpriteCatalogue::LoadFile("tests/fixtures/scenes/sprites.json").Take();
    return catalogue;
}

Scene LoadEveryKey() {
    // A failed load is recorded with EXPECT because the ASSERT macros return without a value and
    // so cannot be used in a function that returns a Scene. The caller then gets an empty Scene,
    // whose root has to be checked before it is dereferenced.
    auto scene = LoadSceneFile("tests/fixtures/scenes/every_key.json", &FixtureSprites());
    EXPECT_TRUE(scene) << scene.Failure().message;
    return scene ? scene.Take() : Scene{};
}

const Element& Get(const Scene& scene, const std::string& path) {
    // The placeholder is static so that the reference returned for a missing element stays valid
    // after the call. The test is marked as failed but goes on with the placeholder instead of
    // dereferencing null.
    static const Element missing("(missing)");
    // The element found belongs to the scene, so the scene must outlive the returned reference.
    // That is why the tests keep it in a local variable.
    const Element* found = scene.root ? scene.root->Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return found ? *found : missing;
}

TEST(SceneLoader, BuildsTheTreeInOrder) {
    const Scene scene = LoadEveryKey();
    ASSERT_TRUE(scene.root);
    EXPECT_EQ(scene.root->name, "Home");
    // Comparing the whole list of names checks order and count together: a child that is moved,
    // lost or added fails the test.
    std::vector<std::string> names;
    for (const auto& child : scene.root->Children()) names.push_back(child->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Background", "Buttons", "Level1", "Level2", "Title",
                                               "Row", "Card7"}));
    // Find starts below the root and leaves out its name, while Path() includes it: "Buttons/Hand"
    // is looked up, "Home/Buttons/Hand" is reported.
    EXPECT_EQ(Get(scene, "Buttons/Hand").Path(), "Home/Buttons/Hand");
    EXPECT_EQ(Get(scene, "Buttons").ChildCount(), 2);
}

TEST(SceneLoader, ReadsRectFields) {
    const Scene scene = LoadEveryKey();
    EXPECT_EQ(scene.root->anchorMin, (Vec2{0, 0}));  // "anchor": "stretch"
    EXPECT_EQ(scene.root->anchorMax, (Vec2{1, 1}));

    const Element& buttons = Get(scene, "Buttons");
    EXPECT_EQ(buttons.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(buttons.anchorMax, (Vec2{1, 0.5f}));
    EXPECT_EQ(buttons.pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(buttons.sizeDelta, (Vec2{-40, 0}));
    EXPECT_EQ(buttons.anchoredPosition, (Vec2{0, 20}));
    EXPECT_TRUE(buttons.active);

    const Element& hand = Get(scene, "Buttons/Hand");
    EXPECT_FALSE(hand.active);
    EXPECT_EQ(hand.rotation, 90);
    EXPECT_EQ(hand.rotationY, 180);
    EXPECT_EQ(hand.scale, (Vec2{2, 2}));

    const Element& title = Get(scene, "Title");
    EXPECT_EQ(title.anchorMin, (Vec2{0.5f, 1}));
    EXPECT_EQ(title.anchorMax, (Vec2{0.5f, 1}));
    EXPECT_EQ(title.pivot, (Vec2{0.5f, 0.5f}));  // untouched keys keep the element's defaults
}

TEST(SceneLoader, ReadsComponents) {
    const Scene scene = LoadEveryKey();
    const Element& background = Get(scene, "Background");
    ASSERT_TRUE(background.image);
    EXPECT_EQ(background.image->sprite, "background_felt");
    EXPECT_FALSE(background.image->takesTouches);
    EXPECT_TRUE(background.image->preserveAspect);
    EXPECT_EQ(background.image->color, (Color{1, 1, 1, 1}));
    // A component the element lacks tests as false, so code that reads text or button must check
    // for it first, as the ASSERT_TRUE lines here do.
    EXPECT_FALSE(background.text);
    EXPECT_FALSE(background.button);

    const Element& arcade = Get(scene, "Buttons/Arcade");
    ASSERT_TRUE(arcade.image);
    // Authors write channels from 0 to 255 and the loader stores fractions of 1: bytes 51, 102 and
    // 153 correspond to 0.2, 0.4 and 0.6.
    EXPECT_EQ(arcade.image->color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(arcade.image->fillAmount, 0.25f);

    const Element& title = Get(scene, "Title");
    ASSERT_TRUE(title.text);
    EXPECT_EQ(title.text->text, "Three Peaks");
    EXPECT_EQ(title.text->fontSize, 64);
    EXPECT_EQ(title.text->color, (Color{1, 1, 1, 0.2f}));
    EXPECT_EQ(title.text->align, TextAlign::Left);
    EXPECT_EQ(title.text->valign, TextVAlign::Top);
    EXPECT_FALSE(title.text->bold);
    EXPECT_TRUE(title.text->outline);
    EXPECT_TRUE(title.text->takesTouches);

    const Element& buttons = Get(scene, "Buttons");
    ASSERT_TRUE(buttons.group);
    EXPECT_EQ(buttons.group->alpha, 0.5f);
    EXPECT_FALSE(buttons.group->takesTouches);
    ASSERT_TRUE(buttons.grid);
    EXPECT_EQ(buttons.grid->cellSize, (Vec2{200, 80}));
    EXPECT_EQ(buttons.grid->spacing, (Vec2{10, 12}));
    // The four sides have different values, so swapping any two of them while reading the array
    // would fail here. The order is left, right, top, bottom.
    EXPECT_EQ(buttons.grid->padding.left, 1);
    EXPECT_EQ(buttons.grid->padding.right, 2);
    EXPECT_EQ(buttons.grid->padding.top, 3);
    EXPECT_EQ(buttons.grid->padding.bottom, 4);
    EXPECT_EQ(buttons.grid->columns, 2);

    const Element& row = Get(scene, "Row");
    ASSERT_TRUE(row.horizontal);
    EXPECT_EQ(row.horizontal->spacing, 8);
    EXPECT_EQ(row.horizontal->padding.left, 5);
    EXPECT_EQ(row.horizontal->padding.bottom, 8);

    const Element& card = Get(scene, "Card7");
    // The data is kept as JSON text. Both sides are parsed before comparing, so key order and
    // spacing in the stored text do not matter.
    EXPECT_EQ(nlohmann::json::parse(card.data),
              nlohmann::json::parse(R"({"covers": [18, 19], "peak": false})"));
    // Without data the string is empty, which is not valid JSON, so a reader has to test for that
    // before parsing.
    EXPECT_TRUE(row.data.empty());
}

TEST(SceneLoader, ReadsBindingsInOrderWithArguments) {
    const Scene scene = LoadEveryKey();
    const Element& arcade = Get(scene, "Buttons/Arcade");
    ASSERT_TRUE(arcade.button);
    EXPECT_TRUE(arcade.button->enabled);
    ASSERT_EQ(arcade.button->bindings.size(), 2u);
    // Order matters in this list: the sound binding must stay ahead of the controller's click
    // handler.
    EXPECT_EQ(arcade.button->bindings[0].handler, "SoundManager.PlayButton");
    EXPECT_EQ(arcade.button->bindings[1].handler, "HomeController.OnButtonArcadeClick");

    const Element& hand = Get(scene, "Buttons/Hand");
    ASSERT_TRUE(hand.button);
    ASSERT_EQ(hand.button->bindings.size(), 1u);
    const Binding& binding = hand.button->bindings[0];
    // Bindings from a scene show the same split as in the parser: the text keeps -1.5e2 and the
    // escaped quotes, while the arguments below hold -150 and the decoded string.
    EXPECT_EQ(binding.text,
              R"(MainSettingController.OnChangeHandClick(true, -1.5e2, "left \"hand\""))");
    EXPECT_EQ(binding.handler, "MainSettingController.OnChangeHandClick");
    ASSERT_EQ(binding.arguments.size(), 3u);
    EXPECT_TRUE(binding.arguments[0].boolean);
    EXPECT_EQ(binding.arguments[1].number, -150);
    EXPECT_EQ(binding.arguments[2].string, "left \"hand\"");
}

TEST(SceneLoader, TemplatesAreDeepCopiesWithOverrides) {
    const Scene scene = LoadEveryKey();
    // Elements made from a template are not templates themselves: Level1 is in the tree, yet
    // Template("Level1") finds nothing.
    ASSERT_EQ(scene.templates.size(), 2u);
    const Element* levelButton = scene.Template("LevelButton");
    const Element* locked = scene.Template("LockedLevel");
    ASSERT_TRUE(levelButton && locked);
    EXPECT_EQ(scene.Template("Level1"), nullptr);

    // A template built on another: its own keys over the other's, children appended.
    ASSERT_TRUE(locked->button);
    EXPECT_FALSE(locked->button->enabled);
    ASSERT_EQ(locked->button->bindings.size(), 1u);
    EXPECT_EQ(locked->button->bindings[0].text, "MapController.OnLevelClick(1)");
    ASSERT_EQ(locked->ChildCount(), 2);
    EXPECT_EQ(locked->Child(0)->name, "Number");
    EXPECT_EQ(locked->Child(1)->name, "Lock");
    EXPECT_EQ(locked->Child(1)->sizeDelta, (Vec2{32, 40}));  // nativeSize: 64 x 80 at scale 2

    const Element& level1 = Get(scene, "Level1");
    EXPECT_EQ(level1.sizeDelta, (Vec2{120, 120}));
    EXPECT_EQ(level1.anchoredPosition, (Vec2{10, 20}));
    EXPECT_EQ(level1.scale, (Vec2{1, -1}));
    ASSERT_TRUE(level1.image);
    EXPECT_EQ(level1.image->sprite, "button_round");
    EXPECT_EQ(Get(scene, "Level1/Number").text->text, "1");
    // A copied child hangs under its new parent, so its path runs through Level1 and not through
    // the template it came from.
    EXPECT_EQ(Get(scene, "Level1/Number").Path(), "Home/Level1/Number");

    const Element& level2 = Get(scene, "Level2");
    EXPECT_EQ(level2.image->sprite, "button_round");      // kept from the template
    EXPECT_EQ(level2.image->color, (Color{0, 0, 1, 1}));  // overridden
    EXPECT_FALSE(level2.button->enabled);                 // kept
    // An override replaces the whole list of bindings. Were the lists joined, there would be two
    // entries here, and a click would also carry the template's OnLevelClick(1).
    ASSERT_EQ(level2.button->bindings.size(), 1u);        // bindings replaced
    EXPECT_EQ(level2.button->bindings[0].text, "MapController.OnLevelClick(2)");
    // Children are appended where other keys are overridden: Number and Lock come from the
    // template, and Stars is added after them, which makes three.
    ASSERT_EQ(level2.ChildCount(), 3);
    EXPECT_EQ(level2.Child(2)->name, "Stars");

    // The overrides changed the copies, not the templates.
    EXPECT_EQ(levelButton->image->color, (Color::FromBytes(255, 200, 0)));
    EXPECT_EQ(levelButton->anchoredPosition, (Vec2{0, 0}));
    // LockedLevel has two children although LevelButton, which it builds on, still has one. A copy
    // that shared its children with the source would show up here.
    EXPECT_EQ(levelButton->ChildCount(), 1);
    // A copy takes its own name, and the template must keep the name it is looked up by.
    EXPECT_EQ(locked->name, "LockedLevel");
}

TEST(SceneLoader, ConfigGettersFallBackToTheCodesDefaults) {
    const Scene scene = LoadEveryKey();
    const SceneConfig& config = scene.config;
    EXPECT_EQ(config.GetFloat("PlayGameController", "timeDrop", 9), 0.25f);
    EXPECT_EQ(config.GetInt("PlayGameController", "jumpHeight", 9), 200);
    // A whole number can be read through either numeric getter: jumpHeight gives 200 as an int
    // above and as a float here.
    EXPECT_EQ(config.GetFloat("PlayGameController", "jumpHeight", 9), 200);
    EXPECT_TRUE(config.GetBool("PlayGameController", "autoHint", false));
    EXPECT_EQ(config.GetString("SceneManager", "RateURL", ""), "https://example.org/rate");
    EXPECT_EQ(config.GetStrings("SceneManager", "Backgrounds", {}),
              (std::vector<std::string>{"felt", "slate"}));
    // Names are matched with their exact case: "RateURL" is present, while "rateURL" is not found.
    EXPECT_TRUE(config.Has("SceneManager", "RateURL"));

    // Absent, or of another kind: the fallback.
    EXPECT_FALSE(config.Has("SceneManager", "rateURL"));
    // A misspelt field gives the fallback and no error, so a typo in code or in a scene file shows
    // up just as a default value.
    EXPECT_EQ(config.GetFloat("PlayGameController", "timeDrap", 1.5f), 1.5f);
    EXPECT_EQ(config.GetFloat("NoController", "timeDrop", 1.5f), 1.5f);
    EXPECT_EQ(config.GetInt("PlayGameController", "timeDrop", 7), 7);  // not a whole number
    EXPECT_EQ(config.GetInt("SceneManager", "RateURL", 7), 7);
    EXPECT_TRUE(config.GetBool("PlayGameController", "jumpHeight", true));
    // Kinds are not converted into each other: the number 200 does not become the string "200".
    EXPECT_EQ(config.GetString("PlayGameController", "jumpHeight", "x"), "x");
    // A single string is not treated as a list of one, so the fallback comes back and not the URL.
    EXPECT_EQ(config.GetStrings("SceneManager", "RateURL", {"a"}), (std::vector<std::string>{"a"}));

    // Both values are valid doubles but too large for the type asked for: 1e300 is above a float's
    // maximum of about 3.4e38, and 3e9 is above 2147483647. The getters must check the range
    // before converting, because an out-of-range cast is undefined behaviour in C++.
    SceneConfig huge;
    huge.Set("C", "big", 1e300);
    huge.Set("C", "int", 3e9);
    EXPECT_EQ(huge.GetFloat("C", "big", 2), 2);
    EXPECT_EQ(huge.GetInt("C", "int", 2), 2);
}

// With a null catalogue there is no list to check the name against and no pixel size to look up.
// The unknown name is accepted, and nativeSize leaves sizeDelta at 100 x 100. With a catalogue an
// unknown sprite is refused, as the button_square case below shows.
TEST(SceneLoader, WithoutACatalogueSpritesAreTakenAsWritten) {
    auto scene = ParseScene(
        R"({"name": "A", "children": [{"name": "B",
            "image": {"sprite": "anything", "nativeSize": true}}]})",
        "a.json", nullptr);
    ASSERT_TRUE(scene) << scene.Failure().message;
    EXPECT_EQ(scene.Value().root->Find("B")->sizeDelta, (Vec2{100, 100}));
}

TEST(SceneLoader, FileErrorsNameTheFile) {
    auto missing = LoadSceneFile("tests/fixtures/scenes/no_such_scene.json", nullptr);
    ASSERT_FALSE(missing);
    // rfind with position 0 can match just at the start, so this is a "starts with" test. A plain
    // find would also accept the file name later in the message.
    EXPECT_EQ(missing.Failure().message.rfind("tests/fixtures/scenes/no_such_scene.json: ", 0), 0u)
        << missing.Failure().message;

    auto malformed = LoadSceneFile("tests/fixtures/scenes/malformed.json", nullptr);
    ASSERT_FALSE(malformed);
    // For malformed JSON the place is a line and a column, since there is no element tree yet from
    // which a path could be built.
    EXPECT_EQ(malformed.Failure().message.rfind(
                  "tests/fixtures/scenes/malformed.json: line 4, column 21: malformed JSON: ", 0),
              0u)
        << malformed.Failure().message;

    auto typo = LoadSceneFile("tests/fixtures/scenes/unknown_key.json", nullptr);
    ASSERT_FALSE(typo);
    // The whole message is compared here, which fixes its layout: the file, the element's path in
    // single quotes, then the reason with the offending key in double quotes.
    EXPECT_EQ(typo.Failure().message,
              "tests/fixtures/scenes/unknown_key.json: element 'Home/Buttons/Arcade': unknown key "
              "\"positon\"");
}

// Wraps an element object as the only child of "Home/Box", so each case below
// shows just the mistake.
std::string InBox(const std::string& element) {
    // The text is pasted in unchecked, so a case can also pass several array entries: {"name":
    // "A"}, [] puts the faulty [] at index 1, which is reported as 'Home/Box/[1]'.
    return R"({"name": "Home", "children": [{"name": "Box", "children": [)" + element + "]}]}";
}

// `depth` elements named "e", each the only child of the one before, around `inner`.
std::string Wrap(int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "e", "children": [)";
    text += inner;
    // Each pass closes one array and one object, matching what an opening pass wrote. The two
    // loops must run equally often, or the case would fail as malformed JSON instead of for its
    // depth.
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

std::string Nested(int depth) {
    // The leaf adds a level of its own, so Nested(n) is n + 1 levels deep. Nested(kMaxSceneDepth)
    // is therefore exactly one level too deep.
    return Wrap(depth, R"({"name": "leaf"})");
}

// Ten copies of the previous template, four times over: 10^4 leaves from a few lines.
std::string TemplateBomb() {
    std::string templates = R"({"name": "T0"})";
    // Each level refers to the template written just before it. This order is required, because a
    // template can be used only after its own definition is complete.
    for (int level = 1; level <= 4; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? ", " : "") + R"({"name": "c", "template": "T)" +
                        std::to_string(level - 1) + "\"}";
        templates +=
            R"(, {"name": "T)" + std::to_string(level) + R"(", "children": [)" + children + "]}";
    }
    // With its own root, T1 has 11 elements, T2 111, T3 1111 and T4 11111. Together with T0 the
    // templates come to 12345, and the first copy brings that to 23456, above the limit of 20000.
    // The error is expected at 'Home/a', so elements inside templates count too; counting just the
    // copies would not cross the limit until 'Home/b'.
    return R"({"name": "Home", "templates": [)" + templates +
           R"(], "children": [{"name": "a", "template": "T4"}, {"name": "b", "template": "T4"},
                             {"name": "c", "template": "T4"}]})";
}

// Three limits on numbers and nesting are easy to confuse. 1e999 overflows a double and is refused
// as malformed JSON, while 1e39 parses but does not fit a float, so the key is refused. JSON
// nested over 256 levels is stopped while parsing, even inside "data"; elements have their own
// limit of 64.
TEST(SceneLoader, RefusesMistakesWithFilePathAndReason) {
    // Depth is counted again where a template is copied. The template from Nested(40) has 41
    // levels and is allowed alone. Used at x, it lies below Home and 25 wrappers: 26 + 41 = 67
    // levels, above 64. The error names x, the element that asked for the copy.
    const struct {
        // A template is unknown while it is being read, so T with a child built on T gives
        // "unknown template". That rule also keeps templates from containing themselves without
        // end.
        std::string text;
        // An element with no usable name is shown by its index, such as [0], or as (root) at the
        // top. Some entries stop inside the quotes, such as 'e/e/, because the full path is very
        // long.
        std::string where;   // after "broken.json: "
        std::string reason;  // a fragment of what follows
    } cases[] = {
        // The file as a whole.
        {"{\"name\": \"Home\",\n \"children\": [}", "line 2, column 15", "malformed JSON"},
        {R"({"name": "Home", "rotation": 1e999})", "line 1, column 34",
         "malformed JSON: number overflow"},
        {"{\"name\": \"Ho\xff\"}", "line 1, column 13", "malformed JSON"},
        {"", "line 1, column 1", "malformed JSON"},
        {"[]", "the file must hold one element object", ""},
        {R"({"name": "Home", "templates": {}})", "\"templates\" must be an array", ""},
        {R"({"name": "Home", "data": )" + std::string(300, '[') + std::string(300, ']') + "}",
         "malformed JSON", "nested more than 256 levels"},
        // Names and structure.
        {R"({"active": true})", "element '(root)'", "\"name\" must be a non-empty string"},
        {InBox(R"({"name": ""})"), "element 'Home/Box/[0]'", "\"name\" must be a non-empty"},
        {InBox(R"({"name": 3})"), "element 'Home/Box/[0]'", "\"name\" must be a non-empty"},
        {InBox(R"({"name": "A"}, [])"), "element 'Home/Box/[1]'", "an element must be an object"},
        {InBox(R"({"name": "A/B"})"), "element 'Home/Box/A/B'", "must not contain '/'"},
        {InBox(R"({"name": "A", "children": {}})"), "element 'Home/Box/A'",
         "\"children\" must be an array"},
        {InBox(R"({"name": "A", "templates": []})"), "element 'Home/Box/A'",
         "unknown key \"templates\""},
        {Nested(kMaxSceneDepth), "element 'e/e/", "nested more than 64 deep"},
        // Keys of the wrong type or unknown.
        {InBox(R"({"name": "Arcade", "pos": [1]})"), "element 'Home/Box/Arcade'",
         "\"pos\" must be an array of two numbers"},
        {InBox(R"({"name": "A", "size": ["1", 2]})"), "element 'Home/Box/A'",
         "\"size\" must be an array of two numbers"},
        {InBox(R"({"name": "A", "active": 1})"), "element 'Home/Box/A'",
         "\"active\" must be true or false"},
        {InBox(R"({"name": "A", "rotation": 1e39})"), "element 'Home/Box/A'",
         "\"rotation\" must be a number"},
        {InBox(R"({"name": "A", "scale": [1, 2, 3]})"), "element 'Home/Box/A'",
         "\"scale\" must be a number or an array of two numbers"},
        {InBox(R"({"name": "A", "anchor": "middle"})"), "element 'Home/Box/A'",
         "\"anchor\" must be one of"},
        {InBox(R"({"name": "A", "anchor": "top", "anchorMin": [0, 0]})"), "element 'Home/Box/A'",
         "both set the anchors"},
        {InBox(R"({"name": "A", "poss": [0, 0]})"), "element 'Home/Box/A'", "unknown key \"poss\""},
        {InBox(R"({"name": "A", "image": {"colour": [0, 0, 0]}})"), "element 'Home/Box/A'",
         "unknown key \"image.colour\""},
        {InBox(R"({"name": "A", "image": [0]})"), "element 'Home/Box/A'",
         "\"image\" must be an object"},
        {InBox(R"({"name": "A", "image": {"color": [0, 256, 0]}})"), "element 'Home/Box/A'",
         "\"image.color\" must be [r, g, b] or [r, g, b, a] with each channel from 0 to 255"},
        {InBox(R"({"name": "A", "text": {"color": [0, 0, 0, -1]}})"), "element 'Home/Box/A'",
         "\"text.color\" must be"},
        {InBox(R"({"name": "A", "image": {"color": [0, 0]}})"), "element 'Home/Box/A'",
         "\"image.color\" must be"},
        {InBox(R"({"name": "A", "image": {"fill": 1.5}})"), "element 'Home/Box/A'",
         "\"image.fill\" must be a number from 0 to 1"},
        {InBox(R"({"name": "A", "text": {"size": 0}})"), "element 'Home/Box/A'",
         "\"text.size\" must be a number above 0"},
        {InBox(R"({"name": "A", "text": {"align": "center"}})"), "element 'Home/Box/A'",
         "\"text.align\" must be \"left\", \"centre\" or \"right\""},
        {InBox(R"({"name": "A", "group": {"alpha": -0.1}})"), "element 'Home/Box/A'",
         "\"group.alpha\" must be a number from 0 to 1"},
        {InBox(R"({"name": "A", "grid": {"columns": 2.5}})"), "element 'Home/Box/A'",
         "\"grid.columns\" must be a whole number"},
        {InBox(R"({"name": "A", "grid": {"padding": [1, 2, 3]}})"), "element 'Home/Box/A'",
         "\"grid.padding\" must be an array of four numbers"},
        {InBox(R"({"name": "A", "horizontal": {"spacing": true}})"), "element 'Home/Box/A'",
         "\"horizontal.spacing\" must be a number"},
        {InBox(R"({"name": "A", "data": [1, 2]})"), "element 'Home/Box/A'",
         "\"data\" must be an object"},
        // Sprites, bindings and templates.
        {InBox(R"({"name": "A", "image": {"sprite": "button_square"}})"), "element 'Home/Box/A'",
         "unknown sprite \"button_square\""},
        {InBox(R"({"name": "A", "image": {"nativeSize": true}})"), "element 'Home/Box/A'",
         "\"image.nativeSize\" needs an \"image.sprite\""},
        {InBox(R"({"name": "A", "size": [1, 1], "image": {"sprite": "lock", "nativeSize": true}})"),
         "element 'Home/Box/A'", "both set the size"},
        {InBox(R"js({"name": "A", "button": {"onClick": "HomeController.OnClick(yes)"}})js"),
         "element 'Home/Box/A'",
         "\"button.onClick\": malformed binding \"HomeController.OnClick(yes)\""},
        {InBox(R"({"name": "A", "button": {"onClick": ["A.B", 3]}})"), "element 'Home/Box/A'",
         "\"button.onClick\" must be a binding or an array of bindings"},
        {InBox(R"({"name": "A", "template": "Missing"})"), "element 'Home/Box/A'",
         "unknown template \"Missing\""},
        {InBox(R"({"template": "T"})"), "element 'Home/Box/[0]'", "\"name\" must be a non-empty"},
        {R"({"name": "Home", "templates": [{"name": "T"}, {"name": "T"}]})", "template 'T'",
         "another template has this name"},
        {R"({"name": "Home", "templates": [{"name": "T", "children": [{"name": "U", "template": "T"}]}]})",
         "template 'T/U'", "unknown template \"T\""},
        {R"({"name": "Home", "templates": [{"name": "T", "children": [{"name": "U", "pos": 1}]}]})",
         "template 'T/U'", "\"pos\" must be"},
        {R"({"name": "Home", "templates": [)" + Nested(40) + R"(], "children": [)" +
             Wrap(25, R"({"name": "x", "template": "e"})") + "]}",
         "element 'Home/e/e/", "/x': elements nested more than 64 deep"},
        {TemplateBomb(), "element 'Home/a'", "more than 20000 elements"},
        // Configuration values.
        {R"({"name": "Home", "config": []})", "\"config\" must be an object of controllers", ""},
        {R"({"name": "Home", "config": {"SceneManager": 1}})", "config 'SceneManager'",
         "must be an object of fields"},
        {R"({"name": "Home", "config": {"SceneManager": {"Pics": ["a", 1]}}})",
         "config 'SceneManager.Pics'",
         "must be a number, a boolean, a string or an array of strings"},
        {R"({"name": "Home", "config": {"SceneManager": {"Pics": {}}}})",
         "config 'SceneManager.Pics'", "must be a number"},
    };
    for (const auto& c : cases) {
        // The catalogue must be passed here: without it, the unknown sprite button_square would be
        // accepted and its case would fail.
        auto result = ParseScene(c.text, "broken.json", &FixtureSprites());
        // ASSERT leaves the test at the first text that is wrongly accepted, because Failure()
        // below needs a failed result. The cases after it do not run.
        ASSERT_FALSE(result) << c.text;
        const std::string& message = result.Failure().message;
        EXPECT_EQ(message.rfind("broken.json: " + c.where, 0), 0u) << message;
        // An empty reason is found in any string, so entries that leave it empty are checked by
        // their "where" part alone.
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.text << "\n -> " << message;
    }
}

}  // namespace
}  // namespace tp
