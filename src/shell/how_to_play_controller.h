// The how-to-play screen: a few steps that show a new player the rules with the
// game's own cards, one at a time, each with Next and a close button. It opens
// by itself once, on a game never played, when the player first asks for a deal
// (over the screen asked from), and the deal goes ahead when it closes; the home
// screen's "?" and the settings bring it back.
// Closed — at any step, with the last step's button or the back key — it never
// opens by itself again.
#pragma once

#include <functional>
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

    // A deal is about to be dealt: on a game never played whose how to play was
    // never closed, the screen opens now and `deal` runs once it closes;
    // otherwise `deal` runs now. Decided at once, from the store as it stands.
    void BeforeFirstDeal(std::function<void()> deal);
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

    Element* screen = nullptr;

private:
    HowToPlayController(Platform& platform, AudioController& audio);
    void ShowStep(int index);

    Platform& m_platform;
    AudioController& m_audio;
    std::vector<Element*> m_steps;
    Element* m_dots = nullptr;
    Element* m_nextLabel = nullptr;
    int m_step = 0;  // index of the step on display
    // The deal the first opening holds back until the screen closes.
    std::function<void()> m_heldDeal;
};

}  // namespace tp
