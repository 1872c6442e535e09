// The solver reads the game's own play screen: its tableau must be the
// standard three peaks, and a broken definition must be refused, not guessed.
#include "play/layout/scene_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/scene_loader.h"

namespace tp {
namespace {

std::vector<std::vector<int>> Sorted(std::vector<std::vector<int>> lists) {
    for (auto& list : lists) std::sort(list.begin(), list.end());
    return lists;
}

TEST(SceneLayoutTest, ThePlayScreenHoldsTheStandardThreePeaks) {
    auto layout = LayoutFromSceneFile(TP_SOURCE_DIR "/data/scenes/play.json");
    ASSERT_TRUE(layout.Ok()) << layout.Failure().message;
    const TableauLayout standard = StandardLayout();
    EXPECT_EQ(Sorted(layout.Value().coveredBy), Sorted(standard.coveredBy));
    EXPECT_EQ(layout.Value().keys, standard.keys);
}

TEST(SceneLayoutTest, ABrokenLayoutIsRefusedWithItsReason) {
    const char* const broken[] = {
        // A covering card that is not on the tableau.
        R"({"name": "PlayGame", "children": [
              {"name": "A", "data": {"card": {"coveredBy": ["Nowhere"]}}},
              {"name": "L", "data": {"card": {"IsDrawLeft": true}}},
              {"name": "R", "data": {"card": {"IsDrawRight": true}}}],
            "config": {"PlayGameController": {"AllCardList": ["A", "L", "R"],
              "CardKey": "A", "CardKey2": "A", "CardKey3": "A"}}})",
        // No list of card views at all.
        R"({"name": "PlayGame"})",
    };
    for (const char* text : broken) {
        auto scene = ParseScene(text, "broken.json", nullptr);
        ASSERT_TRUE(scene.Ok()) << scene.Failure().message;
        auto layout = LayoutFromScene(scene.Value());
        EXPECT_FALSE(layout.Ok()) << text;
    }
}

}  // namespace
}  // namespace tp
