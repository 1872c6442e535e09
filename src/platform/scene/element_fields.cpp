// Each key of an element object, and of its component objects, is read as one kind
// of value ("a number", "an array of two numbers", a colour...), so every refusal
// says in the same words what the key must be.
#include "platform/scene/element_fields.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/scene/binding_parser.h"

namespace tp {
namespace {

using json = nlohmann::json;

// ---- kinds of value ---------------------------------------------------------------

std::optional<float> AsNumber(const json& value) {
    if (!value.is_number()) return std::nullopt;
    // Reading as double first lets the range check see the value before narrowing: 1e39 is a valid
    // double but exceeds FLT_MAX, and so is refused. JSON integers pass here too.
    const double number = value.get<double>();
    if (!(std::fabs(number) <= FLT_MAX)) return std::nullopt;  // finite, and fits a float
    return static_cast<float>(number);
}

// Both ends are allowed, so 0 and 1 are valid.
std::optional<float> AsUnit(const json& value) {
    const auto number = AsNumber(value);
    if (!number || *number < 0 || *number > 1) return std::nullopt;
    return number;
}

// The test is on the converted float, so a tiny number such as 1e-60, which becomes 0 as a float,
// is refused as well.
std::optional<float> AsPositive(const json& value) {
    const auto number = AsNumber(value);
    if (!number || !(*number > 0)) return std::nullopt;
    return number;
}

// Zero is accepted here, unlike in AsPositive.
std::optional<float> AsNonNegative(const json& value) {
    const auto number = AsNumber(value);
    if (!number || *number < 0) return std::nullopt;
    return number;
}

// Strict about the type: 0, 1 and "true" are not taken for booleans.
std::optional<bool> AsBool(const json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::string> AsString(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// The reference allows the emptiness test without copying the string; get_ref needs the type check
// before it, as it throws on a value of another type.
std::optional<std::string> AsName(const json& value) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) return std::nullopt;
    return value.get<std::string>();
}

// An array of exactly `count` numbers, each accepted by `read`.
std::optional<std::vector<float>> AsNumbers(const json& value, size_t count,
                                            std::optional<float> (*read)(const json&)) {
    // The length is checked first, so callers can index the result up to `count` - 1 without
    // looking at its size.
    if (!value.is_array() || value.size() != count) return std::nullopt;
    std::vector<float> numbers;
    for (const json& item : value) {
        const auto number = read(item);
        // One refused item refuses the whole array, so no partial list gets out.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Vec2> AsPair(const json& value) {
    const auto n = AsNumbers(value, 2, AsNumber);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Vec2> AsNonNegativePair(const json& value) {
    const auto n = AsNumbers(value, 2, AsNonNegative);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Vec2> AsScale(const json& value) {
    // A single number scales both axes, so 2 means the same as [2, 2]. Anything else must be a
    // pair; a bad value falls through to AsPair and is refused there.
    if (const auto uniform = AsNumber(value)) return Vec2{*uniform, *uniform};
    return AsPair(value);
}

// The four numbers fill Padding by position, in the order the key's description gives: left,
// right, top, bottom.
std::optional<Padding> AsPadding(const json& value) {
    const auto n = AsNumbers(value, 4, AsNonNegative);
    if (!n) return std::nullopt;
    return Padding{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

// Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2. Fractions such as 127.5 are accepted.
std::optional<float> AsChannel(const json& value) {
    const auto number = AsNumber(value);
    if (!number || *number < 0 || *number > 255) return std::nullopt;
    return *number / 255.0f;
}

std::optional<Color> AsColor(const json& value) {
    // The length must be checked here because it is then passed on as the expected count, which
    // would otherwise match an array of any length.
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return std::nullopt;
    const auto n = AsNumbers(value, value.size(), AsChannel);
    if (!n) return std::nullopt;
    // Alpha defaults to opaque: [255, 0, 0] gives (1, 0, 0, 1).
    return Color{(*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f};
}

std::optional<int> AsColumns(const json& value) {
    constexpr int kMaxColumns = 1000;
    // A number written with a decimal point is a float to the JSON library, so 3.0 is refused
    // although it is whole.
    if (!value.is_number_integer()) return std::nullopt;
    // The library keeps signed and unsigned integers apart. Each is compared in its own 64-bit
    // type before the cast to int; casting first could turn 4294967297 into 1 and let it pass.
    if (value.is_number_unsigned()) {
        const auto n = value.get<json::number_unsigned_t>();
        if (n > static_cast<json::number_unsigned_t>(kMaxColumns)) return std::nullopt;
        return static_cast<int>(n);
    }
    const auto n = value.get<json::number_integer_t>();
    if (n < 0 || n > kMaxColumns) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<TextAlign> AsAlign(const json& value) {
    // For a value that is not a string this is empty, and an empty optional equals none of the
    // words, so it ends at the final refusal.
    const auto word = AsString(value);
    if (word == "left") return TextAlign::Left;
    if (word == "centre") return TextAlign::Centre;
    if (word == "right") return TextAlign::Right;
    return std::nullopt;
}

std::optional<TextVAlign> AsVAlign(const json& value) {
    const auto word = AsString(value);
    if (word == "top") return TextVAlign::Top;
    if (word == "middle") return TextVAlign::Middle;
    if (word == "bottom") return TextVAlign::Bottom;
    return std::nullopt;
}

// Two corners as fractions of the parent, with y running upwards: "top" has y at 1. Equal corners
// make a point, and corners that differ on an axis stretch along it.
struct Anchors {
    Vec2 min;
    Vec2 max;
};

// The usual anchor presets: a point of the parent, or a stretch along an edge.
std::optional<Anchors> AsAnchorPreset(const json& value) {
    static const std::pair<std::string_view, Anchors> kPresets[] = {
        {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-centre", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    const auto word = AsString(value);
    if (!word) return std::nullopt;
    // Names are compared whole and case matters, so "stretch" does not match "stretch-top" and
    // "Top" is refused.
    for (const auto& [name, anchors] : kPresets)
        if (name == *word) return anchors;
    return std::nullopt;
}

// Pairs a reader with the words that complete "must be ..." in an error. When a reader accepts
// different values, its description has to change with it.
template <typename T>
struct Kind {
    std::optional<T> (*read)(const json&);
    std::string_view description;
};

constexpr Kind<bool> kBool{AsBool, "true or false"};
constexpr Kind<float> kNumber{AsNumber, "a number"};
// The range in the words repeats the bounds tested in AsUnit; the two must agree.
constexpr Kind<float> kUnit{AsUnit, "a number from 0 to 1"};
constexpr Kind<float> kPositive{AsPositive, "a number above 0"};
constexpr Kind<std::string> kString{AsString, "a string"};
constexpr Kind<std::string> kName{AsName, "a non-empty string"};
constexpr Kind<Vec2> kPair{AsPair, "an array of two numbers"};
// Differs from kPair in refusing negative numbers, which suits a cell size but not a position or a
// spacing.
constexpr Kind<Vec2> kSize{AsNonNegativePair, "an array of two numbers from 0 up"};
constexpr Kind<Vec2> kScale{AsScale, "a number or an array of two numbers"};
constexpr Kind<Padding> kPadding{AsPadding,
                                 "an array of four numbers from 0 up: [left, right, top, bottom]"};
constexpr Kind<Color> kColor{AsColor, "[r, g, b] or [r, g, b, a] with each channel from 0 to 255"};
constexpr Kind<int> kColumns{AsColumns, "a whole number from 0 to 1000"};
constexpr Kind<TextAlign> kAlign{AsAlign, "\"left\", \"centre\" or \"right\""};
constexpr Kind<TextVAlign> kVAlign{AsVAlign, "\"top\", \"middle\" or \"bottom\""};
constexpr Kind<Anchors> kAnchor{
    AsAnchorPreset,
    "one of \"centre\", \"top\", \"bottom\", \"left\", \"right\", \"top-left\", "
    "\"top-right\", \"bottom-left\", \"bottom-right\", \"stretch\", \"stretch-top\", "
    "\"stretch-middle\", \"stretch-bottom\", \"stretch-left\", \"stretch-centre\", "
    "\"stretch-right\""};

std::string Quote(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

Problem UnknownKey(std::string_view key) {
    return "unknown key " + Quote(key);
}

// Reads `value` as `kind` into `out`; the problem names the key and the kind.
template <typename T, typename Out>
Problem Read(std::string_view key, const json& value, const Kind<T>& kind, Out& out) {
    // `out` is written after a successful read and not before, so a refused value leaves the field
    // as it was. `Out` is a separate type so that the field need not be exactly a T.
    std::optional<T> parsed = kind.read(value);
    if (!parsed) return Quote(key) + " must be " + std::string(kind.description);
    out = std::move(*parsed);
    return std::nullopt;
}

// ---- components -------------------------------------------------------------------

Problem ApplyImage(const json& object, Element& element, const SpriteCatalogue* sprites) {
    // An image the element already has is changed in place, so fields that this object does not
    // mention keep their values.
    Image& image = element.image ? *element.image : element.image.emplace();
    // Held back until the loop ends because it depends on the sprite, and the library's default
    // object visits keys in sorted order: "nativeSize" comes before "sprite".
    bool nativeSize = false;
    for (const auto& [key, value] : object.items()) {
        const std::string name = "image." + key;
        Problem problem;
        if (key == "sprite") {
            problem = Read(name, value, kName, image.sprite);
            // With no catalogue there is nothing to check against, and any non-empty name is
            // accepted.
            if (!problem && sprites && !sprites->Find(image.sprite))
                problem = "unknown sprite " + Quote(image.sprite);
        } else if (key == "color") {
            problem = Read(name, value, kColor, image.color);
        } else if (key == "fill") {
            problem = Read(name, value, kUnit, image.fillAmount);
        } else if (key == "touch") {
            problem = Read(name, value, kBool, image.takesTouches);
        } else if (key == "preserveAspect") {
            problem = Read(name, value, kBool, image.preserveAspect);
        } else if (key == "nativeSize") {
            problem = Read(name, value, kBool, nativeSize);
        } else {
            problem = UnknownKey(name);
        }
        // The first problem ends the work. Keys applied before it stay applied, so after an error
        // the element may be partly changed.
        if (problem) return problem;
    }
    if (nativeSize) {
        // The sprite need not be named in this object; one the image already had is enough.
        if (image.sprite.empty()) return "\"image.nativeSize\" needs an \"image.sprite\"";
        // Without a catalogue (tools, tests) the size stays as written.
        if (const SpriteInfo* sprite = sprites ? sprites->Find(image.sprite) : nullptr)
            element.sizeDelta = sprite->NaturalSize();
    }
    return std::nullopt;
}

// Changes just the fields whose keys are present, and refuses unknown keys so that a misspelt one
// is reported instead of ignored.
Problem ApplyText(const json& object, Text& text) {
    for (const auto& [key, value] : object.items()) {
        const std::string name = "text." + key;
        Problem problem;
        if (key == "text")
            problem = Read(name, value, kString, text.text);
        else if (key == "size")
            problem = Read(name, value, kPositive, text.fontSize);
        else if (key == "color")
            problem = Read(name, value, kColor, text.color);
        else if (key == "align")
            problem = Read(name, value, kAlign, text.align);
        else if (key == "valign")
            problem = Read(name, value, kVAlign, text.valign);
        else if (key == "bold")
            problem = Read(name, value, kBool, text.bold);
        else if (key == "outline")
            problem = Read(name, value, kBool, text.outline);
        else if (key == "touch")
            problem = Read(name, value, kBool, text.takesTouches);
        else
            problem = UnknownKey(name);
        if (problem) return problem;
    }
    return std::nullopt;
}

// One binding, or an array of them run in order; they replace the bindings the
// element had (from its template).
Problem ReadBindings(const json& value, std::vector<Binding>& bindings) {
    // The quotes are part of this text because these messages are built without Quote.
    const std::string_view key = "\"button.onClick\"";
    // Bindings gather here first, so if the third of three is malformed the button keeps its old
    // list whole.
    std::vector<Binding> read;
    auto add = [&](const json& item) -> Problem {
        if (!item.is_string())
            return std::string(key) + " must be a binding or an array of bindings";
        // The parser's message quotes the malformed binding, so prefixing the key is enough to
        // show which entry of an array failed.
        auto binding = ParseBinding(item.get_ref<const std::string&>());
        if (!binding) return std::string(key) + ": " + binding.Failure().message;
        read.push_back(binding.Take());
        return std::nullopt;
    };
    // An empty array is valid and leaves the button with no bindings, which is how an element can
    // drop those of its template.
    if (value.is_array()) {
        for (const json& item : value)
            if (Problem problem = add(item)) return problem;
    } else if (Problem problem = add(value)) {
        return problem;
    }
    bindings = std::move(read);
    return std::nullopt;
}

Problem ApplyButton(const json& object, Button& button) {
    for (const auto& [key, value] : object.items()) {
        Problem problem;
        if (key == "enabled")
            problem = Read("button.enabled", value, kBool, button.enabled);
        else if (key == "onClick")
            problem = ReadBindings(value, button.bindings);
        else
            problem = UnknownKey("button." + key);
        if (problem) return problem;
    }
    return std::nullopt;
}

// Alpha must lie from 0 to 1 here, not from 0 to 255 as in a colour's fourth channel.
Problem ApplyGroup(const json& object, OpacityGroup& group) {
    for (const auto& [key, value] : object.items()) {
        Problem problem;
        if (key == "alpha")
            problem = Read("group.alpha", value, kUnit, group.alpha);
        else if (key == "touch")
            problem = Read("group.touch", value, kBool, group.takesTouches);
        else
            problem = UnknownKey("group." + key);
        if (problem) return problem;
    }
    return std::nullopt;
}

Problem ApplyGrid(const json& object, GridLayout& grid) {
    for (const auto& [key, value] : object.items()) {
        const std::string name = "grid." + key;
        Problem problem;
        // Cell sizes and padding must not be negative, but spacing may be: [-10, 0] is accepted.
        if (key == "cell")
            problem = Read(name, value, kSize, grid.cellSize);
        else if (key == "spacing")
            problem = Read(name, value, kPair, grid.spacing);
        else if (key == "padding")
            problem = Read(name, value, kPadding, grid.padding);
        else if (key == "columns")
            problem = Read(name, value, kColumns, grid.columns);
        else
            problem = UnknownKey(name);
        if (problem) return problem;
    }
    return std::nullopt;
}

Problem ApplyHorizontal(const json& object, HorizontalLayout& layout) {
    // Spacing is a single number here, which may be negative, where the grid takes a pair.
    for (const auto& [key, value] : object.items()) {
        const std::string name = "horizontal." + key;
        Problem problem;
        if (key == "spacing")
            problem = Read(name, value, kNumber, layout.spacing);
        else if (key == "padding")
            problem = Read(name, value, kPadding, layout.padding);
        else
            problem = UnknownKey(name);
        if (problem) return problem;
    }
    return std::nullopt;
}

// A component key applies its object over the element's component, creating the
// component when the element has none yet.
template <typename Component, typename Apply>
Problem ApplyComponent(std::string_view key, const json& value, std::optional<Component>& component,
                       Apply apply) {
    // Checked before the component is created, so a value of the wrong type does not leave an
    // empty component on the element.
    if (!value.is_object()) return Quote(key) + " must be an object";
    return apply(value, component ? *component : component.emplace());
}

// ---- element keys -----------------------------------------------------------------

Problem ApplyElementKey(const std::string& key, const json& value, Element& element,
                        const SpriteCatalogue* sprites) {
    if (key == "active") return Read(key, value, kBool, element.active);
    if (key == "anchorMin") return Read(key, value, kPair, element.anchorMin);
    if (key == "anchorMax") return Read(key, value, kPair, element.anchorMax);
    if (key == "pivot") return Read(key, value, kPair, element.pivot);
    // Read as kPair and not kSize, so negative numbers are accepted for an element's size.
    if (key == "size") return Read(key, value, kPair, element.sizeDelta);
    if (key == "pos") return Read(key, value, kPair, element.anchoredPosition);
    if (key == "rotation") return Read(key, value, kNumber, element.rotation);
    if (key == "rotationY") return Read(key, value, kNumber, element.rotationY);
    if (key == "scale") return Read(key, value, kScale, element.scale);
    // Shorthand for both anchors: "stretch-top" sets anchorMin to (0, 1) and anchorMax to (1, 1).
    // The pivot is left alone.
    if (key == "anchor") {
        Anchors anchors;
        if (Problem problem = Read(key, value, kAnchor, anchors)) return problem;
        element.anchorMin = anchors.min;
        element.anchorMax = anchors.max;
        return std::nullopt;
    }
    if (key == "image") {
        // The image does not go through ApplyComponent because it needs the sprite catalogue, and
        // the element itself, whose size "nativeSize" may set.
        if (!value.is_object()) return Quote(key) + " must be an object";
        return ApplyImage(value, element, sprites);
    }
    if (key == "text") return ApplyComponent(key, value, element.text, ApplyText);
    if (key == "button") return ApplyComponent(key, value, element.button, ApplyButton);
    if (key == "group") return ApplyComponent(key, value, element.group, ApplyGroup);
    if (key == "grid") return ApplyComponent(key, value, element.grid, ApplyGrid);
    if (key == "horizontal") return ApplyComponent(key, value, element.horizontal, ApplyHorizontal);
    // The contents are not interpreted here: the object is stored as compact JSON text. It
    // replaces earlier data entirely, with no merging of keys as for components.
    if (key == "data") {
        if (!value.is_object()) return Quote(key) + " must be an object";
        // The parser only accepts valid UTF-8, but "replace" keeps dump() from ever
        // throwing should that change.
        element.data = value.dump(-1, ' ', false, json::error_handler_t::replace);
        return std::nullopt;
    }
    return UnknownKey(key);
}

// True just for a literal true. A malformed image or flag gives false here without an error,
// because ApplyImage reports it when the keys are applied.
bool AsksNativeSize(const json& object) {
    const auto image = object.find("image");
    if (image == object.end() || !image->is_object()) return false;
    const auto nativeSize = image->find("nativeSize");
    return nativeSize != image->end() && nativeSize->is_boolean() && nativeSize->get<bool>();
}

}  // namespace

Problem ApplyElementFields(const json& object, Element& element, const SpriteCatalogue* sprites,
                           std::span<const std::string_view> structuralKeys) {
    // Both conflicts are refused before anything is written; otherwise the order in which keys are
    // visited would silently decide the winner. They concern keys of this one object, so it may
    // still override anchors or a size set on the element earlier.
    if (object.contains("anchor") && (object.contains("anchorMin") || object.contains("anchorMax")))
        return "\"anchor\" and \"anchorMin\"/\"anchorMax\" both set the anchors";
    // "nativeSize": false does not conflict, so a size may stand beside it.
    if (object.contains("size") && AsksNativeSize(object))
        return "\"size\" and \"image.nativeSize\" both set the size";
    for (const auto& [key, value] : object.items()) {
        // Structural keys belong to the caller. They are skipped here because ApplyElementKey
        // would refuse those it does not know.
        if (std::find(structuralKeys.begin(), structuralKeys.end(), key) != structuralKeys.end())
            continue;
        // Stops at the first problem, leaving the keys before it applied, so on an error the
        // caller should not rely on the element's state.
        if (Problem problem = ApplyElementKey(key, value, element, sprites)) return problem;
    }
    return std::nullopt;
}

}  // namespace tp
