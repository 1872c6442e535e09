// Showing a gift level's reward.
#include "arcade/reward_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "records/reward_data.h"
#include "shell/audio_controller.h"
#include "shell/popup_controller.h"

namespace tp {

// Lays a reward picture over the play screen and holds the level's result back until the player
// dismisses it. ShowReward keeps the result, opens the panel through OnShowReceive and fills in
// the items won. HideReward closes the panel and passes the kept result to the popup, while
// Dismiss only closes it. They share shownPicture, where -1 means that no picture is up. Create
// leaves the screen hidden and returns an error when a required element or one of the three
// pictures is lacking.
Result<std::unique_ptr<RewardController>> RewardController::Create(Element& screen,
                                                                   const SceneConfig& config,
                                                                   PopupController& popup,
                                                                   AudioController& audio,
                                                                   RewardPicture pictureOf) {
    std::unique_ptr<RewardController> reward(
        new RewardController(screen, popup, audio, std::move(pictureOf)));
    Lookup find(screen);
    reward->receiveReward = find.Get("ReceiveReward", Needs::Image);
    reward->itemElement = find.Optional("ReceiveReward/Item", Needs::Image);
    reward->items = find.Optional("ReceiveReward/Items");
    // The group of three is optional, but once it exists its three children are required.
    if (reward->items) {
        reward->itemFace = find.Get("ReceiveReward/Items/ItemFace", Needs::Image);
        reward->itemBackGround = find.Get("ReceiveReward/Items/ItemBackGround", Needs::Image);
        reward->itemBack = find.Get("ReceiveReward/Items/ItemBack", Needs::Image);
    }
    if (!find.Ok()) return find.Failure();
    reward->listReward = config.GetStrings("PlayGameController", "ListReward", reward->listReward);
    if (reward->listReward.size() < 3) return Error{"\"ListReward\" needs three pictures"};
    HideScreen(screen);
    return reward;
}

void RewardController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("PlayGameController.HideReward",
                      [this](Element&, const auto&) { HideReward(); });
}

void RewardController::ShowReward(const GrantedReward& reward, const std::vector<int>& codes,
                                  const LevelResult& result) {
    // Kept for HideReward, which runs later from a button and is given no result.
    levelResult = result;
    OnShowReceive(reward.picture);
    ShowItems(reward, codes);
}

// A single item fills the middle of the panel; a completed page shows its
// face, background and back side by side. An item the pickers have no picture
// for is left out rather than drawn as another.
void RewardController::ShowItems(const GrantedReward& reward, const std::vector<int>& codes) {
    // Without a pictureOf, which Create allows, each item has an empty picture name and its
    // element is hidden.
    const auto pictureOf = [this](int code) { return m_pictureOf ? m_pictureOf(code) : ""; };
    const auto show = [](Element* image, const std::string& sprite) {
        if (!image) return;
        // The element is switched off as well as on, so an item from an earlier reward does not
        // stay on display.
        image->active = !sprite.empty();
        if (!sprite.empty()) image->image->sprite = sprite;
    };
    std::string face, backGround, back;
    for (const int code : codes) {
        const std::optional<RewardItem> item = RewardItemOfCode(code);
        // A code that stands for no item is passed over.
        if (!item) continue;
        // Picks the string to fill by the item's kind, anything but a face or a background
        // counting as a back. If two codes have the same kind, the later one wins.
        std::string& slot = item->kind == RewardKind::CardFace     ? face
                            : item->kind == RewardKind::BackGround ? backGround
                                                                   : back;
        slot = pictureOf(code);
    }
    const bool wholePage = reward.picture == kPageReward;
    // A completed page is represented by its face. Otherwise the background comes before the back,
    // which is used when there is no background picture.
    shownSprite = wholePage ? face : (!backGround.empty() ? backGround : back);
    if (items) {
        items->active = wholePage;
        show(itemFace, face);
        show(itemBackGround, backGround);
        show(itemBack, back);
    }
    if (itemElement) {
        // An empty name hides the single item on a completed page, so it is not drawn along with
        // the three.
        show(itemElement, wholePage ? "" : shownSprite);
    }
}

void RewardController::OnShowReceive(int index) {
    // An index outside the list changes nothing: the screen and shownPicture stay as they were.
    if (index < 0 || index >= static_cast<int>(listReward.size())) return;
    shownPicture = index;
    receiveReward->image->sprite = listReward[static_cast<std::size_t>(index)];
    ShowScreen(*rewardElement);
}

void RewardController::HideReward() {
    Dismiss();
    // Dismiss leaves levelResult alone, so it still holds the won level's result here.
    m_popup.ShowLevelResult(levelResult);
    m_audio.PlayWinGame(true);
}

void RewardController::Dismiss() {
    // With no picture up there is nothing to hide, so callers need not check first.
    if (shownPicture < 0) return;
    HideScreen(*rewardElement);
    shownPicture = -1;
    shownSprite.clear();
}

}  // namespace tp
