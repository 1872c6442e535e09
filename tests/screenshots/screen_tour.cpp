// The route: each stop starts from a fresh start-up and plays its way to one
// screen. The ends of a deal are reached through deals saved in the store with
// one card left on the tableau, as a player would come back to them.
#include "screen_tour.h"

#include <algorithm>

namespace tp {
namespace {

// The tableau card left is the last peak (index 25 of the layout's 28), the
// 3 of spades (value 8); the other tableau cards are on the waste.
constexpr int kTableauSize = 28;
constexpr int kLastPeak = 25;
constexpr int kLastPeakValue = 8;

std::string CardList(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) text += std::to_string(value) + "-";
    return text;
}

// A resumable deal in `slot` (0 Arcade, 1 Classis, 2 Daily) of one minute and a half:
// `stock` in the stock, `top` on the waste over every other card.
std::vector<std::string> SavedDeal(int slot, int level, const std::vector<int>& stock, int top) {
    std::vector<int> waste;
    for (int value = 0; value < 52; ++value)
        if (value != kLastPeakValue && value != top &&
            std::find(stock.begin(), stock.end(), value) == stock.end())
            waste.push_back(value);
    std::string tableau;
    for (int i = 0, removed = 0; i < kTableauSize; ++i)
        tableau += i == kLastPeak
                       ? std::to_string(kLastPeakValue) + "-1;"
                       : std::to_string(waste[static_cast<std::size_t>(removed++)]) + "-0;";
    waste.push_back(top);
    const std::string s = std::to_string(slot);
    return {"pref set SAVE" + s + " int 1",
            "pref set MOVE" + s + " int 40",
            "pref set TIMEPLAY" + s + " int 93",
            "pref set CARDLEFT" + s + " string " + CardList(stock),
            "pref set CARDRIGHT" + s + " string " + CardList(waste),
            "pref set CARDALL" + s + " string " + tableau,
            "pref set MAPLEVEL" + s + " int " + std::to_string(level),
            "pref set UNDODATA" + s + " string 1-;"};
}

// The 2 of spades (value 4) on the waste: the last peak goes on it and wins.
std::vector<std::string> WinnableDeal(int slot, int level) {
    return SavedDeal(slot, level, {}, 4);
}

// A Classic deal three plays into a run: a 5 turned onto the waste, and the 6,
// 7 and 8 of the base row played on it in turn; the other cards lie on the
// tableau in order, then in the stock.
std::vector<std::string> DealInARun() {
    const std::vector<int> run = {16, 20, 24, 28};
    std::vector<int> rest;
    for (int value = 0; value < 52; ++value)
        if (std::find(run.begin(), run.end(), value) == run.end()) rest.push_back(value);
    std::string tableau;
    for (int i = 0; i < kTableauSize; ++i)
        tableau += i < 3 ? std::to_string(run[static_cast<std::size_t>(i) + 1]) + "-0;"
                         : std::to_string(rest[static_cast<std::size_t>(i) - 3]) + "-1;";
    const std::vector<int> stock(rest.begin() + kTableauSize - 3, rest.end());
    return {"pref set SAVE1 int 1",
            "pref set MOVE1 int 4",
            "pref set TIMEPLAY1 int 20",
            "pref set CARDLEFT1 string " + CardList(stock),
            "pref set CARDRIGHT1 string " + CardList(run),
            "pref set CARDALL1 string " + tableau,
            "pref set MAPLEVEL1 int -1",
            "pref set UNDODATA1 string 1-;0-0-20-;0-0-24-;0-0-28-;"};
}

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// A daily calendar of 2026 with these days of the year won.
std::string CalendarWith(int firstWon, int lastWon) {
    std::string text;
    for (int day = 1; day <= 365; ++day) {
        if (day > 1) text += "*";
        text += day >= firstWon && day <= lastWon ? "1-60-3" : "0-0-0";
    }
    return text;
}

// Page 1 won, and on page 2 levels 21 to 27 with one to three stars: level 25
// gave a card back, and level 28 is open.
std::string PlayerOnPageTwo() {
    std::string text = "*";
    for (int level = 1; level <= 20; ++level)
        text += "+1-" + std::to_string(level % 3 + 1) + "-7000";
    text += "*";
    for (int level = 21; level <= 40; ++level) {
        if (level <= 27)
            text += "+1-" + std::to_string(level % 3 + 1) + "-7000";
        else
            text += level == 28 ? "+1-0-0" : "+0-0-0";
    }
    for (int page = 3; page <= 5; ++page) {
        text += "*";
        for (int level = 0; level < 20; ++level) text += "+0-0-0";
    }
    return text;
}

}  // namespace

std::vector<TourStop> ScreenTour() {
    // A player who has closed how to play; the stops of how to play start fresh,
    // where it opens before the first deal.
    const std::vector<std::string> home = {"pref set HOW_TO_PLAY int 1", "wait 1.1"};
    const std::vector<std::string> howToPlay = {"wait 1.1",
                                                "tap @HomeController.OnButtonClassisClick"};
    const std::string next = "tap @HowToPlayController.OnNextClick";
    const std::vector<std::string> map =
        Then(home, {"tap @HomeController.OnButtonArcadeClick", "wait 1"});
    const std::vector<std::string> daily =
        Then(home, {"tap @HomeController.ButtonDailyClick", "wait 1"});
    const std::vector<std::string> settings =
        Then(home, {"tap @HomeController.ButtonSettingClick", "wait 1"});
    // With an ace on the waste and a 6 (value 20) the only card in the stock,
    // the draw leaves no card to play.
    const auto losing = SavedDeal(1, -1, {20}, 0);
    // The reward's Continue stands clear of its panel and of the table's texts.
    const std::vector<std::pair<std::string, std::string>> rewardApart = {
        {"PlayGame/Reward/Continue", "PlayGame/Reward/ReceiveReward"},
        {"PlayGame/Reward/Continue", "PlayGame/RectAllText"}};
    const std::vector<std::pair<std::string, std::string>> marchDays = {
        {"Calendar", CalendarWith(60, 68)}};
    return {
        {"loading", {"wait 0.5"}, "Loading"},
        {"home", home, "Home"},
        {"how_to_play_1", howToPlay, "HowToPlay"},
        {"how_to_play_2", Then(howToPlay, {next}), "HowToPlay"},
        {"how_to_play_3", Then(howToPlay, {next, next}), "HowToPlay"},
        {"how_to_play_4", Then(howToPlay, {next, next, next}), "HowToPlay"},
        {"how_to_play_5", Then(howToPlay, {next, next, next, next}), "HowToPlay"},
        {"play", Then(home, {"tap @HomeController.OnButtonClassisClick", "wait 2.5"}), "PlayGame"},
        // Two draws bring a card the hint can show; its marks lie on the card
        // and fly from it to the waste.
        {"hint",
         Then(home, {"tap @HomeController.OnButtonClassisClick", "wait 2.5",
                     "tap @PlayGameController.OnDrawClick", "wait 0.5",
                     "tap @PlayGameController.OnDrawClick", "wait 0.5",
                     "tap @PlayGameController.Hint", "wait 0.3"}),
         "PlayGame",
         {"PlayGame/Toast"},
         {"Hint1", "Hint2", "HintObject", "BlinkDraw"}},
        // A deal resumed three plays into a run: the counters under the piles.
        {"play_run",
         Then(Then(home, DealInARun()), {"tap @HomeController.OnButtonClassisClick", "wait 0.5"}),
         "PlayGame"},
        {"lose",
         Then(Then(home, losing), {"tap @HomeController.OnButtonClassisClick", "wait 0.5",
                                   "tap @PlayGameController.OnDrawClick", "wait 1.5"}),
         "LosePopUp",
         {"PlayGame/LosePopUp/Panel"}},
        {"result_classic",
         Then(Then(home, WinnableDeal(1, -1)),
              {"tap @HomeController.OnButtonClassisClick", "wait 0.5", "tap card 25", "wait 2"}),
         "Popup"},
        {"result_arcade",
         Then(Then(home, WinnableDeal(0, 0)),
              {"tap @HomeController.OnButtonArcadeClick", "wait 0.5", "tap card 25", "wait 2"}),
         "Popup"},
        // Every twentieth level asks for a rating before its result, once its
        // reward has been seen.
        {"rating",
         Then(Then(home, WinnableDeal(0, 19)),
              {"tap @HomeController.OnButtonArcadeClick", "wait 0.5", "tap card 25", "wait 2",
               "tap @PlayGameController.HideReward", "wait 0.5"}),
         "RatePopUp"},
        {"map", map, "Map"},
        {"map_page_two",
         map,
         "Map",
         {},
         {},
         {{"USER_DATA", PlayerOnPageTwo()},
          {"REWARD_DATA", "5-999;10-1000;15-1998;20-998-999-1000;25-2000;"}}},
        // The first win of a gift level shows its reward before the result.
        {"reward",
         Then(Then(home, WinnableDeal(0, 4)),
              {"tap @HomeController.OnButtonArcadeClick", "wait 0.5", "tap card 25", "wait 2"}),
         "Reward",
         {},
         {},
         {},
         {},
         false,
         rewardApart},
        // A background when the card backs are all open; all three kinds on the
        // last level of a page.
        {"reward_background",
         Then(Then(home, WinnableDeal(0, 9)),
              {"pref set CB_REWARD int 31", "tap @HomeController.OnButtonArcadeClick", "wait 0.5",
               "tap card 25", "wait 2"}),
         "Reward",
         {},
         {},
         {},
         {},
         false,
         rewardApart},
        {"reward_page",
         Then(Then(home, WinnableDeal(0, 19)),
              {"tap @HomeController.OnButtonArcadeClick", "wait 0.5", "tap card 25", "wait 2"}),
         "Reward",
         {},
         {},
         {},
         {},
         false,
         rewardApart},
        // New Deal on a deal the player has drawn in asks first.
        {"confirm_new_deal",
         Then(home, {"tap @HomeController.OnButtonClassisClick", "wait 2.5",
                     "tap @PlayGameController.OnDrawClick", "wait 0.5",
                     "tap @PlayGameController.NewGame", "wait 0.5"}),
         "ConfirmNewDeal"},
        // The portrait lock on a screen held sideways: the portrait game, whole.
        {"home_locked", home, "Home", {}, {}, {}, {}, true},
        {"map_locked", map, "Map", {}, {}, {}, {}, true},
        {"daily_locked", daily, "Daily", {}, {}, {}, {}, true},
        {"settings_locked", settings, "Setting", {}, {}, {}, {}, true},
        {"play_arcade", Then(map, {"tap @LevelController.OnThisLevelClick", "wait 2.5"}),
         "PlayGame"},
        {"daily", daily, "Daily"},
        {"play_daily", Then(daily, {"tap @DailyController.onButtonPlayClick", "wait 2.5"}),
         "PlayGame"},
        {"result_daily",
         Then(Then(home, WinnableDeal(2, -1)),
              {"pref set setDate int 74", "tap @HomeController.ButtonDailyClick", "wait 1",
               "tap @DailyController.onButtonPlayClick", "wait 0.5", "tap card 25", "wait 2"}),
         "Popup"},
        // Nine days of March won, the tenth won now: the bronze cup celebration.
        {"daily_cup_win",
         Then(Then(home, WinnableDeal(2, -1)),
              {"pref set setDate int 74", "tap @HomeController.ButtonDailyClick", "wait 1",
               "tap @DailyController.onButtonPlayClick", "wait 0.5", "tap card 25", "wait 2",
               "tap @PopupController.OnMenuClick", "wait 1"}),
         "Daily",
         {},
         {},
         marchDays},
        {"daily_solved", daily, "Daily", {}, {}, marchDays},
        {"daily_cup_popup",
         Then(daily, {"tap @DailyController.onButtonCupClick", "wait 0.5"}),
         "Daily",
         {},
         {},
         marchDays},
        // Twelve days won: the bronze cup reads as earned.
        {"daily_cup_popup_bronze",
         Then(daily, {"tap @DailyController.onButtonCupClick", "wait 0.5"}),
         "Daily",
         {},
         {},
         {{"Calendar", CalendarWith(60, 71)}}},
        {"daily_warning", Then(daily, {"tap @DailyController.OnChangeClick(false)", "wait 0.5"}),
         "Daily"},
        // Fourteen days of February won and none of March yet: February's result.
        {"daily_month_result", daily, "Daily", {}, {}, {{"Calendar", CalendarWith(32, 45)}}},
        {"trophy",
         Then(daily, {"tap @DailyController.onButtonTrophyClick", "wait 0.5"}),
         "Trophy",
         {},
         {},
         marchDays},
        // An Arcade win goes on to the celebration; 5.7 s in, the cards sweep,
        // in landscape over the level's label.
        {"celebration",
         Then(Then(home, WinnableDeal(0, 0)),
              {"tap @HomeController.OnButtonArcadeClick", "wait 0.5", "tap card 25", "wait 2",
               "tap @PopupController.OnButtonNextClick", "wait 5.7"}),
         "PlayGame",
         {},
         {},
         {},
         {"Canvas/PlayGame/Level"}},
        {"settings", settings, "Setting"},
        // Figures of every width a mode shows: three digits, a whole percent, the
        // longest times.
        {"statistics",
         Then(home, {"tap @HomeController.OnButtonStatisticsClick", "wait 0.5"}),
         "Statistics",
         {},
         {},
         {{"STATS_CLASSIS",
           "played=999;won=998;streak=997;bestStreak=998;bestSeconds=5999;totalSeconds=5987002;"
           "winnableOnly=500;anyDeal=498"},
          {"STATS_ARCADE",
           "played=3;won=3;streak=3;bestStreak=3;bestSeconds=61;totalSeconds=200"}}},
        {"statistics_reset",
         Then(settings, {"tap @MainSettingController.OnStatisticsClick", "wait 0.5",
                         "tap @StatisticsController.OnResetClick", "wait 0.5"}),
         "Statistics"},
        {"card_backs", Then(settings, {"tap @MainSettingController.OnCardPackClick", "wait 1"}),
         "CardPack"},
        {"card_faces", Then(settings, {"tap @MainSettingController.OnCardFaceClick", "wait 1"}),
         "CardFace"},
        {"backgrounds", Then(settings, {"tap @MainSettingController.OnBackGroundClick", "wait 1"}),
         "BackGround"},
    };
}

}  // namespace tp
