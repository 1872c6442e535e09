// Recording a won Arcade level, then showing what it recorded.
#include "arcade/arcade_win.h"

#include "arcade/level_win.h"
#include "shell/popup_controller.h"

namespace tp {

// Records the win first and only then picks a screen from the outcome: a granted reward opens the
// reward picture, which is also handed the level's result, and without one the result popup opens
// directly.
void ArcadeWin::WinLevel(const LevelWinFacts& facts) {
    Random& random = m_platform.random;
    const LevelWinOutcome outcome =
        RecordLevelWin(m_platform.prefs, m_progress, facts,
                       {m_shellConfig.maxBackGround, m_shellConfig.maxCardPack},
                       [&random] { return random.Range(0, 100); });
    if (outcome.reward.Any()) {
        m_reward.ShowReward(outcome.reward, outcome.rewardCodes, outcome.result);
    } else {
        m_popup.ShowLevelResult(outcome.result);
    }
}

}  // namespace tp
