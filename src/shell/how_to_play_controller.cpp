// The steps of how to play, the first opening before a deal and the closing mark.
#include "shell/how_to_play_controller.h"

#include <string>
#include <utility>

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "records/how_to_play_record.h"
#include "shell/audio_controller.h"

namespace tp {
namespace {

// Leads the player through the steps one at a time and can hold a deal back until the screen
// closes. BeforeFirstDeal either runs the deal at once or stores it in m_heldDeal and opens the
// first step; Show opens the same steps with no deal to store. Next on the last step and the back
// key both end in OnCloseClick, the one place that records the closing and releases the held deal.
constexpr const char* kController = "HowToPlayController";
constexpr const char* kNextText = "Next";
constexpr const char* kLastText = "Got it";

// "● ○ ○ ○ ○": where the player is among the steps.
std::string StepDots(int index, int count) {
    // Two spaces go between dots and none at the ends: index 1 of 3 gives "○  ●  ○".
    std::string dots;
    for (int i = 0; i < count; ++i) {
        if (i > 0) dots += "  ";
        dots += i == index ? "\u25CF" : "\u25CB";
    }
    return dots;
}

}  // namespace

HowToPlayController::HowToPlayController(Platform& platform, AudioController& audio)
    : m_platform(platform), m_audio(audio) {}

HowToPlayController::~HowToPlayController() {}

Result<std::unique_ptr<HowToPlayController>> HowToPlayController::Create(Platform& platform,
                                                                         Element& screen,
                                                                         const SceneConfig&,
                                                                         AudioController& audio) {
    std::unique_ptr<HowToPlayController> made(new HowToPlayController(platform, audio));
    HowToPlayController& h = *made;
    Lookup find(screen);
    h.screen = find.Get("HowToPlay", Needs::Group);
    Element* steps = find.Get("HowToPlay/Panel/Steps");
    h.m_dots = find.Get("HowToPlay/Panel/Dots", Needs::Text);
    h.m_nextLabel = find.Get("HowToPlay/Panel/Next/Label", Needs::Text);
    // The results are dropped on purpose: these two calls only make Create fail when a button is
    // missing.
    find.Get("HowToPlay/Panel/Next", Needs::Button);
    find.Get("HowToPlay/Panel/Close", Needs::Button);
    if (!find.Ok()) return find.Failure();
    // The numbering must have no gap, as the search stops at the first missing name: Step1, Step2
    // and Step4 give two steps.
    for (int n = 1;; ++n) {
        Element* step = steps->Find("Step" + std::to_string(n));
        if (!step) break;
        h.m_steps.push_back(step);
    }
    if (h.m_steps.empty()) return Error{"element '" + steps->Path() + "' holds no Step1"};
    HideScreen(*h.screen);
    return made;
}

void HowToPlayController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (HowToPlayController::*op)()) {
        handlers.Register(std::string(kController) + "." + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnNextClick", &HowToPlayController::OnNextClick);
    add("OnCloseClick", &HowToPlayController::OnCloseClick);
    add("OnOpenClick", &HowToPlayController::Show);
}

void HowToPlayController::BeforeFirstDeal(std::function<void()> deal) {
    Preferences& prefs = m_platform.prefs;
    if (HowToPlayClosed(prefs) || !NothingPlayedYet(prefs)) {
        deal();
        return;
    }
    // Stored before the screen opens, for OnCloseClick to run. ShowStep is used rather than Show,
    // so no button sound is played here.
    m_heldDeal = std::move(deal);
    ShowStep(0);
}

void HowToPlayController::Show() {
    m_audio.PlayButton(true);
    ShowStep(0);
}

void HowToPlayController::ShowStep(int index) {
    // The index must be from 0 to StepCount() - 1; outside that no step would be active.
    m_step = index;
    for (std::size_t i = 0; i < m_steps.size(); ++i)
        m_steps[i]->active = static_cast<int>(i) == index;
    m_dots->text->text = StepDots(index, StepCount());
    // With 5 steps, index 3 still reads "Next" and index 4 reads "Got it".
    m_nextLabel->text->text = index + 1 < StepCount() ? kNextText : kLastText;
    ShowScreen(*screen);
}

void HowToPlayController::OnNextClick() {
    if (!IsShown()) return;
    // OnCloseClick plays the button sound itself, so this path returns before the one below and
    // the click sounds once.
    if (m_step + 1 >= StepCount()) {
        OnCloseClick();
        return;
    }
    m_audio.PlayButton(true);
    ShowStep(m_step + 1);
}

void HowToPlayController::OnCloseClick() {
    if (!IsShown()) return;
    m_audio.PlayButton(true);
    HideScreen(*screen);
    // Recorded before the deal runs, so that a deal which comes back to BeforeFirstDeal goes ahead
    // instead of opening the screen again. When the screen was opened by Show, nothing is held and
    // closing just hides it.
    if (!HowToPlayClosed(m_platform.prefs)) MarkHowToPlayClosed(m_platform.prefs);
    // Taken out first: the deal may ask for how to play again.
    if (std::function<void()> deal = std::exchange(m_heldDeal, nullptr)) deal();
}

bool HowToPlayController::TakeBackKey() {
    // A false answer tells the caller that the key is still free for the screens underneath.
    if (!IsShown()) return false;
    OnCloseClick();
    return true;
}

bool HowToPlayController::IsShown() const {
    return IsScreenVisible(*screen);
}

int HowToPlayController::Step() const {
    return IsShown() ? m_step + 1 : 0;
}

}  // namespace tp
