// Loads a screen definition (data/scenes/*.json, described in data/scenes/README.md)
// into an element tree, its templates and its configuration values. A definition
// that is not exactly right is refused with the file, the element's path and the
// reason, never half-loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/scene/sprite_catalogue.h"
#include "platform/ui/element.h"

namespace tp {

// Limits that no real screen comes near; they keep a broken or hostile file from
// exhausting the stack or the memory (templates inside templates multiply).
inline constexpr int kMaxSceneDepth = 64;
inline constexpr int kMaxSceneElements = 20000;

struct Scene {
    std::unique_ptr<Element> root;
    // Elements that code instantiates later (Element::Instantiate), by name.
    std::vector<std::unique_ptr<Element>> templates;
    SceneConfig config;

    const Element* Template(std::string_view name) const;  // nullptr when absent
};

// `fileName` names the definition in errors. With a catalogue, every sprite name
// must be in it and "nativeSize" takes the sprite's size; without one (tools,
// tests) sprite names are taken as written.
Result<Scene> ParseScene(std::string_view text, std::string_view fileName,
                         const SpriteCatalogue* sprites);
Result<Scene> LoadSceneFile(const std::string& path, const SpriteCatalogue* sprites);

}  // namespace tp
