// Reading a card view's data. The JSON is read without exceptions (the browser
// build has none): every value's kind is checked before it is taken.
#include "play/layout/card_view_data.h"

#include <nlohmann/json.hpp>

namespace tp {

namespace {

// Turns the JSON text in an element's data into a CardViewData, or into an Error that starts with
// the element's path. ReadCardViewData works inwards from the document to its card object and then
// its keys, with ReadFlag taking the two booleans; the first misfit ends the reading. Absent parts
// are no error and leave the defaults.
Error Refuse(const Element& view, const std::string& why) {
    return Error{"element '" + view.Path() + "': " + why};
}

Result<bool> ReadFlag(const nlohmann::json& card, const char* key, const Element& view) {
    const auto found = card.find(key);
    // A missing key counts as false, but a null or a 0 is refused.
    if (found == card.end()) return false;
    if (!found->is_boolean())
        return Refuse(view, std::string("\"") + key + "\" must be true or false");
    return found->get<bool>();
}

}  // namespace

Result<CardViewData> ReadCardViewData(const Element& view) {
    CardViewData data;
    if (view.data.empty()) return data;
    // With exceptions turned off by the last argument, malformed text gives a discarded value,
    // which the next test catches.
    const nlohmann::json document = nlohmann::json::parse(view.data, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return Refuse(view, "data is not an object");
    const auto card = document.find("card");
    if (card == document.end()) return data;
    if (!card->is_object()) return Refuse(view, "\"card\" must be an object");

    const auto covered = card->find("coveredBy");
    if (covered != card->end()) {
        if (!covered->is_array()) return Refuse(view, "\"coveredBy\" must be a list of card names");
        for (const nlohmann::json& name : *covered) {
            if (!name.is_string())
                return Refuse(view, "\"coveredBy\" must be a list of card names");
            data.coveredBy.push_back(name.get<std::string>());
        }
    }
    Result<bool> left = ReadFlag(*card, "IsDrawLeft", view);
    if (!left) return left.Failure();
    Result<bool> right = ReadFlag(*card, "IsDrawRight", view);
    if (!right) return right.Failure();
    data.isDrawLeft = left.Value();
    data.isDrawRight = right.Value();
    return data;
}

}  // namespace tp
