// Building a page's buttons once and filling them from the level records.
#include "arcade/map_box_controller.h"

#include <algorithm>

#include "platform/scene/scene_lookup.h"
#include "records/user_data.h"

namespace tp {

// Create binds one map page to its title and its grid of level buttons, cloning the first button
// until the page is full and wrapping each grid child in a LevelController. InitData later writes
// records into those same buttons, matching them by position in the list. The layout calls share
// the grid's settings: FitGrid measures with the padding, cells and spacing that changeOrient and
// SetCells leave, so it belongs after them.
Result<std::unique_ptr<MapBoxController>> MapBoxController::Create(Element& page, int levelPerMap,
                                                                   const LevelPictures& pictures,
                                                                   const SpriteCatalogue* sprites) {
    auto box = std::make_unique<MapBoxController>();
    Lookup find(page);
    box->page = &page;
    box->levelElement = find.Get("Level", Needs::Text);
    box->gridLayout = find.Get("Grid");
    if (!find.Ok()) return find.Failure();
    // A page may carry the grid itself. gridLayout then equals the page, which FitGrid tests for.
    if (!box->gridLayout->grid) box->gridLayout = &page;
    if (!box->gridLayout->grid) return Error{"'" + page.Path() + "' has no grid"};
    box->templateElement = box->gridLayout->Child(0);
    if (!box->templateElement)
        return Error{"'" + box->gridLayout->Path() + "' holds no level button"};
    box->m_levelPerMap = levelPerMap;

    // Counting starts at 1 because the template is itself the first button: 20 per page means 19
    // copies.
    for (int i = 1; i < levelPerMap; ++i) {
        Element& copy = box->gridLayout->Instantiate(*box->templateElement);
        copy.name = "Level_" + std::to_string(i);
        copy.scale = {1, 1};
    }
    for (const auto& child : box->gridLayout->Children()) {
        Result<LevelController> level = LevelController::Find(*child, pictures, sprites);
        if (!level) return Error{child->Path() + ": " + level.Failure().message};
        box->currentLevelList.push_back(level.Take());
    }
    return box;
}

void MapBoxController::InitData(int level, const std::vector<MapData>& mapData,
                                const std::map<int, std::vector<int>>& rewards,
                                const RewardPicture& pictureOf) {
    levelElement->text->text = "Map " + std::to_string(level);
    const std::size_t count = std::min(currentLevelList.size(), mapData.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The index is zero-based across pages while the reward keys are one-based: the first
        // button of page 1 has index 0 and looks up key 1.
        currentLevel = static_cast<int>(i) + kLevelsPerPage * (level - 1);
        const auto found = rewards.find(currentLevel + 1);
        currentLevelList[i].InitData(mapData[i], currentLevel,
                                     found == rewards.end() ? nullptr : &found->second, pictureOf);
    }
}

void MapBoxController::changeOrient(bool isLandscape) {
    GridLayout& grid = *gridLayout->grid;
    grid.padding.left = isLandscape ? 0 : 10;
    grid.padding.top = isLandscape ? 0 : 60;
    SetCells(isLandscape ? Vec2{110, 180} : Vec2{138, 199},
             isLandscape ? Vec2{10, 40} : Vec2{30, 10});
    for (LevelController& level : currentLevelList) level.changeOrient(isLandscape);
}

void MapBoxController::SetCells(Vec2 cell, Vec2 spacing) {
    gridLayout->grid->cellSize = cell;
    gridLayout->grid->spacing = spacing;
}

void MapBoxController::FitGrid(bool isLandscape) {
    GridLayout& grid = *gridLayout->grid;
    const float room = page->Size().x;
    const auto width = [&grid](int columns) {
        return grid.padding.left + grid.padding.right + columns * grid.cellSize.x +
               (columns - 1) * grid.spacing.x;
    };
    // Ten landscape cells of 110 with gaps of 10 need 1190 plus padding; in a narrower page the
    // row drops to five, then four, which is kept even if too wide.
    int columns = isLandscape ? 10 : 5;
    while (columns > 4 && width(columns) > room) columns = columns == 10 ? 5 : 4;
    // Rounds up so a partly filled row counts: 20 buttons in 10, 5 or 4 columns give 2, 4 or 5
    // rows.
    const int rows = (m_levelPerMap + columns - 1) / columns;
    grid.columns = columns;
    if (gridLayout == page) return;
    gridLayout->SetSize({width(columns), grid.padding.top + grid.padding.bottom +
                                             rows * grid.cellSize.y + (rows - 1) * grid.spacing.y});
}

}  // namespace tp
