// The reward picture that the first win of a gift level shows over the play
// screen before its result popup, with the pictures of the very items won (as
// the pickers show them): it raises the unlock counters, records what was won
// under "REWARD_DATA" for the map, and brings up the result popup when the
// player dismisses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arcade/arcade_shell.h"
#include "arcade/level_controller.h"
#include "arcade/level_rewards.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/side_screens.h"

namespace tp {

class RewardController final : public RewardScreen {
public:
    // `pictureOf` gives the picture of an item won by its reward code.
    static Result<std::unique_ptr<RewardController>> Create(Platform& platform, Element& screen,
                                                            const SceneConfig& config,
                                                            ArcadeShell& shell,
                                                            RewardPicture pictureOf = {});
    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowReward(const MapData& record, int seconds) override;
    void DismissReward() override { Dismiss(); }
    // Grants the reward of the won gift level whose record (before the win is
    // recorded) is `curMap`, and shows its picture.
    void UnlockReward(const MapData& curMap);
    // A background or a card back.
    void CheckOtherReward();
    void OnShowReceive(int index);
    // Hides the picture and brings up the result popup, with the win's sound.
    void HideReward();
    // Hides the picture alone (a new deal, or the play screen shown again).
    void Dismiss();

    Element* Reward = nullptr;  // the screen's group
    Element* ReceiveReward = nullptr;
    std::vector<std::string> ListReward = {"reward/face", "reward/background", "reward/back"};
    int shownPicture = -1;  // the entry of ListReward on display; -1 none
    // The picture of the item shown (of the card face when a page gives all
    // three kinds); "" when none is shown.
    std::string shownSprite;
    // The item won on the panel, or the three of a completed page (optional).
    Element* Item = nullptr;
    Element* Items = nullptr;
    Element* ItemFace = nullptr;
    Element* ItemBackGround = nullptr;
    Element* ItemBack = nullptr;
    int m_Time = 0;  // the won deal's seconds, for its result popup

private:
    RewardController(Platform& platform, Element& screen, ArcadeShell& shell,
                     RewardPicture pictureOf)
        : Reward(&screen),
          m_platform(platform),
          m_shell(shell),
          m_pictureOf(std::move(pictureOf)) {}
    RewardCounters Counters();
    void Grant(const GrantedReward& reward);
    void ShowItems(const GrantedReward& reward, const std::vector<int>& codes);

    Platform& m_platform;
    ArcadeShell& m_shell;
    RewardPicture m_pictureOf;
};

}  // namespace tp
