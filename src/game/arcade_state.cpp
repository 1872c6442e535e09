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

bool Opaque(const Element* image) {
    return image && image->ActiveInHierarchy() && image->image && image->image->color.a > 0;
}

// The picture an image shows, "" when it shows none.
std::string Shown(const Element* image) {
    return Opaque(image) ? image->image->sprite : "";
}

json Level(const LevelController& level, const std::string& wonStar) {
    int stars = 0;
    for (const Element* star : level.StarList)
        if (Opaque(star) && star->image->sprite == wonStar) ++stars;
    std::string number;
    for (const Element* digit : level.LevelText)
        if (digit->active && !digit->image->sprite.empty())
            number += digit->image->sprite.substr(digit->image->sprite.size() - 1);
    return {{"index", level.Level},
            {"locked", level.IsLock},
            {"stars", stars},
            {"number", number},
            {"gift", Opaque(level.Gift)},
            {"giftPanel", level.GiftBlock->active},
            {"giftPictures",
             {{"back", Shown(level.GiftBack)},
              {"face", Shown(level.GiftFace)},
              {"bg", Shown(level.GiftBg)}}}};
}

json Map(MapController& map) {
    json levels = json::array();
    MapBoxController& page = map.ShownPage();
    const std::string wonStar = "ui/star_small/on";
    for (const LevelController& level : page.CurrentLevelList)
        levels.push_back(Level(level, wonStar));
    // Pages on display: those shown and on the screen's side of their slot.
    int pagesOnDisplay = 0;
    for (MapBoxController* box : {map.MapBox1.get(), map.MapBox2.get()})
        if (box->Page->active && std::abs(box->Page->LocalPosition().x) < map.SlidePos / 2)
            ++pagesOnDisplay;
    return {{"page", map._currentLevel},
            {"pagesOnDisplay", pagesOnDisplay},
            {"sliding", map.isBlockClick},
            {"levels", levels}};
}

json Setting(const MainSettingController& setting) {
    return {{"auto", setting.Auto->image->sprite == setting.Checked},
            {"handLeft", setting.HandLeft->image->sprite == setting.Checked},
            {"handRight", setting.HandRight->image->sprite == setting.Checked},
            {"soundOn", setting.SoundBtn->image->sprite == setting.SoundOn},
            {"winnableOnly", setting.WinnableOnly->image->sprite == setting.Checked},
            {"smartHints", setting.SmartHints->image->sprite == setting.Checked},
            {"quickCards", setting.QuickCards->image->sprite == setting.Checked},
            {"vibration", setting.Vibration->image->sprite == setting.Checked},
            {"previews",
             {{"face", setting.CardFaceImg->image->sprite},
              {"back", setting.CardPackImg->image->sprite},
              {"bg", setting.BackGroundImg->image->sprite}}}};
}

json Picker(CosmeticPicker& picker) {
    json locked = json::array();
    for (const PickerItem& item : picker.ItemControllers)
        if (item.item->image->sprite == picker.Lock) locked.push_back(item.IndexCard);
    int marked = -1;
    for (const PickerItem& item : picker.ItemControllers)
        if (item.BlockCard->active) marked = item.IndexCard;
    return {{"counter", picker.Counter()},
            {"selected", picker.PreIndex},
            {"marked", marked},
            {"items", picker.ItemControllers.size()},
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
    return {{"Home", Shape(home.Title->image->sprite == home.Title2)},
            {"PlayGame", Shape(game.playGameController().Left->active)},
            {"Map", Shape(map.MapBox1->gridLayout->grid->columns == 10)},
            {"Setting", Shape(game.mainSettingController().isLandscapeLayout)},
            {"CardPack", Shape(backs.ParentItem->grid->cellSize.x == 120)}};
}

}  // namespace

void FillArcadeState(Game& game, json& state) {
    const RewardController& reward = game.rewardController();
    state["screens"]["Reward"] = IsVisibleScreen(reward.Reward);
    state["map"] = Map(game.mapController());
    state["setting"] = Setting(game.mainSettingController());
    state["pickers"] = {{"CardPack", Picker(game.cardPackController())},
                        {"CardFace", Picker(game.cardFaceController())},
                        {"BackGround", Picker(game.backGroundController())}};
    state["reward"] = {{"picture", reward.shownPicture}, {"sprite", reward.shownSprite}};
    state["layouts"] = Layouts(game);
    const PlayGameController& play = game.playGameController();
    state["table"] = {{"background", play.BackGround->image->sprite},
                      {"cardBack", play.CardBack->image->sprite},
                      {"face", play.CardValue.empty() ? "" : play.CardValue.front()}};
}

}  // namespace tp
