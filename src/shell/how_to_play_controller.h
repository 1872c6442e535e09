// The how-to-play screen: a few steps that show a new player the rules with the
// game's own cards, one at a time, each with Next and a close button. It opens
// by itself once, over the home screen of a game never played, as the home
// screen comes up after the loading screen; the home screen's "?" and the
// settings bring it back.
// Closed — at any step, with the last step's button or the back key — it never
// opens by itself again.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class AudioController;

class HowToPlayController {
public:
    // The screen is "HowToPlay", an opacity group, holding "Panel/Steps" with
    // the steps "Step1", "Step2", ... in order, "Panel/Dots" (a text) and
    // "Panel/Next/Label" (the Next button's text).
    static Result<std::unique_ptr<HowToPlayController>> Create(Platform& platform, Element& screen,
                                                               const SceneConfig& config,
                                                               AudioController& audio);
    ~HowToPlayController();
    HowToPlayController(const HowToPlayController&) = delete;
    HowToPlayController& operator=(const HowToPlayController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // The home screen has come up after the loading screen: the first opening,
    // on a game never played. The store's mark is read now, so that a store set
    // up before (a test's) is honoured.
    void OnHomeShown();
    // Whether this run has looked for the first opening yet.
    bool Checked() const { return m_checked; }
    // From its first step.
    void Show();
    void OnNextClick();
    void OnCloseClick();
    // The back key closes the screen before it reaches the screens under it;
    // whether it did.
    bool TakeBackKey();
    bool IsShown() const;
    // The step on display, from 1; 0 while the screen is hidden.
    int Step() const;
    int StepCount() const { return static_cast<int>(m_steps.size()); }

    Element* Screen = nullptr;

private:
    HowToPlayController(Platform& platform, AudioController& audio);
    void ShowStep(int index);

    Platform& m_platform;
    AudioController& m_audio;
    std::vector<Element*> m_steps;
    Element* m_dots = nullptr;
    Element* m_nextLabel = nullptr;
    int m_step = 0;  // index of the step on display
    bool m_checked = false;
};

}  // namespace tp
