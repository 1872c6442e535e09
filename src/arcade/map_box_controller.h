// One page of the level map: its page number and its grid of level buttons,
// the first of which is the template of the others.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "arcade/level_controller.h"
#include "platform/result.h"
#include "platform/ui/element.h"
#include "records/map_data.h"

namespace tp {

class MapBoxController {
public:
    // `page` holds a "Level" text and a "Grid" whose first child is the first
    // level button; the grid is filled to `levelPerMap` buttons.
    static Result<std::unique_ptr<MapBoxController>> Create(Element& page, int levelPerMap,
                                                            const LevelPictures& pictures,
                                                            const SpriteCatalogue* sprites);

    // Fills the buttons with the records of page `level` (1-based); buttons
    // beyond the records keep what they showed. `rewards` maps level numbers to
    // the codes they gave.
    void InitData(int level, const std::vector<MapData>& mapData,
                  const std::map<int, std::vector<int>>& rewards, const RewardPicture& pictureOf);
    // The grid's margins, cells and spacing and the gifts' places for the shape.
    void changeOrient(bool isLandscape);
    // The cells and spacing that a screen shape asks for instead.
    void SetCells(Vec2 cell, Vec2 spacing);
    // Gives the grid as many columns as suit the page (a row of ten, five or
    // four buttons) and the size of its buttons, centred at the page's top.
    void FitGrid(bool isLandscape);

    Element* page = nullptr;
    Element* templateElement = nullptr;
    std::vector<LevelController> currentLevelList;
    Element* levelElement = nullptr;  // the page number
    int currentLevel = 0;
    Element* gridLayout = nullptr;

private:
    int m_levelPerMap = 20;
};

}  // namespace tp
