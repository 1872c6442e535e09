// Arbitrary bytes as a screen definition (with and without a sprite catalogue), as a
// sprite manifest and as a button binding: each must be loaded or refused with an
// Error, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/scene/binding_parser.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/sprite_catalogue.h"

namespace {

const tp::SpriteCatalogue& Sprites() {
    static const tp::SpriteCatalogue catalogue = [] {
        tp::SpriteCatalogue made;
        made.AddAtlas("ui0.png");
        made.Add("lock", {0, 0, 0, 64, 80, 2});
        made.Add("button", {0, 64, 0, 200, 80, 2});
        return made;
    }();
    return catalogue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto bare = tp::ParseScene(text, "fuzz.json", nullptr);
    auto checked = tp::ParseScene(text, "fuzz.json", &Sprites());
    // A catalogue only adds refusals.
    if (checked.Ok() && !bare.Ok()) __builtin_trap();
    if (checked.Ok()) {
        const tp::Scene& scene = checked.Value();
        for (const auto& element : scene.templates) (void)scene.Template(element->name);
        (void)scene.root->Find("a/b");
    }

    auto catalogue = tp::SpriteCatalogue::Parse(text, "fuzz.json");
    if (catalogue.Ok()) {
        for (const std::string& atlas : catalogue.Value().Atlases()) (void)atlas.size();
    }

    (void)tp::ParseBinding(text);
    return 0;
}
