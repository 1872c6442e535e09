// The new-deal question: shown over everything, closed before its answer runs
// so that the answer may ask again or show another screen.
#include "play/confirm_new_deal.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"

namespace tp {

// Creation fails unless both buttons are found, and leaves the screen hidden. Ask stores a set of
// callbacks and shows the screen; NewDeal, KeepPlaying and Dismiss each hand Close a member
// pointer to their callback and run what it returns. Whether a question is open is read from the
// screen's visibility, not from a flag.
Result<std::unique_ptr<ConfirmNewDeal>> ConfirmNewDeal::Create(Platform&, Element& screen,
                                                               const SceneConfig&) {
    Lookup find(screen);
    find.Get("Dialog/Buttons/KeepPlaying", Needs::Button);
    find.Get("Dialog/Buttons/NewDeal", Needs::Button);
    if (!find.Ok()) return find.Failure();
    std::unique_ptr<ConfirmNewDeal> confirm(new ConfirmNewDeal(screen));
    HideScreen(screen);
    return confirm;
}

void ConfirmNewDeal::Ask(Answers answers) {
    m_answers = std::move(answers);
    ShowScreen(*screenElement);
}

bool ConfirmNewDeal::IsShown() const {
    return IsScreenVisible(*screenElement);
}

std::function<void()> ConfirmNewDeal::Close(std::function<void()> Answers::*answer) {
    if (!IsShown()) return nullptr;
    // Taken out before m_answers is cleared, since the caller runs it afterwards; clearing also
    // drops the callbacks not chosen.
    std::function<void()> chosen = std::move(m_answers.*answer);
    m_answers = {};
    HideScreen(*screenElement);
    return chosen;
}

void ConfirmNewDeal::NewDeal() {
    if (auto answer = Close(&Answers::newDeal)) answer();
}

void ConfirmNewDeal::KeepPlaying() {
    if (auto answer = Close(&Answers::keepPlaying)) answer();
}

void ConfirmNewDeal::Dismiss() {
    if (auto answer = Close(&Answers::dismissed)) answer();
}

}  // namespace tp
