// Reads the game's state for the driver. Nothing here changes the game.
#include "game/game_state.h"

#include <string>

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "arcade/win_celebration.h"
#include "daily/daily_controller.h"
#include "daily/trophy_controller.h"
#include "game/arcade_state.h"
#include "play/confirm_new_deal.h"
#include "play/play_game_controller.h"
#include "records/player_progress.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/loading_controller.h"
#include "shell/notice_controller.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/popup_controller.h"
#include "shell/scene_manager.h"
#include "shell/statistics_controller.h"
#include "solver/winnable_deal.h"

namespace tp {
// The result popup and the reward picture lie inside the play screen and
// vanish with it.
bool IsVisibleScreen(const Element* screen) {
    return screen && screen->ActiveInHierarchy() && screen->EffectiveAlpha() == 1.0f;
}

namespace {

using json = nlohmann::json;

bool Visible(const Element* screen) {
    return IsVisibleScreen(screen);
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
        {"Map", Visible(game.mapController().Map)},
        {"Setting", Visible(game.mainSettingController().MainSetting)},
        {"CardPack", Visible(game.cardPackController().Group)},
        {"CardFace", Visible(game.cardFaceController().Group)},
        {"BackGround", Visible(game.backGroundController().Group)},
        {"Daily", Visible(game.dailyController().Alpha)},
        {"Trophy", Visible(game.trophyController().group)},
        {"Popup", Visible(game.popupController().Alpha)},
        {"LosePopUp", Visible(game.playGameController().LosePopUp)},
        {"RatePopUp", Visible(game.popUpRateController().Alpha)},
        {"Reward", false},  // filled in with the Arcade screens
        {"Statistics", Visible(&game.statisticsController().Screen())},
        {"Notice", Visible(game.noticeController().Notice)},
        {"HowToPlay", Visible(game.howToPlayController().Screen)},
        {"ConfirmNewDeal", Visible(game.confirmNewDeal().Screen)},
    };
}

// Whether the deal on the table can still be won: null when the solver cannot
// tell within the budget winnable deals are dealt with.
json Winnable(const DealState& deal) {
    switch (DealVerdict(deal)) {
        case SolveResult::Outcome::Winnable:
            return true;
        case SolveResult::Outcome::NotWinnable:
            return false;
        case SolveResult::Outcome::Undecided:
            break;
    }
    return nullptr;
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
    for (const UndoData& action : play.Session().History())
        undo.push_back({{"type", action.TypeAction}, {"value", action.CardValueLeft}});
    return {
        {"stock", play.CardLeftValue()},
        {"waste", play.CardRightValue()},
        {"wasteRank", play.CardRight ? play.CardRight->CardIndex : 0},
        {"tableau", tableau},
        {"keys",
         {play.IndexOf(play.CardKey), play.IndexOf(play.CardKey2), play.IndexOf(play.CardKey3)}},
        {"moves", play.Session().Moves()},
        {"seconds", play.Session().Seconds()},
        {"isBlock", play.isBlock},
        {"isAnimDraw", play.isAnimDraw},
        {"isEndGame", play.Session().EndRecorded()},
        {"isWin", play.isWin},
        {"isHinting", play.isHinting},
        {"isStartTime", play.Session().ClockStarted()},
        {"undo", undo},
        {"winnable", Winnable(play.Deal())},
        {"hint", play.HintShown ? json(*play.HintShown) : json(nullptr)},
        {"run", CurrentRun(play.Deal())},
        {"longestRun", LongestRun(play.Deal())},
        {"number", play.Session().Number() > 0 ? json(play.Session().Number()) : json(nullptr)},
    };
}

json Texts(const PlayGameController& play) {
    return {
        {"MoveText", ShownText(play.MoveText)},         {"TimeText", ShownText(play.TimeText)},
        {"LevelText", ShownText(play.LevelText)},       {"Level", ShownText(play.Level)},
        {"Toast", ShownText(play.ToastText)},           {"DailyText", ShownText(play.DailyText)},
        {"StockCount", ShownText(play.StockCount)},     {"RunCount", ShownText(play.RunCount)},
        {"DealNumber", ShownText(play.DealNumberText)},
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

json ColorBytes(const Color& color) {
    // Channels lie in 0 to 1, where adding a half before truncating rounds to the nearest.
    const auto byte = [](float channel) {
        return static_cast<int>(channel * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool Shown(const Element* element) {
    return element && element->ActiveInHierarchy() && element->EffectiveAlpha() > 0;
}

json DailyState(const DailyController& daily) {
    json cells = json::array();
    for (const DayController& cell : daily.AllDay) {
        if (!cell.Shown()) continue;
        cells.push_back(
            {{"day", cell.day},
             {"dayOfYear", cell.currentDay},
             {"solved", cell.isComplete},
             {"future", cell.isBlock},
             {"selected", cell.selected},
             {"tick", cell.isComplete && cell.DayText[0]->image->sprite == cell.Complete},
             {"touchable", !cell.Block->image->takesTouches}});
    }
    return {
        {"month", daily.CurrentMonth},
        {"monthName", ShownText(daily.TextMonth)},
        {"selected", daily.CurrentDaily},
        {"today", daily.Today},
        {"cells", cells},
        {"thisMonth", ShownText(daily.ThisMonth)},
        {"allTime", ShownText(daily.AllTime)},
        {"solved", ShownText(daily.Solved)},
        {"play", ShownText(daily.ButtonPlayText)},
        {"playColor", ColorBytes(daily.ButtonPlay->image->color)},
        {"playEnabled", daily.ButtonPlay->button->enabled},
        {"currentDate", ShownText(daily.CurrentDate)},
        {"cupColor", ColorBytes(daily.Cup->image->color)},
        {"arrows",
         {{"left", ColorBytes(daily.Left->image->color)},
          {"right", ColorBytes(daily.Right->image->color)}}},
        {"warning", ShownText(daily.Warning)},
        {"cupLines",
         {ShownText(daily.BroneText), ShownText(daily.SilverText), ShownText(daily.GoldText)}},
        {"monthPopupMonth", ShownText(daily.Month)},
        {"monthPopupColor", ColorBytes(daily.CupPopUp->image->color)},
        {"info", ShownText(daily.Info)},
        {"cupPopup", Shown(daily.popUpCup)},
        {"monthPopup", Shown(daily.PopUpCupInfo)},
        {"cupWin", Shown(daily.CupWin) && daily.CupWin->image->color.a > 0},
        {"cupWinColor", ColorBytes(daily.CupWin->image->color)},
    };
}

json TrophyState(const TrophyController& trophy) {
    json tiles = json::array();
    for (const DailyMonth& tile : trophy.Months)
        tiles.push_back({{"month", tile.month},
                         {"enabled", tile.enabled},
                         {"name", ShownText(tile.currentMonth)},
                         {"cup", tile.enabled ? tile.cupType : 0},
                         {"cupColor", ColorBytes(tile.cup->image->color)}});
    return {{"tiles", tiles},
            {"month", ShownText(trophy.Month)},
            {"info", ShownText(trophy.Info)},
            {"cupColor", ColorBytes(trophy.Cup->image->color)}};
}

// Each mode's figures as stored; Classis also tells its wins apart by the
// winnable-deals option the deal was dealt with.
json Statistics(const StatisticsController& statistics) {
    json modes;
    constexpr std::pair<const char*, GameMode> kModes[] = {
        {"arcade", Arcade}, {"classis", Classis}, {"daily", Daily}};
    for (const auto& [name, mode] : kModes) {
        const ModeStatistics stats = statistics.Stored(mode);
        json figures = {
            {"played", stats.played},           {"won", stats.won},
            {"streak", stats.streak},           {"bestStreak", stats.bestStreak},
            {"bestSeconds", stats.bestSeconds}, {"averageSeconds", AverageSeconds(stats)},
            {"longestRun", stats.longestRun}};
        if (mode == Classis) {
            figures["wonWinnableOnly"] = stats.wonWinnableOnly;
            figures["wonAnyDeal"] = stats.wonAnyDeal;
        }
        modes[name] = figures;
    }
    return modes;
}

// The statistics screen as drawn: each mode's values by row, and the reset's confirmation.
json StatisticsScreen(const StatisticsController& statistics) {
    json values;
    constexpr std::pair<const char*, GameMode> kModes[] = {
        {"arcade", Arcade}, {"classis", Classis}, {"daily", Daily}};
    for (const auto& [name, mode] : kModes)
        for (const StatisticsRow& row : StatisticsRows({}, mode))
            values[name][row.name] = statistics.ShownValue(mode, row.name);
    return {{"confirm", statistics.IsConfirmShown()},
            {"landscape", statistics.IsLandscapeLayout()},
            {"values", values}};
}

}  // namespace

void FillGameState(Game& game, json& state) {
    const SceneManager& manager = game.sceneManager();
    const PlayerProgress& progress = game.progress();
    state["screens"] = Screens(game);
    state["mode"] = static_cast<int>(progress.Mode());
    state["slot"] = progress.Slot();
    state["currentLevel"] = progress.Level();
    state["currentMap"] = progress.Page();
    state["orientMode"] = static_cast<int>(manager.OrientMode());
    state["flags"] = {{"IsS8_1", manager.Shape().IsS8_1},
                      {"IsS8_2", manager.Shape().IsS8_2},
                      {"IsS8_3", manager.Shape().IsS8_3}};
    state["deal"] = Deal(game.playGameController());
    state["texts"] = Texts(game.playGameController());
    state["texts"]["Notice"] = ShownText(game.noticeController().Message);
    state["popup"] = Popup(game.popupController());
    state["popup"]["longestRun"] = ShownText(game.popupController().LongestRun);
    state["howToPlay"] = {{"step", game.howToPlayController().Step()}};
    state["daily"] = DailyState(game.dailyController());
    state["trophy"] = TrophyState(game.trophyController());
    state["celebration"] = game.winCelebration().IsRunning();
    state["stats"] = Statistics(game.statisticsController());
    state["statisticsScreen"] = StatisticsScreen(game.statisticsController());
    FillArcadeState(game, state);
}

}  // namespace tp
