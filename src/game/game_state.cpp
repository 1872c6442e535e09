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
    // Opacity is compared with exactly 1, so a screen partway through a fade, say at 0.99, counts
    // as not visible and turns true only once the fade has ended. A null screen gives false, and
    // the null test must stay first because the other two calls go through the pointer.
    return screen && screen->ActiveInHierarchy() && screen->EffectiveAlpha() == 1.0f;
}

namespace {

using json = nlohmann::json;

bool Visible(const Element* screen) {
    return IsVisibleScreen(screen);
}

// A text as drawn: "" when the player can't see it.
std::string ShownText(const Element* element) {
    // A null element, one without a text and one in an inactive branch all give "", so callers can
    // pass optional elements straight from the controllers.
    if (!element || !element->text || !element->ActiveInHierarchy()) return "";
    // The opacity of the element and the alpha of the text's own colour are tested apart, since
    // either can hide the text. Anything above 0 counts: a text at opacity 0.5 is reported in
    // full, while a screen at 0.5 is reported as not visible.
    if (element->EffectiveAlpha() <= 0 || element->text->color.a <= 0) return "";
    return element->text->text;
}

// Builds one object of name and boolean pairs. Being active is judged through the hierarchy, so
// LosePopUp, which lies inside the play screen, turns false when that screen is switched off,
// whatever its own flag says.
json Screens(Game& game) {
    return {
        {"Loading", Visible(game.loadingController().loading)},
        {"Home", Visible(game.homeController().alpha)},
        {"PlayGame", Visible(game.playGameController().Elements().playGame)},
        {"Map", Visible(game.mapController().map)},
        {"Setting", Visible(game.mainSettingController().mainSetting)},
        {"CardPack", Visible(game.cardPackController().group)},
        {"CardFace", Visible(game.cardFaceController().group)},
        {"BackGround", Visible(game.backGroundController().group)},
        {"Daily", Visible(game.dailyController().alpha)},
        {"Trophy", Visible(game.trophyController().group)},
        {"Popup", Visible(game.popupController().alpha)},
        {"LosePopUp", Visible(game.playGameController().Elements().losePopUp)},
        {"RatePopUp", Visible(game.popUpRateController().alpha)},
        {"Reward", false},  // filled in with the Arcade screens
        {"Statistics", Visible(&game.statisticsController().Screen())},
        {"Notice", Visible(game.noticeController().notice)},
        {"HowToPlay", Visible(game.howToPlayController().screen)},
        {"ConfirmNewDeal", Visible(game.confirmNewDeal().screenElement)},
    };
}

// Whether the deal on the table can still be won: null when the solver cannot
// tell within the budget winnable deals are dealt with.
json Winnable(const DealState& deal) {
    // Undecided leaves the switch and reaches the null below. There is no default case, which lets
    // a compiler warn when an outcome is added and not handled here.
    switch (DealVerdict(deal)) {
        case SolveResult::Outcome::Winnable:
            return true;
        case SolveResult::Outcome::NotWinnable:
            return false;
        case SolveResult::Outcome::Undecided:
            break;
    }
    // Null is a third answer beside true and false: a reader has to test for it before treating
    // the value as a boolean.
    return nullptr;
}

// Describes cards by numbers instead of pointers: IndexOf turns the covering cards and the three
// key cards into indices. The solver and both run counts work on play.Deal() at each call, so
// their cost is paid every time the state is filled.
json Deal(const PlayGameController& play) {
    // Made an array explicitly because a default json is null: with no cards the result is then []
    // and not null. The same holds for coveredBy and undo.
    json tableau = json::array();
    const int count = play.TableauCount();
    for (int i = 0; i < count; ++i) {
        // Only the first TableauCount() entries of allCardList are read, and each of them must be
        // a real card, as it is dereferenced untested.
        const CardController& card = *play.Elements().allCardList[static_cast<size_t>(i)];
        json coveredBy = json::array();
        for (const CardController* over : card.cardRelated) coveredBy.push_back(play.IndexOf(over));
        tableau.push_back({{"value", card.realIndex},
                           {"removed", card.IsRemoved()},
                           {"faceUp", !card.ShowsBack()},
                           {"free", card.CheckCardClick()},
                           {"coveredBy", coveredBy}});
    }
    json undo = json::array();
    // Actions keep the order in which History() yields them.
    for (const UndoData& action : play.Session().History())
        undo.push_back({{"type", action.typeAction}, {"value", action.cardValueLeft}});
    return {
        {"stock", play.CardLeftValue()},
        {"waste", play.CardRightValue()},
        {"wasteRank", play.Elements().cardRight ? play.Elements().cardRight->cardIndex : 0},
        {"tableau", tableau},
        {"keys",
         {play.IndexOf(play.Elements().cardKey), play.IndexOf(play.Elements().cardKey2),
          play.IndexOf(play.Elements().cardKey3)}},
        {"moves", play.Session().Moves()},
        {"seconds", play.Session().Seconds()},
        {"isBlock", play.IsBlock()},
        {"isAnimDraw", play.IsAnimDraw()},
        {"isEndGame", play.Session().EndRecorded()},
        {"isWin", play.IsWin()},
        {"isHinting", play.IsHinting()},
        {"isStartTime", play.Session().ClockStarted()},
        {"undo", undo},
        {"winnable", Winnable(play.Deal())},
        {"hint", play.HintShown() ? json(*play.HintShown()) : json(nullptr)},
        {"run", CurrentRun(play.Deal())},
        {"longestRun", LongestRun(play.Deal())},
        {"number", play.Session().Number() > 0 ? json(play.Session().Number()) : json(nullptr)},
    };
}

// All keys are present at all times; "" stands both for a hidden text and for one that is drawn
// but empty.
json Texts(const PlayGameController& play) {
    return {
        {"MoveText", ShownText(play.Elements().moveText)},
        {"TimeText", ShownText(play.Elements().timeText)},
        {"LevelText", ShownText(play.Elements().levelText)},
        {"Level", ShownText(play.Elements().levelElement)},
        {"Toast", ShownText(play.Elements().toastText)},
        {"DailyText", ShownText(play.Elements().dailyText)},
        {"StockCount", ShownText(play.Elements().stockCount)},
        {"RunCount", ShownText(play.Elements().runCount)},
        {"DealNumber", ShownText(play.Elements().dealNumberText)},
    };
}

json Popup(const PopupController& popup) {
    // Drawn() is called once, so the fields below all describe the same moment.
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
        // For example 0.5 gives 127.5, plus 0.5 is 128, where plain truncation would give 127. A
        // full channel gives 255.5 and truncates to 255, so it stays within a byte.
        return static_cast<int>(channel * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    // Four plain numbers make a JSON array, in the order red, green, blue, alpha.
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Looser than Visible: any opacity above 0 will do, so a popup that is still fading in counts as
// shown here. Null gives false.
bool Shown(const Element* element) {
    return element && element->ActiveInHierarchy() && element->EffectiveAlpha() > 0;
}

json DailyState(const DailyController& daily) {
    json cells = json::array();
    for (const DayController& cell : daily.allDay) {
        // Hidden cells are left out, so a position in the result is not a position in allDay;
        // identify a cell by its day.
        if (!cell.Shown()) continue;
        // "solved" is the stored flag, while "tick" also asks whether the picture now set is the
        // completed one. The flag is tested first, so dayText[0] and its image are needed only for
        // completed cells. "touchable" is the reverse of the block's image taking touches.
        cells.push_back(
            {{"day", cell.day},
             {"dayOfYear", cell.currentDay},
             {"solved", cell.isComplete},
             {"future", cell.isBlock},
             {"selected", cell.selected},
             {"tick", cell.isComplete && cell.dayText[0]->image->sprite == cell.complete},
             {"touchable", !cell.block->image->takesTouches}});
    }
    // Texts may be null and then read as "", but the elements whose colours are read must exist
    // and have an image. Colours are reported even while their element is hidden. For cupWin the
    // image's own alpha must be above 0 as well as the element's opacity.
    return {
        {"month", daily.currentMonth},
        {"monthName", ShownText(daily.textMonth)},
        {"selected", daily.currentDaily},
        {"today", daily.today},
        {"cells", cells},
        {"thisMonth", ShownText(daily.thisMonth)},
        {"allTime", ShownText(daily.allTime)},
        {"solved", ShownText(daily.solvedElement)},
        {"play", ShownText(daily.buttonPlayText)},
        {"playColor", ColorBytes(daily.buttonPlay->image->color)},
        {"playEnabled", daily.buttonPlay->button->enabled},
        {"currentDate", ShownText(daily.currentDate)},
        {"cupColor", ColorBytes(daily.cupElement->image->color)},
        {"arrows",
         {{"left", ColorBytes(daily.left->image->color)},
          {"right", ColorBytes(daily.right->image->color)}}},
        {"warning", ShownText(daily.warning)},
        {"cupLines",
         {ShownText(daily.broneText), ShownText(daily.silverText), ShownText(daily.goldText)}},
        {"monthPopupMonth", ShownText(daily.monthElement)},
        {"monthPopupColor", ColorBytes(daily.cupPopUp->image->color)},
        {"info", ShownText(daily.info)},
        {"cupPopup", Shown(daily.popUpCup)},
        {"monthPopup", Shown(daily.popUpCupInfo)},
        {"cupWin", Shown(daily.cupWin) && daily.cupWin->image->color.a > 0},
        {"cupWinColor", ColorBytes(daily.cupWin->image->color)},
    };
}

json TrophyState(const TrophyController& trophy) {
    json tiles = json::array();
    // A disabled tile stays in the list with cup 0, whatever its cupType holds, so the number of
    // tiles doesn't depend on which months are enabled.
    for (const DailyMonth& tile : trophy.months)
        tiles.push_back({{"month", tile.month},
                         {"enabled", tile.enabled},
                         {"name", ShownText(tile.currentMonth)},
                         {"cup", tile.enabled ? tile.cupType : 0},
                         {"cupColor", ColorBytes(tile.cup->image->color)}});
    return {{"tiles", tiles},
            {"month", ShownText(trophy.monthElement)},
            {"info", ShownText(trophy.info)},
            {"cupColor", ColorBytes(trophy.cup->image->color)}};
}

// Each mode's figures as stored; Classis also tells its wins apart by the
// winnable-deals option the deal was dealt with.
json Statistics(const StatisticsController& statistics) {
    // Starts as null and becomes an object at the first keyed assignment.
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
        // The other modes lack these two keys altogether, rather than holding zeros.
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
    // The row names serve both as keys and to look up the drawn value, so a row added to
    // StatisticsRows appears here without further change. A mode without rows would have no key at
    // all.
    for (const auto& [name, mode] : kModes)
        for (const StatisticsRow& row : StatisticsRows({}, mode))
            values[name][row.name] = statistics.ShownValue(mode, row.name);
    return {{"confirm", statistics.IsConfirmShown()},
            {"landscape", statistics.IsLandscapeLayout()},
            {"values", values}};
}

}  // namespace

// Expects `state` to be null or an object, as keyed access on other JSON kinds is an error. Fields
// of other names already in it are kept.
void FillGameState(Game& game, json& state) {
    const SceneManager& manager = game.sceneManager();
    const PlayerProgress& progress = game.progress();
    state["screens"] = Screens(game);
    // The enum goes out as its number, so reordering its values changes what readers of the state
    // see.
    state["mode"] = static_cast<int>(progress.Mode());
    state["slot"] = progress.Slot();
    state["currentLevel"] = progress.Level();
    state["currentMap"] = progress.Page();
    state["orientMode"] = static_cast<int>(manager.OrientMode());
    state["flags"] = {{"IsS8_1", manager.Shape().isS81},
                      {"IsS8_2", manager.Shape().isS82},
                      {"IsS8_3", manager.Shape().isS83}};
    state["deal"] = Deal(game.playGameController());
    state["texts"] = Texts(game.playGameController());
    // Must follow the assignment of "texts", which replaces the whole object and would drop this
    // key. The same goes for longestRun after "popup".
    state["texts"]["Notice"] = ShownText(game.noticeController().message);
    state["popup"] = Popup(game.popupController());
    state["popup"]["longestRun"] = ShownText(game.popupController().longestRun);
    state["howToPlay"] = {{"step", game.howToPlayController().Step()}};
    state["daily"] = DailyState(game.dailyController());
    state["trophy"] = TrophyState(game.trophyController());
    state["celebration"] = game.winCelebration().IsRunning();
    state["stats"] = Statistics(game.statisticsController());
    state["statisticsScreen"] = StatisticsScreen(game.statisticsController());
    // Runs last: assigning "screens" above replaces the whole object, so anything added to it
    // earlier, such as the real Reward value, would be lost.
    FillArcadeState(game, state);
}

}  // namespace tp
