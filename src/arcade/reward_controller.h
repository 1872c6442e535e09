// The reward picture that the first win of a gift level shows over the play
// screen before its result popup: it raises the unlock counters, records what
// was won under "REWARD_DATA" for the map, and brings up the result popup when
// the player dismisses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arcade/arcade_shell.h"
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
    static Result<std::unique_ptr<RewardController>> Create(Platform& platform, Element& screen,
                                                            const SceneConfig& config,
                                                            ArcadeShell& shell);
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
    int m_Time = 0;         // the won deal's seconds, for its result popup

private:
    RewardController(Platform& platform, Element& screen, ArcadeShell& shell)
        : Reward(&screen), m_platform(platform), m_shell(shell) {}
    RewardCounters Counters();
    void Grant(const GrantedReward& reward);

    Platform& m_platform;
    ArcadeShell& m_shell;
};

}  // namespace tp
