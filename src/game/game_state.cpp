// Reads the game's state for the driver. Nothing here changes the game.
#include "game/game_state.h"

#include <string>

#include "play/play_game_controller.h"
#include "shell/back_ground_controller.h"
#include "shell/card_face_controller.h"
#include "shell/card_pack_controller.h"
#include "shell/daily_controller.h"
#include "shell/home_controller.h"
#include "shell/loading_controller.h"
#include "shell/main_setting_controller.h"
#include "shell/map_controller.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/popup_controller.h"
#include "shell/scene_manager.h"

namespace tp {
namespace {

using json = nlohmann::json;

// Visible as the player sees it: shown, and opacity exactly 1 all the way up
// (the result popup lies inside the play screen and vanishes with it).
bool Visible(const Element* screen) {
    return screen && screen->ActiveInHierarchy() && screen->EffectiveAlpha() == 1.0f;
}

// A text as drawn: "" when the player can't see it.
std::string ShownText(const Element* element) {
    if (!element || !element->text || !element->ActiveInHierarchy()) return "";
    if (element->EffectiveAlpha() <= 0 || element->text->color.a <= 0) return "";
    return element->text->text;
}

json Screens(Game& game) {
    return {
        {"Loading", Visible(game.loadingController().Loading)},
        {"Home", Visible(game.homeController().Alpha)},
        {"PlayGame", Visible(game.playGameController().PlayGame)},
        {"Map", Visible(game.mapController().Alpha)},
        {"Setting", Visible(game.mainSettingController().Alpha)},
        {"CardPack", Visible(game.cardPackController().Alpha)},
        {"CardFace", Visible(game.cardFaceController().Alpha)},
        {"BackGround", Visible(game.backGroundController().Alpha)},
        {"Daily", Visible(game.dailyController().Alpha)},
        {"Trophy", false},  // the trophy screen comes with later work
        {"Popup", Visible(game.popupController().Alpha)},
        {"LosePopUp", Visible(game.playGameController().LosePopUp)},
        {"RatePopUp", Visible(game.popUpRateController().Alpha)},
        {"Reward", false},  // the reward screen comes with later work
    };
}

json Deal(const PlayGameController& play) {
    json tableau = json::array();
    const int count = play.TableauCount();
    for (int i = 0; i < count; ++i) {
        const CardController& card = *play.AllCardList[static_cast<size_t>(i)];
        json coveredBy = json::array();
        for (const CardController* over : card.CardRelated) coveredBy.push_back(play.IndexOf(over));
        tableau.push_back({{"value", card.RealIndex},
                           {"removed", card.IsRemoved()},
                           {"faceUp", !card.ShowsBack()},
                           {"free", card.CheckCardClick()},
                           {"coveredBy", coveredBy}});
    }
    json undo = json::array();
    for (const UndoData& action : play.NameAction)
        undo.push_back({{"type", action.TypeAction}, {"value", action.CardValueLeft}});
    return {
        {"stock", play.CardLeftValue()},
        {"waste", play.CardRightValue()},
        {"wasteRank", play.CardRight ? play.CardRight->CardIndex : 0},
        {"tableau", tableau},
        {"keys",
         {play.IndexOf(play.CardKey), play.IndexOf(play.CardKey2), play.IndexOf(play.CardKey3)}},
        {"moves", play.m_MoveCount},
        {"seconds", play.m_Time},
        {"isBlock", play.isBlock},
        {"isAnimDraw", play.isAnimDraw},
        {"isEndGame", play.isEndGame},
        {"isWin", play.isWin},
        {"isHinting", play.isHinting},
        {"isStartTime", play.isStartTime},
        {"undo", undo},
    };
}

json Texts(const PlayGameController& play) {
    return {
        {"MoveText", ShownText(play.MoveText)},   {"TimeText", ShownText(play.TimeText)},
        {"LevelText", ShownText(play.LevelText)}, {"Level", ShownText(play.Level)},
        {"Toast", ShownText(play.ToastText)},
    };
}

json Popup(const PopupController& popup) {
    const PopupView view = popup.Drawn();
    return {
        {"layout", view.layout},       {"stars", view.stars},   {"time", view.time},
        {"best", view.best},           {"record", view.record}, {"level", view.level},
        {"bestTimes", view.bestTimes},
    };
}

}  // namespace

void FillGameState(Game& game, json& state) {
    const SceneManager& manager = game.sceneManager();
    state["screens"] = Screens(game);
    state["mode"] = static_cast<int>(manager.m_GameMode);
    state["slot"] = manager.GameModeSave;
    state["currentLevel"] = manager.CurrentLevel;
    state["currentMap"] = manager.CurrentMap;
    state["orientMode"] = static_cast<int>(manager.OrientMode);
    state["flags"] = {
        {"IsS8_1", manager.IsS8_1}, {"IsS8_2", manager.IsS8_2}, {"IsS8_3", manager.IsS8_3}};
    state["deal"] = Deal(game.playGameController());
    state["texts"] = Texts(game.playGameController());
    state["popup"] = Popup(game.popupController());
}

}  // namespace tp
