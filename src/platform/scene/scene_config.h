// The configuration values a screen definition holds for its controllers
// (durations, counts, URLs, lists of pictures), read with the code's own default
// as the fallback so that a missing or mistyped value never stops the game.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tp {

using ConfigValue = std::variant<double, bool, std::string, std::vector<std::string>>;

class SceneConfig {
public:
    void Set(std::string controller, std::string field, ConfigValue value);

    bool Has(std::string_view controller, std::string_view field) const;
    const ConfigValue* Find(std::string_view controller, std::string_view field) const;

    // Each getter returns the fallback when the value is absent or of another
    // kind; GetFloat also when it does not fit a float, GetInt when it is not a
    // whole number in the range of int.
    float GetFloat(std::string_view controller, std::string_view field, float fallback) const;
    int GetInt(std::string_view controller, std::string_view field, int fallback) const;
    bool GetBool(std::string_view controller, std::string_view field, bool fallback) const;
    std::string GetString(std::string_view controller, std::string_view field,
                          std::string fallback) const;
    std::vector<std::string> GetStrings(std::string_view controller, std::string_view field,
                                        std::vector<std::string> fallback) const;

    bool Empty() const { return m_values.empty(); }

private:
    using Fields = std::map<std::string, ConfigValue, std::less<>>;
    std::map<std::string, Fields, std::less<>> m_values;
};

}  // namespace tp
