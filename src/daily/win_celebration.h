// The celebration that ends a won Arcade deal on the play screen: the tableau is
// cleared, the celebration cards under "EndAnim" run the figure of RectangleAnim,
// and when the sweep ends the next deal starts by itself. The screen keeps its
// orientation while the cards move and returns to the setting in force after.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "daily/daily_host.h"
#include "daily/rectangle_anim.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/ui/element.h"
#include "shell/side_screens.h"

namespace tp {

class PlayGameController;

class WinCelebration final : public WinCelebrationScreen {
public:
    // Collects the celebration cards under the play screen's "EndAnim" (their
    // number must be a non-zero multiple of 4) and finds its "Center".
    static Result<std::unique_ptr<WinCelebration>> Create(Platform& platform, Element& playScreen,
                                                          PlayGameController& play,
                                                          DailyHost& host);
    ~WinCelebration() override;
    WinCelebration(const WinCelebration&) = delete;
    WinCelebration& operator=(const WinCelebration&) = delete;

    // Clears the play screen and starts the deal-out phase; `next` deals the
    // next level at the end, when nothing else has dealt meanwhile.
    void RunWinCelebration(std::function<void()> next) override;
    void ShowWinAnim();
    // From ShowWinAnim until the completion step.
    bool IsRunning() const { return m_running; }

    RectangleAnim& rect() { return *m_rect; }
    const std::vector<AnimEnd>& anim() const { return m_cards; }

private:
    WinCelebration(Platform& platform, PlayGameController& play, DailyHost& host);
    std::unique_ptr<RectangleAnim> NewFigure();
    // Every card takes its face and lies on the waste pile.
    void LayCardsOnWaste();
    void Complete();

    Platform& m_platform;
    PlayGameController& m_play;
    DailyHost& m_host;
    Element* m_center = nullptr;
    std::vector<AnimEnd> m_cards;
    std::unique_ptr<RectangleAnim> m_rect;
    std::function<void()> m_next;
    bool m_running = false;
};

}  // namespace tp
