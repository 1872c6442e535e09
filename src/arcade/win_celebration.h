// The celebration that ends a won Arcade deal on the play screen, over the table
// the play screen has cleared: the celebration cards under "EndAnim" take the
// faces in force, leave the waste and run the figure of RectangleAnim, and when
// the sweep ends the play screen deals the next level. The screen keeps its
// orientation while the cards move and returns to the setting in force after.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "arcade/rectangle_anim.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "shell/side_screens.h"

namespace tp {

class AudioController;
class SceneManager;

class WinCelebration final : public WinCelebrationScreen {
public:
    // Collects the celebration cards under the play screen's "EndAnim" (their
    // number must be a non-zero multiple of 4) and finds its "Center". The
    // cards' sounds are `audio`'s; `manager` applies the orientation setting
    // again at the end.
    static Result<std::unique_ptr<WinCelebration>> Create(Platform& platform, Element& playScreen,
                                                          AudioController& audio,
                                                          SceneManager& manager);
    ~WinCelebration() override;
    WinCelebration(const WinCelebration&) = delete;
    WinCelebration& operator=(const WinCelebration&) = delete;

    // Starts the deal-out phase; `done` follows at the end, told whether the
    // celebration was still on the screen (no other deal has begun meanwhile).
    void RunWinCelebration(const CelebrationFacts& facts,
                           std::function<void(bool dealNext)> done) override;
    // From RunWinCelebration until the completion step.
    bool IsRunning() const { return m_running; }

    RectangleAnim& rect() { return *m_rect; }
    const std::vector<AnimEnd>& anim() const { return m_cards; }

private:
    WinCelebration(Platform& platform, AudioController& audio, SceneManager& manager)
        : m_platform(platform), m_audio(audio), m_manager(manager) {}
    std::unique_ptr<RectangleAnim> NewFigure();
    // Every card takes its face and lies on the waste pile.
    void LayCardsOnWaste(const CelebrationFacts& facts);
    void Complete();

    Platform& m_platform;
    AudioController& m_audio;
    SceneManager& m_manager;
    Element* m_endAnim = nullptr;
    Element* m_center = nullptr;
    std::vector<AnimEnd> m_cards;
    std::unique_ptr<RectangleAnim> m_rect;
    std::function<void(bool)> m_done;
    bool m_running = false;
};

}  // namespace tp
