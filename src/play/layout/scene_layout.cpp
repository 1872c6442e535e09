// Reads the tableau layout out of the play screen's definition, so the solver
// and the game can never disagree about which card covers which.
#include "play/layout/scene_layout.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_loader.h"
#include "play/layout/card_view_data.h"

namespace tp {
namespace {

// Builds a TableauLayout from the play screen's card list: positions in the list become card
// indices, and the names in each view's data and in the three key settings are turned into those
// indices. LayoutFromSceneFile loads a scene and passes it to LayoutFromScene, which stops at the
// first Error and hands back a layout only when LayoutFault reports nothing.
constexpr const char* kController = "PlayGameController";

Error LayoutError(const std::string& what) {
    return Error{"play screen layout: " + what};
}

}  // namespace

Result<TableauLayout> LayoutFromScene(const Scene& playScreen) {
    const std::vector<std::string> views =
        playScreen.config.GetStrings(kController, "AllCardList", {});
    // Checked before the subtraction below, which is unsigned and would wrap for a list of fewer
    // than two. Three names leave one tableau card, index 0.
    if (views.size() < 3) return LayoutError("\"AllCardList\" must name the tableau and two piles");
    const size_t tableauSize = views.size() - 2;

    // Filled before any cover is looked up, so a card may be covered by one that comes later in
    // the list.
    std::map<std::string, int> indexOf;
    for (size_t i = 0; i < tableauSize; ++i) indexOf[views[i]] = static_cast<int>(i);
    // The pile views are not entered in the map, so a cover or key found only among them is
    // refused.
    const auto index = [&](const std::string& name) -> Result<int> {
        const auto found = indexOf.find(name);
        if (found == indexOf.end()) return LayoutError("'" + name + "' is not a tableau card");
        return found->second;
    };

    TableauLayout layout;
    layout.coveredBy.resize(tableauSize);
    for (size_t i = 0; i < tableauSize; ++i) {
        const Element* view = playScreen.root->Find(views[i]);
        if (!view) return LayoutError("no card view named '" + views[i] + "'");
        auto data = ReadCardViewData(*view);
        if (!data) return data.Failure();
        for (const std::string& cover : data.Value().coveredBy) {
            auto coverIndex = index(cover);
            if (!coverIndex) return coverIndex.Failure();
            layout.coveredBy[i].push_back(coverIndex.Value());
        }
    }
    const char* const keyFields[] = {"CardKey", "CardKey2", "CardKey3"};
    for (size_t k = 0; k < 3; ++k) {
        auto key = index(playScreen.config.GetString(kController, keyFields[k], ""));
        if (!key) return key.Failure();
        layout.keys[k] = key.Value();
    }
    if (std::optional<std::string> fault = LayoutFault(layout)) return Error{*fault};
    return layout;
}

Result<TableauLayout> LayoutFromSceneFile(const std::string& path) {
    auto scene = LoadSceneFile(path, nullptr);
    if (!scene) return scene.Failure();
    return LayoutFromScene(scene.Value());
}

}  // namespace tp
