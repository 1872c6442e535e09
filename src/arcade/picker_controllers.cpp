// The three cosmetic pickers' panels, their back buttons and their picture
// lists.
#include <string>

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "shell/scene_manager.h"
#include "shell/screen_visibility.h"
#include "shell/shell_sound.h"

namespace tp {
namespace {

// The art holds 32 card backs, 22 backgrounds and 16 decks.
constexpr int kCardBacks = 32;
// The count bounds the numbers in the default names, so the last background is "bg/21".
constexpr int kBackGrounds = 22;
constexpr int kDecks = 16;
// A deck's pictures are numbered 0 to 51 under the deck's name.
constexpr int kCardsPerDeck = 52;

// Numbers start at 0, so the prefix "bg/" with a count of 22 gives "bg/0" to "bg/21". A count of
// zero or less gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// A picker's back button returns to the settings screen, which remembers
// whether it was opened from a deal.
void BackToSettings() {
    // The click sounds before the manager is looked up, so it is heard even when there is no
    // settings screen to go back to.
    PlayClick();
    SceneManager* manager = SceneManager::instance;
    // Both pointers are tested because either can be null; the picker is then hidden already and
    // nothing takes its place.
    if (manager && manager->mainSettingController)
        manager->mainSettingController->ShowMainSetting(manager->mainSettingController->IsPlayGame);
}

// Takes the getter as a member pointer so that the three pickers share one null test. Without a
// manager the choice counts as 0, which PickSprite turns into the first entry.
int Chosen(int (SceneManager::*get)()) {
    return SceneManager::instance ? (SceneManager::instance->*get)() : 0;
}

}  // namespace

// The empty test must come first, because front() on an empty vector is undefined. The size is
// cast to int so that the comparison with the index stays signed.
std::string PickSprite(const std::vector<std::string>& list, int index) {
    if (list.empty()) return "";
    if (index < 0 || index >= static_cast<int>(list.size())) return list.front();
    return list[static_cast<size_t>(index)];
}

// ---- card backs -----------------------------------------------------------------

Result<std::unique_ptr<CardPackController>> CardPackController::Create(Platform& platform,
                                                                       Element& screen,
                                                                       const SceneConfig& config) {
    std::unique_ptr<CardPackController> picker(new CardPackController(platform, screen));
    // The list is filled before the picker is handed out, since CurrentCardBack reads it at each
    // call and keeps no copy of the chosen picture.
    picker->CardBack =
        config.GetStrings("CardPackController", "CardBack", Numbered("back/", kCardBacks));
    return picker;
}

void CardPackController::RegisterHandlers(HandlerRegistry& handlers) {
    // The handler captures the raw pointer, so the picker must outlive the last call made through
    // the registry.
    handlers.Register("CardPackController.OnBackClick",
                      [this](Element&, const auto&) { OnBackClick(); });
}

void CardPackController::ShowCardPack() {
    ShowScreen(*Alpha);
}
void CardPackController::HideCardPack() {
    HideScreen(*Alpha);
}

// The picker is hidden before the settings screen is asked to show, so the two are not up
// together.
void CardPackController::OnBackClick() {
    HideCardPack();
    BackToSettings();
}

// With the default names a stored 5 gives "back/5", while a stored 40 lies past the 32 entries and
// gives "back/0".
std::string CardPackController::CurrentCardBack() const {
    return PickSprite(CardBack, Chosen(&SceneManager::GetCardBack));
}

// ---- backgrounds ----------------------------------------------------------------

Result<std::unique_ptr<BackGroundController>> BackGroundController::Create(
    Platform& platform, Element& screen, const SceneConfig& config) {
    std::unique_ptr<BackGroundController> picker(new BackGroundController(platform, screen));
    picker->BG = config.GetStrings("BackGroundController", "BG", Numbered("bg/", kBackGrounds));
    return picker;
}

void BackGroundController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("BackGroundController.OnBackClick",
                      [this](Element&, const auto&) { OnBackClick(); });
}

void BackGroundController::ShowBackGround() {
    ShowScreen(*Alpha);
}
void BackGroundController::HideBackGround() {
    HideScreen(*Alpha);
}

void BackGroundController::OnBackClick() {
    HideBackGround();
    BackToSettings();
}

// The stored choice is read afresh at each call, so a new choice takes effect at the next call
// without any notice to this picker.
std::string BackGroundController::CurrentBackGround() const {
    return PickSprite(BG, Chosen(&SceneManager::GetBackGround));
}

// ---- card faces -----------------------------------------------------------------

Result<std::unique_ptr<CardFaceController>> CardFaceController::Create(Platform& platform,
                                                                       Element& screen,
                                                                       const SceneConfig& config) {
    std::unique_ptr<CardFaceController> picker(new CardFaceController(platform, screen));
    picker->Decks = config.GetStrings("CardFaceController", "Decks", Numbered("face/", kDecks));
    return picker;
}

void CardFaceController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("CardFaceController.OnBackClick",
                      [this](Element&, const auto&) { OnBackClick(); });
}

void CardFaceController::ShowCardFace() {
    ShowScreen(*Alpha);
}
void CardFaceController::HideCardFace() {
    HideScreen(*Alpha);
}

void CardFaceController::OnBackClick() {
    HideCardFace();
    BackToSettings();
}

// The deck is looked up once and its name then prefixes every face: with the default names a
// stored 3 gives "face/3/0" to "face/3/51", in that order. The position in the result is therefore
// the card's number.
std::vector<std::string> CardFaceController::GetCurrentCardFace() const {
    const std::string deck = PickSprite(Decks, Chosen(&SceneManager::GetCardFace));
    std::vector<std::string> faces;
    for (int value = 0; value < kCardsPerDeck; ++value)
        faces.push_back(deck + "/" + std::to_string(value));
    return faces;
}

}  // namespace tp
