// Applies the keys of one element object of a screen definition (its rect, its
// components, its data) onto an element, over whatever the element already has:
// the same code reads a new element and the overrides of a template instance.
// Internal to tp_scene; the scene loader handles the structure (names, children,
// templates).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/sprite_catalogue.h"
#include "platform/ui/element.h"

namespace tp {

// What is wrong with an element object, in words for its author; nothing when
// the object was applied.
using Problem = std::optional<std::string>;

// `structuralKeys` are the keys the caller reads itself; any other key that is not
// an element field is refused as unknown. Sprite names are checked, and natural
// sizes taken, only when `sprites` is given.
Problem ApplyElementFields(const nlohmann::json& object, Element& element,
                           const SpriteCatalogue* sprites,
                           std::span<const std::string_view> structuralKeys);

}  // namespace tp
