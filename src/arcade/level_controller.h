// One level button of the map: its locked or open picture, its stars, the
// digits of its number, and on every fifth level the gift, or once won the
// panel of what it gave.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/ui/element.h"
#include "records/map_data.h"

namespace tp {

class SpriteCatalogue;

// The pictures every level button draws with (the "LevelController" values).
struct LevelPictures {
    std::string block = "ui/level/locked";
    std::string unBlock = "ui/level/open";
    // 0-2: a won star at positions 0-2; 3-5: a star not won at the same places.
    std::vector<std::string> starSprite = {"ui/star_small/on",  "ui/star_small/on",
                                           "ui/star_small/on",  "ui/star_small/off",
                                           "ui/star_small/off", "ui/star_small/off"};
    std::vector<std::string> number;  // digit d's picture at entry d
};

// The pictures of the rewards a won gift level gave, by reward code (see
// records/reward_data.h); "" for a code that names no picture.
using RewardPicture = std::function<std::string(int code)>;

class LevelController {
public:
    // Finds the button's parts under `button`; an Error names any that is missing.
    static Result<LevelController> Find(Element& button, const LevelPictures& pictures,
                                        const SpriteCatalogue* sprites);

    // Draws the button for `_mapData`, the record of level index `_mapLevel`;
    // `rewards` are the codes the level gave (nullptr: none recorded).
    void InitData(const MapData& _mapData, int _mapLevel, const std::vector<int>* rewards,
                  const RewardPicture& pictureOf);
    // The gift's and the gift panel's places for the page's shape.
    void changeOrient(bool isLandscape);

    bool isLock = true;
    int level = 0;  // the level index
    int starCount = 0;
    MapData mapData;

    Element* button = nullptr;  // the whole button, which takes the touch
    Element* main = nullptr;
    Element* stageText = nullptr;
    std::array<Element*, 3> starList{};
    std::vector<Element*> levelText;  // the digit images, left to right
    Element* gift = nullptr;
    Element* giftBlock = nullptr;
    Element* giftBack = nullptr;
    Element* giftFace = nullptr;
    Element* giftBg = nullptr;

private:
    void DrawGift(const std::vector<int>* rewards, const RewardPicture& pictureOf);
    void DrawNumber(int number);

    const LevelPictures* m_pictures = nullptr;
    const SpriteCatalogue* m_sprites = nullptr;
};

// Opaque or fully transparent, as white.
void SetOpaque(Element& image, bool opaque);

}  // namespace tp
