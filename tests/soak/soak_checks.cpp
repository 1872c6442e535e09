// The soak's checks, read from the game as it is; nothing here changes it.
#include "soak/soak_checks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "arcade/reward_controller.h"
#include "daily/daily_controller.h"
#include "daily/trophy_controller.h"
#include "deal/card_rank.h"
#include "game/game_state.h"
#include "play/play_game_controller.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/loading_controller.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/popup_controller.h"
#include "shell/statistics_controller.h"

namespace tp::soak {
namespace {

// Card values run from 0 to 51, and a sound deal holds each of them exactly once.
constexpr int kDeckSize = 52;

std::string Where(int value) {
    return "card value " + std::to_string(value);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives text such as Home+Map for the fault messages, and an empty string for no names.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : "+") + name;
    return text;
}

// Being active is not enough: the card must also have an image, and neither the inherited alpha
// nor the image's own may be zero. The image pointer is tested before its colour is read.
bool Drawn(const Element& element) {
    return element.ActiveInHierarchy() && element.EffectiveAlpha() > 0 && element.image &&
           element.image->color.a > 0;
}

}  // namespace

// The tableau is not looked at. Cards lying there with an empty stock, an empty waste and no
// removed mark still count as not dealt, and the checks below then pass without looking further.
bool NeverDealt(const DealState& deal) {
    return deal.stock.empty() && deal.waste.empty() &&
           std::none_of(deal.removed.begin(), deal.removed.end(), [](bool gone) { return gone; });
}

// Returns the first fault found, or nothing when the deal is sound. The steps build on each other:
// matching sizes, then no value out of range or repeated, then none missing, then the removed
// cards traced to the waste.
std::optional<std::string> DealFault(const DealState& deal) {
    if (NeverDealt(deal)) return std::nullopt;
    // Must come first, since the loops below use a tableau index to read the removed marks.
    if (deal.removed.size() != deal.tableau.size())
        return "the tableau has " + std::to_string(deal.tableau.size()) + " cards but " +
               std::to_string(deal.removed.size()) + " removed marks";
    std::array<int, kDeckSize> seen{};
    // The range is tested before the value is used as an index into seen. A value of 17 met in the
    // tableau and again in the waste gives "card value 17 twice (again in the waste)".
    const auto count = [&seen](int value, const char* place) -> std::optional<std::string> {
        if (value < 0 || value >= kDeckSize) return Where(value) + " in the " + place;
        if (++seen[static_cast<std::size_t>(value)] > 1)
            return Where(value) + " twice (again in the " + place + ")";
        return std::nullopt;
    };
    // Removed cards keep their tableau entry but now lie on the waste. Counting them here as well
    // would report each one as a duplicate.
    for (std::size_t i = 0; i < deal.tableau.size(); ++i)
        if (!deal.removed[i])
            if (auto fault = count(deal.tableau[i], "tableau")) return fault;
    for (int value : deal.stock)
        if (auto fault = count(value, "stock")) return fault;
    for (int value : deal.waste)
        if (auto fault = count(value, "waste")) return fault;
    // No value has been counted more than once by now, so a zero is the only fault left to find in
    // the counts.
    for (int value = 0; value < kDeckSize; ++value)
        if (seen[static_cast<std::size_t>(value)] == 0) return Where(value) + " is nowhere";
    // The counts alone miss a card that went to the wrong place: one marked removed whose value
    // sits in the stock is still seen exactly once. Any position in the waste will do, as later
    // cards cover it.
    for (std::size_t i = 0; i < deal.tableau.size(); ++i)
        if (deal.removed[i] &&
            std::find(deal.waste.begin(), deal.waste.end(), deal.tableau[i]) == deal.waste.end())
            return "removed tableau card " + std::to_string(i) + " (" + Where(deal.tableau[i]) +
                   ") is not on the waste";
    return std::nullopt;
}

// Compares what is drawn with the deal behind it. It passes without comparing before a deal, while
// cards are in flight, when the picture may differ from the state, and while the play screen is
// hidden.
std::optional<std::string> ViewFault(PlayGameController& play) {
    const DealState& deal = play.Deal();
    if (NeverDealt(deal) || play.CardsInFlight() || !IsVisibleScreen(play.Elements().playGame))
        return std::nullopt;
    for (int i = 0; i < play.TableauCount(); ++i) {
        const CardController& card = *play.Elements().allCardList[static_cast<std::size_t>(i)];
        const bool removed = deal.removed[static_cast<std::size_t>(i)];
        // The two must be opposites. Both true means a removed card is still drawn; both false
        // means a card in play has vanished.
        if (Drawn(card.cardBg) == removed)
            return "tableau card " + std::to_string(i) + " is " +
                   (removed ? "removed but drawn" : "in play but not drawn");
    }
    // The view holds a rank and not a card value, so a wrong suit of the right rank goes
    // unnoticed. The empty test must stay in front, as back() needs a card to read.
    if (!deal.waste.empty() && play.Elements().cardRight->cardIndex != RankOf(deal.waste.back()))
        return "the waste view shows rank " + std::to_string(play.Elements().cardRight->cardIndex) +
               " over " + Where(deal.waste.back());
    return std::nullopt;
}

std::vector<std::string> VisibleScreens(Game& game) {
    // ScreensFault matches these names as plain text. Renaming one here alone would make its rules
    // stop applying, or report it as missing beneath another screen.
    const std::pair<const char*, const Element*> screens[] = {
        {"Loading", game.loadingController().loading},
        {"Home", game.homeController().alpha},
        {"PlayGame", game.playGameController().Elements().playGame},
        {"Map", game.mapController().map},
        {"Setting", game.mainSettingController().mainSetting},
        {"CardPack", game.cardPackController().group},
        {"CardFace", game.cardFaceController().group},
        {"BackGround", game.backGroundController().group},
        {"Daily", game.dailyController().alpha},
        {"Trophy", game.trophyController().group},
        {"Popup", game.popupController().alpha},
        {"LosePopUp", game.playGameController().Elements().losePopUp},
        {"RatePopUp", game.popUpRateController().alpha},
        {"Reward", game.rewardController().rewardElement},
        {"Statistics", &game.statisticsController().Screen()},
        {"HowToPlay", game.howToPlayController().screen},
    };
    std::vector<std::string> visible;
    for (const auto& [name, root] : screens)
        if (IsVisibleScreen(root)) visible.emplace_back(name);
    return visible;
}

// The pages fill the screen, so one is up at a time. The daily screen lies over
// home and the trophy screen over the daily one; the statistics over home or
// settings, and how to play over those or the map (a first deal asked for waits
// for it there, as it does over home and the daily screen); the result popups
// and the reward picture lie inside the play screen; the loading screen covers
// what lies beneath it at start-up, where the back key still acts on that.
std::optional<std::string> ScreensFault(const std::vector<std::string>& visible) {
    // Only full pages belong here. Daily, Trophy and Statistics may share the display with the
    // page beneath them and would be reported wrongly in this list.
    const char* pages[] = {"Home",     "PlayGame", "Map",       "Setting",
                           "CardPack", "CardFace", "BackGround"};
    std::vector<std::string> pagesUp;
    for (const char* page : pages)
        if (Contains(visible, page)) pagesUp.emplace_back(page);
    // No page at all is accepted here; only two or more are a fault.
    if (pagesUp.size() > 1) return "pages up together: " + Joined(pagesUp);

    // The pairs chain: Trophy needs Daily, and Daily needs Home, so a trophy screen without home
    // is caught by the second link.
    const std::pair<const char*, const char*> over[] = {
        {"Daily", "Home"},         {"Trophy", "Daily"},    {"Popup", "PlayGame"},
        {"LosePopUp", "PlayGame"}, {"Reward", "PlayGame"}, {"RatePopUp", "PlayGame"},
    };
    for (const auto& [top, beneath] : over)
        if (Contains(visible, top) && !Contains(visible, beneath))
            return std::string(top) + " without " + beneath + " beneath it: " + Joined(visible);
    // Kept out of the table above because a pair there demands one particular screen beneath,
    // while here either of two will do.
    if (Contains(visible, "Statistics") && !Contains(visible, "Home") &&
        !Contains(visible, "Setting"))
        return "Statistics without Home or Setting beneath it: " + Joined(visible);
    if (Contains(visible, "HowToPlay") && !Contains(visible, "Home") &&
        !Contains(visible, "Setting") && !Contains(visible, "Map"))
        return "HowToPlay without Home, Setting or Map beneath it: " + Joined(visible);

    // Only the losing popup excludes the others. Popup, Reward and RatePopUp may be up with one
    // another without being reported.
    const std::pair<const char*, const char*> apart[] = {
        {"Popup", "LosePopUp"},
        {"Reward", "LosePopUp"},
        {"RatePopUp", "LosePopUp"},
    };
    for (const auto& [one, other] : apart)
        if (Contains(visible, one) && Contains(visible, other))
            return std::string(one) + " together with " + other + ": " + Joined(visible);
    return std::nullopt;
}

}  // namespace tp::soak
