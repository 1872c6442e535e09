// A won Arcade level from the play screen: recorded as one (level_win.h), then
// shown, the reward picture of a gift level first and the result popup after.
#pragma once

#include "arcade/reward_controller.h"
#include "platform/platform.h"
#include "records/player_progress.h"
#include "shell/shell_config.h"
#include "shell/side_screens.h"

namespace tp {

class PopupController;

class ArcadeWin final : public ArcadeWinScreen {
public:
    // The rewards are limited by `shellConfig`'s counters; a win without a
    // reward shows its result on `popup`.
    ArcadeWin(Platform& platform, PlayerProgress& progress, const ShellConfig& shellConfig,
              PopupController& popup, RewardController& reward)
        : m_platform(platform),
          m_progress(progress),
          m_shellConfig(shellConfig),
          m_popup(popup),
          m_reward(reward) {}

    void WinLevel(const LevelWinFacts& facts) override;

private:
    Platform& m_platform;
    PlayerProgress& m_progress;
    const ShellConfig& m_shellConfig;
    PopupController& m_popup;
    RewardController& m_reward;
};

}  // namespace tp
