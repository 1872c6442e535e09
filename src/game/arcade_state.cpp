// Reads the Arcade screens for the driver. Nothing here changes the game.
#include "game/arcade_state.h"

#include <cmath>

#include "game/game_state.h"

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "arcade/reward_controller.h"
#include "play/play_game_controller.h"
#include "shell/home_controller.h"

namespace tp {
namespace {

using json = nlohmann::json;

// The order of the tests matters: the element and its image component are each checked before they
// are read. Any alpha above zero counts, so a half-faded picture is still reported as shown.
bool Opaque(const Element* image) {
    return image && image->ActiveInHierarchy() && image->image && image->image->color.a > 0;
}

// The picture an image shows, "" when it shows none.
std::string Shown(const Element* image) {
    // Opaque has ruled out a null element and a missing image component before the sprite is read.
    // A hidden image gives "" even while it still holds a sprite.
    return Opaque(image) ? image->image->sprite : "";
}

json Level(const LevelController& level, const std::string& wonStar) {
    int stars = 0;
    // A star counts only when it is drawn and wears the won picture: three drawn stars, two of
    // them with wonStar, give 2.
    for (const Element* star : level.starList)
        if (Opaque(star) && star->image->sprite == wonStar) ++stars;
    std::string number;
    // Each digit adds the last character of its sprite's name, so names ending in 1 and 2 give
    // "12". The empty test must come first: on an empty name size() - 1 wraps round and substr
    // throws.
    for (const Element* digit : level.levelText)
        if (digit->active && !digit->image->sprite.empty())
            number += digit->image->sprite.substr(digit->image->sprite.size() - 1);
    // giftPanel is the block's own active flag, whereas gift also needs its image to be visible.
    return {{"index", level.level},
            {"locked", level.isLock},
            {"stars", stars},
            {"number", number},
            {"gift", Opaque(level.gift)},
            {"giftPanel", level.giftBlock->active},
            {"giftPictures",
             {{"back", Shown(level.giftBack)},
              {"face", Shown(level.giftFace)},
              {"bg", Shown(level.giftBg)}}}};
}

json Map(MapController& map) {
    json levels = json::array();
    MapBoxController& page = map.ShownPage();
    const std::string wonStar = "ui/star_small/on";
    for (const LevelController& level : page.currentLevelList)
        levels.push_back(Level(level, wonStar));
    // Pages on display: those shown and on the screen's side of their slot.
    int pagesOnDisplay = 0;
    // A page at rest at x 0 counts and one parked a full slidePos away does not. With a slidePos
    // of 1000, x = -499 counts and x = 500 does not, so the total can be 0, 1 or 2 while pages
    // move.
    for (MapBoxController* box : {map.mapBox1.get(), map.mapBox2.get()})
        if (box->page->active && std::abs(box->page->LocalPosition().x) < map.slidePos / 2)
            ++pagesOnDisplay;
    // sliding is the map's isBlockClick flag, not something worked out from the positions above.
    return {{"page", map.currentLevel},
            {"pagesOnDisplay", pagesOnDisplay},
            {"sliding", map.isBlockClick},
            {"levels", levels}};
}

json Setting(const MainSettingController& setting) {
    // Each control is read from the picture it wears, and any picture other than the one compared
    // with reads as false. The two hands are tested separately, so the state can show both or
    // neither checked.
    return {{"auto", setting.autoElement->image->sprite == setting.checked},
            {"handLeft", setting.handLeft->image->sprite == setting.checked},
            {"handRight", setting.handRight->image->sprite == setting.checked},
            {"soundOn", setting.soundBtn->image->sprite == setting.soundOn},
            {"winnableOnly", setting.winnableOnly->image->sprite == setting.checked},
            {"smartHints", setting.smartHints->image->sprite == setting.checked},
            {"quickCards", setting.quickCards->image->sprite == setting.checked},
            {"vibration", setting.vibration->image->sprite == setting.checked},
            {"previews",
             {{"face", setting.cardFaceImg->image->sprite},
              {"back", setting.cardPackImg->image->sprite},
              {"bg", setting.backGroundImg->image->sprite}}}};
}

json Picker(CosmeticPicker& picker) {
    json locked = json::array();
    // Lists the items' indexCard values, not their positions in the list.
    for (const PickerItem& item : picker.itemControllers)
        if (item.item->image->sprite == picker.lock) locked.push_back(item.indexCard);
    // Stays -1 when no item is marked. If several are, the last wins: marks on 2 and then 5 give
    // 5.
    int marked = -1;
    for (const PickerItem& item : picker.itemControllers)
        if (item.blockCard->active) marked = item.indexCard;
    // selected comes from the picker's own index and marked from the drawn marks, so a
    // disagreement between them is visible to the reader.
    return {{"counter", picker.Counter()},
            {"selected", picker.preIndex},
            {"marked", marked},
            {"items", picker.itemControllers.size()},
            {"locked", locked}};
}

std::string Shape(bool landscape) {
    return landscape ? "landscape" : "portrait";
}

// Each screen's layout, read from what its layout moves.
json Layouts(Game& game) {
    const MapController& map = game.mapController();
    const CosmeticPicker& backs = game.cardPackController();
    const HomeController& home = game.homeController();
    // The tests are exact: a map grid of other than 10 columns, or a card-back cell not 120 wide,
    // reads as portrait. A change to those landscape values must be repeated here.
    return {{"Home", Shape(home.title->image->sprite == home.title2)},
            {"PlayGame", Shape(game.playGameController().Elements().left->active)},
            {"Map", Shape(map.mapBox1->gridLayout->grid->columns == 10)},
            {"Setting", Shape(game.mainSettingController().isLandscapeLayout)},
            {"CardPack", Shape(backs.parentItem->grid->cellSize.x == 120)}};
}

}  // namespace

void FillArcadeState(Game& game, json& state) {
    const RewardController& reward = game.rewardController();
    // Adds one entry to screens and keeps those already there; the keys assigned below are
    // replaced whole.
    state["screens"]["Reward"] = IsVisibleScreen(reward.rewardElement);
    state["map"] = Map(game.mapController());
    state["setting"] = Setting(game.mainSettingController());
    state["pickers"] = {{"CardPack", Picker(game.cardPackController())},
                        {"CardFace", Picker(game.cardFaceController())},
                        {"BackGround", Picker(game.backGroundController())}};
    state["reward"] = {{"picture", reward.shownPicture}, {"sprite", reward.shownSprite}};
    state["layouts"] = Layouts(game);
    const PlayGameController& play = game.playGameController();
    // face is the first card value, or "" when there are none, since front() on an empty list is
    // undefined.
    state["table"] = {{"background", play.Elements().backGround->image->sprite},
                      {"cardBack", play.Elements().cardBack->image->sprite},
                      {"face", play.CardValue().empty() ? "" : play.CardValue().front()}};
}

}  // namespace tp
