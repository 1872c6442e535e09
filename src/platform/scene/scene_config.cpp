// Typed reads of the configuration values of a screen definition.
#include "platform/scene/scene_config.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace tp {

// Holds configuration values in a map of maps, first by controller and then by field, where
// setting a field again replaces its value. The typed getters all go through Find, ask the variant
// for the one kind they want, and hand back a copy or the caller's fallback. Find itself returns a
// pointer into the map, so a later Set of the same field changes what that pointer shows.
void SceneConfig::Set(std::string controller, std::string field, ConfigValue value) {
    m_values[std::move(controller)].insert_or_assign(std::move(field), std::move(value));
}

const ConfigValue* SceneConfig::Find(std::string_view controller, std::string_view field) const {
    const auto fields = m_values.find(controller);
    if (fields == m_values.end()) return nullptr;
    const auto value = fields->second.find(field);
    return value == fields->second.end() ? nullptr : &value->second;
}

bool SceneConfig::Has(std::string_view controller, std::string_view field) const {
    return Find(controller, field) != nullptr;
}

float SceneConfig::GetFloat(std::string_view controller, std::string_view field,
                            float fallback) const {
    const ConfigValue* value = Find(controller, field);
    const double* number = value ? std::get_if<double>(value) : nullptr;
    // Written as a negated <= so that NaN, which fails every comparison, also takes the fallback.
    // A double such as 1e39 is beyond FLT_MAX, and casting it to float would be undefined.
    if (!number || !(std::fabs(*number) <= FLT_MAX)) return fallback;
    return static_cast<float>(*number);
}

int SceneConfig::GetInt(std::string_view controller, std::string_view field, int fallback) const {
    const ConfigValue* value = Find(controller, field);
    const double* number = value ? std::get_if<double>(value) : nullptr;
    // 3.0 equals its floor and is accepted, while 2.5 is not and gives the fallback. NaN differs
    // even from itself, and infinity passes the floor test but fails the range test. The range
    // must be settled before the cast, which is undefined for a value int cannot hold.
    if (!number || *number != std::floor(*number) || *number < INT_MIN || *number > INT_MAX)
        return fallback;
    return static_cast<int>(*number);
}

bool SceneConfig::GetBool(std::string_view controller, std::string_view field,
                          bool fallback) const {
    const ConfigValue* value = Find(controller, field);
    const bool* boolean = value ? std::get_if<bool>(value) : nullptr;
    return boolean ? *boolean : fallback;
}

std::string SceneConfig::GetString(std::string_view controller, std::string_view field,
                                   std::string fallback) const {
    const ConfigValue* value = Find(controller, field);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    if (text) return *text;
    return fallback;
}

std::vector<std::string> SceneConfig::GetStrings(std::string_view controller,
                                                 std::string_view field,
                                                 std::vector<std::string> fallback) const {
    const ConfigValue* value = Find(controller, field);
    const auto* list = value ? std::get_if<std::vector<std::string>>(value) : nullptr;
    if (list) return *list;
    return fallback;
}

}  // namespace tp
