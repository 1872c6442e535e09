// Every key the game reads, given a malformed value while the other keys hold a
// real player's store: the game starts, every screen opens, a deal of each mode
// is played, nothing crashes, the specified fallback applies, and no other key
// is lost or changed by it.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <climits>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "backends/headless/headless_host.h"
#include "daily/daily_controller.h"
#include "daily/trophy_controller.h"
#include "deal/deal_state.h"
#include "deal/shuffle.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "records/daily_calendar.h"
#include "records/how_to_play_record.h"
#include "records/play_options.h"
#include "records/reward_data.h"
#include "records/saved_deal.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "records/user_data.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"
#include "shell/sound_manager.h"
#include "shell/statistics_controller.h"

namespace tp {
namespace {

using Value = std::variant<int, std::string>;
using Store = std::map<std::string, Value>;

enum class Kind { Int, Text };

// Every key the game reads, with the kind it is written as.
std::vector<std::pair<std::string, Kind>> KeysTheGameReads() {
    std::vector<std::pair<std::string, Kind>> keys;
    for (int slot = 0; slot < 3; ++slot) {
        for (std::string_view name : {kSaveKey, kMoveKey, kTimePlayKey, kMapLevelKey})
            keys.emplace_back(SlotKey(name, slot), Kind::Int);
        for (std::string_view name : {kCardLeftKey, kCardRightKey, kCardAllKey, kUndoDataKey})
            keys.emplace_back(SlotKey(name, slot), Kind::Text);
    }
    for (std::string_view name :
         {kDataGameArcadeKey, kDataGameClassisKey, kDataGameDailyKey, kUserDataKey, kRewardDataKey,
          kCalendarKey, std::string_view("IS_OFF_MUSIC")})
        keys.emplace_back(std::string(name), Kind::Text);
    for (std::string_view name :
         {kOrientModeKey, kGameModeKey, kBestScoreKey, kLevelMaxKey, kCardBackKey, kCardFaceKey,
          kBackGroundKey, kCardBackRewardKey, kBackGroundRewardKey, kCardFaceRewardKey, kIsLeftKey,
          kHandModeKey, kRateDataKey, kLevelRatingKey, kCurrentYearKey, kFirstInstallKey,
          kSetDateKey})
        keys.emplace_back(std::string(name), Kind::Int);
    for (int place = 1; place <= 3; ++place) keys.emplace_back(TopScoreKey(place), Kind::Int);
    for (GameMode mode : {Arcade, Classis, Daily}) {
        keys.emplace_back(StatisticsKey(mode), Kind::Text);
        keys.emplace_back(DealMarkKey(mode), Kind::Int);
        keys.emplace_back(LongestRunKey(mode), Kind::Int);
    }
    for (std::string_view name :
         {kWinnableOnlyKey, kSmartHintsKey, kQuickCardsKey, kVibrationKey,
          std::string_view(kHowToPlayKey), std::string_view(kClassicDealNumberKey)})
        keys.emplace_back(std::string(name), Kind::Int);
    return keys;
}

Value Read(Preferences& prefs, const std::string& key, Kind kind) {
    if (kind == Kind::Int) return prefs.GetInt(key);
    return prefs.GetString(key);
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

// Every run of digits replaced by `number`.
std::string WithNumbers(const std::string& text, const std::string& number) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            out += text[i];
            continue;
        }
        out += number;
        while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
    }
    return out;
}

// The slot of a saved-deal key ("CARDLEFT1" is slot 1); -1 for other keys.
int SlotOf(const std::string& key) {
    for (std::string_view name : {kSaveKey, kMoveKey, kTimePlayKey, kMapLevelKey, kCardLeftKey,
                                  kCardRightKey, kCardAllKey, kUndoDataKey})
        for (int slot = 0; slot < 3; ++slot)
            if (key == SlotKey(name, slot)) return slot;
    return -1;
}

// The keys a new deal in the slot rewrites: its saved deal, its mode's statistics
// and longest run, and a Classic deal's number.
bool OfSlot(const std::string& key, int slot) {
    const GameMode mode = static_cast<GameMode>(slot);
    return SlotOf(key) == slot || key == StatisticsKey(mode) || key == DealMarkKey(mode) ||
           key == LongestRunKey(mode) || (mode == Classis && key == kClassicDealNumberKey);
}

struct Malformed {
    std::string what;
    Value value;
};

// The malformed values tried under a key, made from its good value.
std::vector<Malformed> MalformedValues(Kind kind, const Value& good) {
    if (kind == Kind::Int) {
        const int number = std::get<int>(good);
        return {
            {"text, the wrong kind", std::string("12")},
            {"empty text", std::string()},
            {"non-digits", std::string(std::to_string(number) + "x")},
            {"negative", -1},
            {"most negative", INT_MIN},
            {"huge", INT_MAX},
            {"large", 1'000'000'000},
        };
    }
    const std::string text = std::get<std::string>(good);
    std::string doubled = Replace(Replace(Replace(text, "-", "--"), "*", "**"), ";", ";;");
    return {
        {"an int, the wrong kind", 7},
        {"empty", std::string()},
        {"truncated", text.substr(0, text.size() / 2)},
        {"extra separators", "*-;+" + doubled + "-;*+"},
        {"negative numbers", WithNumbers(text, "-7")},
        {"huge numbers", WithNumbers(text, "99999999999999999999")},
        {"non-digits", WithNumbers(text, "x")},
        {"10 MB", std::string(10 * 1024 * 1024, '7')},
    };
}

struct Case {
    std::string key;
    Kind kind;
    Malformed malformed;
};

void Frames(HeadlessHost& host, double seconds) {
    host.Frames(static_cast<long long>(seconds * host.Fps()));
}

HeadlessOptions Options() {
    HeadlessOptions options;
    options.dataDirectory = TP_SOURCE_DIR "/data";
    options.noAds = true;
    options.fps = 10;  // the same game in fewer frames: the table is long
    return options;
}

bool EveryCardOnce(const DealState& deal) {
    std::array<int, kDeckSize> seen{};
    auto count = [&seen](int value) {
        if (value >= 0 && value < kDeckSize) ++seen[static_cast<std::size_t>(value)];
    };
    for (std::size_t i = 0; i < deal.tableau.size(); ++i)
        if (!deal.removed[i]) count(deal.tableau[i]);
    for (int value : deal.stock) count(value);
    for (int value : deal.waste) count(value);
    for (int times : seen)
        if (times != 1) return false;
    return true;
}

// Plays `moves` moves of the deal on screen: the first card that plays, else a draw.
void PlaySome(HeadlessHost& host, PlayGameController& play, int moves) {
    for (int i = 0; i < moves && !play.Session().EndRecorded(); ++i) {
        const std::vector<int> playable = PlayableCards(play.Deal());
        if (!playable.empty())
            play.OnCardClick(
                *play.Elements().allCardList[static_cast<std::size_t>(playable.front())]);
        else
            play.OnDrawClick();
        Frames(host, 0.5);
    }
}

// A player's store as the game writes it: a level won, best times, a solved
// day, a reward, a chosen card back, and a deal in progress in every mode.
const Store& GoodStore() {
    static const Store store = [] {
        HeadlessHost host(Options());
        auto made = Game::Create(host.GetPlatform());
        if (!made) return Store{};
        Game& game = *made.Value();
        Frames(host, 1.1);
        Preferences& prefs = host.Prefs();
        prefs.SetString(kUserDataKey,
                        Replace(InitialUserData(20, 5), "*+1-0-0+0-0-0", "*+1-3-8500+1-0-0"));
        prefs.SetInt(TopScoreKey(1), 95);
        prefs.SetInt(kBestScoreKey, 95);
        prefs.SetString(kRewardDataKey, "5-1000;");
        prefs.SetInt(kCardBackRewardKey, 1);
        prefs.SetInt(kCardBackKey, 1);
        prefs.SetInt(kLevelMaxKey, 1);
        prefs.SetInt(kSetDateKey, 74);
        Calendar calendar = ParseCalendar(prefs.GetString(kCalendarKey), 365);
        calendar[72] = ParseCalendar("1-245-2", 1)[0];
        prefs.SetString(kCalendarKey, FormatCalendar(calendar));
        for (GameMode mode : {Arcade, Classis, Daily}) {
            game.progress().EnterMode(mode);
            if (mode == Arcade) game.progress().SelectLevel(1);
            game.playGameController().ShowPlayGame(false, true);
            Frames(host, 2.5);
            PlaySome(host, game.playGameController(), 4);
            game.playGameController().OnButtonBackClick();
            Frames(host, 0.5);
        }
        Store good;
        for (const auto& [key, kind] : KeysTheGameReads()) {
            if (prefs.HasKey(key)) good[key] = Read(prefs, key, kind);
        }
        return good;
    }();
    return store;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const auto& [key, kind] : KeysTheGameReads()) {
        const auto good = GoodStore().find(key);
        const Value value = good != GoodStore().end() ? good->second
                            : kind == Kind::Int       ? Value(0)
                                                      : Value(std::string());
        for (Malformed& malformed : MalformedValues(kind, value))
            cases.push_back({key, kind, std::move(malformed)});
    }
    return cases;
}

// The fallbacks the game's records specify for the keys that have one.
void ExpectFallback(HeadlessHost& host, const Case& bad) {
    const std::string* text = std::get_if<std::string>(&bad.malformed.value);
    const int* number = std::get_if<int>(&bad.malformed.value);
    if (bad.key == kUserDataKey) {
        // Unreadable level records are replaced by a new player's.
        const bool readable = text && ParseUserData(*text).Ok();
        if (!readable) {
            EXPECT_EQ(host.Prefs().GetString(kUserDataKey), InitialUserData(20, 5));
        }
        EXPECT_TRUE(ParseUserData(host.Prefs().GetString(kUserDataKey)).Ok());
    }
    if (bad.key == "IS_OFF_MUSIC") {  // only "TRUE" turns the sound off
        EXPECT_EQ(host.GetAudio().MasterVolume(), text && *text == "TRUE" ? 0.0f : 1.0f);
    }
    if (bad.key == kOrientModeKey) {  // a number other than 0 locks portrait; text reads 0
        EXPECT_EQ(host.GetScreen().GetOrientationLock(),
                  number && *number != 0 ? OrientationLock::Portrait : OrientationLock::Auto);
    }
}

void StartOnAndPlay(const Case& bad) {
    HeadlessHost host(Options());
    Preferences& prefs = host.Prefs();
    for (const auto& [key, value] : GoodStore()) {
        if (const int* number = std::get_if<int>(&value))
            prefs.SetInt(key, *number);
        else
            prefs.SetString(key, std::get<std::string>(value));
    }
    if (const int* number = std::get_if<int>(&bad.malformed.value))
        prefs.SetInt(bad.key, *number);
    else
        prefs.SetString(bad.key, std::get<std::string>(bad.malformed.value));

    auto made = Game::Create(host.GetPlatform());
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    Game& game = *made.Value();
    Frames(host, 1.1);
    ExpectFallback(host, bad);
    HomeController& home = game.homeController();
    SceneManager& manager = game.sceneManager();
    const auto expectShown = [](const Element* screen, const char* name) {
        EXPECT_TRUE(IsScreenVisible(*screen)) << name << " did not open";
    };
    expectShown(home.alpha, "Home");

    // Every screen, without playing.
    home.OnButtonArcadeClick();  // resumes the Arcade deal or opens the map
    Frames(host, 0.6);
    EXPECT_TRUE(IsScreenVisible(*game.mapController().map) ||
                IsScreenVisible(*game.playGameController().Elements().playGame));
    manager.OnButtonBackNativeClick();
    Frames(host, 0.6);
    game.mapController().ShowMap();
    Frames(host, 0.6);
    expectShown(game.mapController().map, "Map");
    game.mapController().OnChangeMapClick(true);
    Frames(host, 0.6);
    manager.OnButtonBackNativeClick();
    Frames(host, 0.6);
    home.ButtonSettingClick();
    Frames(host, 0.3);
    expectShown(game.mainSettingController().mainSetting, "Setting");
    MainSettingController& setting = game.mainSettingController();
    setting.OnCardPackClick();
    expectShown(game.cardPackController().group, "CardPack");
    manager.OnButtonBackNativeClick();
    setting.OnCardFaceClick();
    expectShown(game.cardFaceController().group, "CardFace");
    manager.OnButtonBackNativeClick();
    setting.OnBackGroundClick();
    expectShown(game.backGroundController().group, "BackGround");
    manager.OnButtonBackNativeClick();
    setting.OnBackClick();
    Frames(host, 0.3);
    home.OnButtonStatisticsClick();
    Frames(host, 0.3);
    expectShown(&game.statisticsController().Screen(), "Statistics");
    game.statisticsController().OnBackClick();
    Frames(host, 0.3);
    home.ButtonDailyClick();
    Frames(host, 0.6);
    expectShown(game.dailyController().alpha, "Daily");
    game.dailyController().onButtonTrophyClick();
    Frames(host, 0.6);
    expectShown(game.trophyController().group, "Trophy");
    game.trophyController().onButtonDoneClick();
    game.dailyController().onButtonBackClick();
    Frames(host, 0.6);
    expectShown(home.alpha, "Home");

    // Nothing the game read made it change another key; a slot that can't be
    // resumed is dealt anew, which rewrites that slot's keys and counts the
    // deal it replaces as lost.
    const int badSlot = SlotOf(bad.key);
    for (const auto& [key, kind] : KeysTheGameReads()) {
        if (key == bad.key || (badSlot >= 0 && OfSlot(key, badSlot))) continue;
        const auto good = GoodStore().find(key);
        if (good == GoodStore().end()) continue;
        EXPECT_EQ(Read(prefs, key, kind), good->second) << key << " changed";
    }

    // A deal of every mode: entering Classis resumes or deals, Arcade through the
    // current level, Daily through the daily screen's play button.
    PlayGameController& play = game.playGameController();
    home.OnButtonClassisClick();
    Frames(host, 2.5);
    expectShown(play.Elements().playGame, "PlayGame");
    EXPECT_TRUE(EveryCardOnce(play.Deal()));
    PlaySome(host, play, 30);
    EXPECT_TRUE(EveryCardOnce(play.Deal()));
    play.OnButtonBackClick();
    Frames(host, 0.5);
    game.progress().EnterMode(Arcade);
    play.ShowPlayGame(false, true);
    Frames(host, 2.5);
    EXPECT_TRUE(EveryCardOnce(play.Deal()));
    PlaySome(host, play, 5);
    play.OnButtonBackClick();
    Frames(host, 0.5);
    home.ButtonDailyClick();
    Frames(host, 0.6);
    game.dailyController().onButtonPlayClick();
    Frames(host, 2.5);
    EXPECT_TRUE(EveryCardOnce(play.Deal()));
    PlaySome(host, play, 5);
    EXPECT_TRUE(EveryCardOnce(play.Deal()));
}

// One process for the whole table: the good store is made once.
TEST(BadStoredDataTest, EveryKeyReadTakesEveryMalformedValue) {
    ASSERT_FALSE(GoodStore().empty());
    const std::vector<Case> cases = AllCases();
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.key + ": " + bad.malformed.what);
        StartOnAndPlay(bad);
    }
    std::cout << cases.size() << " malformed values tried under " << KeysTheGameReads().size()
              << " keys\n";
}

}  // namespace
}  // namespace tp
