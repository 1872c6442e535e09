// The three pickers' kinds, their default pictures and what the card face and
// background pickers add to the family.
#include <algorithm>

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"

namespace tp {
namespace {

// The art holds 32 card backs, 22 backgrounds and 16 decks: one more than the
// counters can reach under their limits (30 and 20) in each of the first two.
constexpr int kCardBacks = 32;
constexpr int kBackGrounds = 22;
constexpr int kDecks = 16;
// Face builds one picture name for each value from 0 to 51.
constexpr int kCardsPerDeck = 52;

// Counts from 0: "bg/", 22 and "/thumb" give "bg/0/thumb" to "bg/21/thumb".
std::vector<std::string> Numbered(const std::string& prefix, int count,
                                  const std::string& suffix = "") {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

}  // namespace

Result<std::unique_ptr<CardPackController>> CardPackController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
    SceneManager& manager, UserData& records, MainSettingController& setting) {
    std::unique_ptr<CardPackController> picker(new CardPackController(
        platform, screen, audio, manager, records, setting,
        {Cosmetic::CardBack, "CardPackController", "CardBack", Numbered("back/", kCardBacks)}));
    // The steps that can fail are in Init, not in the constructor. On an error the unique_ptr
    // destroys the picker, whose destructor drops the size subscription.
    TP_TRY(picker->Init(config));
    return picker;
}

Result<std::unique_ptr<BackGroundController>> BackGroundController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
    SceneManager& manager, UserData& records, MainSettingController& setting) {
    std::unique_ptr<BackGroundController> picker(
        new BackGroundController(platform, screen, audio, manager, records, setting,
                                 {Cosmetic::BackGround, "BackGroundController", "BG",
                                  Numbered("bg/", kBackGrounds, "/thumb")}));
    TP_TRY(picker->Init(config));
    return picker;
}

// The table shows the full picture of the chosen thumbnail.
std::string BackGroundController::TablePicture(int index) const {
    // Picture has already replaced an index outside the list with entry 0, so a name is there to
    // work on.
    std::string picture = Picture(index);
    const std::string thumb = "/thumb";
    // "bg/3/thumb" becomes "bg/3". A configured name without the ending is returned as it is, and
    // one that is nothing but the ending is not cut down to an empty name.
    if (picture.size() > thumb.size() && picture.ends_with(thumb))
        picture.resize(picture.size() - thumb.size());
    return picture;
}

Result<std::unique_ptr<CardFaceController>> CardFaceController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
    SceneManager& manager, UserData& records, MainSettingController& setting) {
    // The field is called "CardBack" as in the card pack picker, but it is read under this
    // controller's name, so the two lists stay apart.
    std::unique_ptr<CardFaceController> picker(
        new CardFaceController(platform, screen, audio, manager, records, setting,
                               {Cosmetic::CardFace, "CardFaceController", "CardBack",
                                Numbered("face/", kDecks, "/thumb")}));
    picker->decks = config.GetStrings("CardFaceController", "Decks", Numbered("face/", kDecks));
    // Face clamps to the range 1 to the number of decks, and std::clamp needs that upper bound to
    // be no less than 1.
    if (picker->decks.empty()) return Error{"\"Decks\" lists no deck"};
    TP_TRY(picker->Init(config));
    return picker;
}

std::vector<std::string> CardFaceController::Face(int number) const {
    const int count = static_cast<int>(decks.size());
    // `number` counts from 1 and is forced into range: with 16 decks, 0 gives deck index 0 and 99
    // gives deck index 15.
    const int deck = std::clamp(number, 1, count) - 1;
    std::vector<std::string> faces;
    // A face's position in the result is its card value: deck "face/2" gives "face/2/0" to
    // "face/2/51".
    for (int value = 0; value < kCardsPerDeck; ++value)
        faces.push_back(decks[static_cast<std::size_t>(deck)] + "/" + std::to_string(value));
    return faces;
}

std::vector<std::string> CardFaceController::GetCurrentCardFace() const {
    const int stored = ChosenIndex();
    // Turns the stored index, which counts from 0, into Face's number, which counts from 1: 4
    // becomes 5, which Face reads as decks[4]. A value outside 0 to 14 asks for deck 16, and
    // Face's clamp turns that into the last deck when there are fewer.
    return Face(stored >= 0 && stored <= 14 ? stored + 1 : 16);
}

}  // namespace tp
