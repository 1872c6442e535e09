// The question asked before a deal the player has moved in is thrown away for a
// new one: "Start a new deal? This one will count as lost.", with "Keep playing"
// and "New deal". It lies over every screen, so that the daily calendar can ask
// it too; whoever asks says what each answer does.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"

namespace tp {

class ConfirmNewDeal {
public:
    // What the answers do. `dismissed` runs when the question is closed with
    // the back key: the screen under it stays as it was.
    struct Answers {
        std::function<void()> newDeal;
        std::function<void()> keepPlaying;
        std::function<void()> dismissed;
    };

    // Finds the question's buttons under `screen`; an Error names one missing.
    static Result<std::unique_ptr<ConfirmNewDeal>> Create(Platform& platform, Element& screen,
                                                          const SceneConfig& config);

    void Ask(Answers answers);
    bool IsShown() const;
    // Each closes the question, then runs its answer; nothing when not shown.
    void NewDeal();
    void KeepPlaying();
    void Dismiss();

    Element* screenElement = nullptr;

private:
    explicit ConfirmNewDeal(Element& screen) : screenElement(&screen) {}
    std::function<void()> Close(std::function<void()> Answers::*answer);

    Answers m_answers;
};

}  // namespace tp
