// The reward picture that the first win of a gift level shows over the play
// screen before its result popup, with the pictures of the very items won (as
// the pickers show them), and brings up the result popup when the player
// dismisses it. The win has recorded the reward already (level_win.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arcade/level_controller.h"
#include "arcade/level_rewards.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/side_screens.h"

namespace tp {

class AudioController;
class PopupController;

class RewardController final : public RewardScreen {
public:
    // `pictureOf` gives the picture of an item won by its reward code; the
    // result comes up on `popup`, with the win's sound on `audio`.
    static Result<std::unique_ptr<RewardController>> Create(Element& screen,
                                                            const SceneConfig& config,
                                                            PopupController& popup,
                                                            AudioController& audio,
                                                            RewardPicture pictureOf = {});
    void RegisterHandlers(HandlerRegistry& handlers);

    // Shows `reward`, whose items have the reward codes `codes`; dismissing it
    // brings up `result`.
    void ShowReward(const GrantedReward& reward, const std::vector<int>& codes,
                    const LevelResult& result);
    void DismissReward() override { Dismiss(); }
    void OnShowReceive(int index);
    // Hides the picture and brings up the result popup, with the win's sound.
    void HideReward();
    // Hides the picture alone (a new deal, or the play screen shown again).
    void Dismiss();

    Element* rewardElement = nullptr;  // the screen's group
    Element* receiveReward = nullptr;
    std::vector<std::string> listReward = {"reward/face", "reward/background", "reward/back"};
    int shownPicture = -1;  // the entry of ListReward on display; -1 none
    // The picture of the item shown (of the card face when a page gives all
    // three kinds); "" when none is shown.
    std::string shownSprite;
    // The item won on the panel, or the three of a completed page (optional).
    Element* itemElement = nullptr;
    Element* items = nullptr;
    Element* itemFace = nullptr;
    Element* itemBackGround = nullptr;
    Element* itemBack = nullptr;
    LevelResult levelResult;  // the won level's result popup, shown after the picture

private:
    RewardController(Element& screen, PopupController& popup, AudioController& audio,
                     RewardPicture pictureOf)
        : rewardElement(&screen),
          m_popup(popup),
          m_audio(audio),
          m_pictureOf(std::move(pictureOf)) {}
    void ShowItems(const GrantedReward& reward, const std::vector<int>& codes);

    PopupController& m_popup;
    AudioController& m_audio;
    RewardPicture m_pictureOf;
};

}  // namespace tp
