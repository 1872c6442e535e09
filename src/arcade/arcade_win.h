// A won Arcade level from the play screen: recorded as one (level_win.h), then
// shown, the reward picture of a gift level first and the result popup after.
#pragma once

#include "arcade/arcade_shell.h"
#include "arcade/reward_controller.h"
#include "platform/platform.h"
#include "records/player_progress.h"
#include "shell/side_screens.h"

namespace tp {

class ArcadeWin final : public ArcadeWinScreen {
public:
    ArcadeWin(Platform& platform, PlayerProgress& progress, ArcadeShell& shell,
              RewardController& reward)
        : m_platform(platform), m_progress(progress), m_shell(shell), m_reward(reward) {}

    void WinLevel(const LevelWinFacts& facts) override;

private:
    Platform& m_platform;
    PlayerProgress& m_progress;
    ArcadeShell& m_shell;
    RewardController& m_reward;
};

}  // namespace tp
