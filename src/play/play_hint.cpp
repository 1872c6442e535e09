// Hints: the hint button shows, one after the other, every free card that plays
// on the waste card now, or says to draw, or that no move is left; and a marker
// on the draw button shows when the player has done nothing for a while.
#include "play/play_game_controller.h"
#include "play/play_texts.h"

namespace tp {

namespace {

constexpr float kHintStep = 1;        // seconds each hinted move is shown
constexpr float kHintFlight = 0.75f;  // the hinted card's copy flying to the waste
constexpr float kBlinkHalf = 0.5f;
const Vec2 kParked{10000, 10000};

}  // namespace

void PlayGameController::Hint() {
    if (isAnimDraw) return;
    ResetBlinkDraw();
    if (isHinting) return;
    m_host.Sound(PlaySound::Button, true);
    m_hintRoutine = m_platform.loop.routines.Start(this, RunHint());
}

Routine PlayGameController::RunHint() {
    isHinting = true;
    for (CardController* card : AllCardList) card->IsHint = false;
    // Every touch of the deal stops the hint, so the list stays true while it runs.
    const std::vector<int> playable = PlayableCards(m_deal);
    const int count = static_cast<int>(playable.size());

    if (count == 0) {
        if (m_deal.stock.empty()) {
            ShowToast(kNoMovesText);
            co_await WaitSeconds{kHintStep};
        } else {
            ShowToast(kDrawNewCardText);
            BlinkDraw->active = true;
            co_await WaitSeconds{kHintStep};
            BlinkDraw->active = false;
        }
    } else {
        int step = 1;
        for (const int place : playable) {
            CardController* card = AllCardList[static_cast<std::size_t>(place)];
            card->IsHint = true;
            Hint1->SetWorldPosition(card->CardBg.WorldPosition());
            BlinkHint1();
            HintObject->image->sprite = card->CardBg.image->sprite;
            HintObject->SetWorldPosition(card->CardBg.WorldPosition());
            Element* copy = HintObject;
            m_platform.loop.tweens.MoveToElement(*HintObject, CardRight->CardBg, kHintFlight)
                .OnComplete([copy] { copy->SetWorldPosition(kParked); });
            ShowToast(HintStepLabel(step, count));
            ++step;
            co_await WaitSeconds{kHintStep};
        }
    }

    isHinting = false;
    Toast->active = false;
    co_await NextFrame{};
}

void PlayGameController::OnCancelAllHinting() {
    m_platform.loop.routines.Stop(m_hintRoutine);
    m_hintRoutine = 0;
    Toast->active = false;
    m_platform.loop.tweens.Kill(PlayGame);
    HideHint();
    HintObject->SetWorldPosition(kParked);
    isHinting = false;
}

void PlayGameController::HideHint() {
    Hint1->image->color = Color{1, 1, 1, 0};
    Hint2->image->color = Color{1, 1, 1, 0};
}

void PlayGameController::ResetBlinkDraw() {
    preTimeBlinkDraw = 0;
    BlinkDraw->active = false;
}

namespace {

// A marker blinks blue: its opacity rises and falls once.
void Blink(Tweener& tweens, Element& marker) {
    auto tint = [&marker](float alpha) { marker.image->color = Color{0, 0, 1, alpha}; };
    tweens.Value(&marker, 0, 1, kBlinkHalf, tint).OnComplete([&tweens, &marker, tint] {
        tweens.Value(&marker, 1, 0, kBlinkHalf, tint);
    });
}

}  // namespace

void PlayGameController::BlinkHint1() {
    Blink(m_platform.loop.tweens, *Hint1);
}

void PlayGameController::BlinkHint2() {
    Blink(m_platform.loop.tweens, *Hint2);
}

void PlayGameController::ShowToast(const std::string& text) {
    ToastText->text->text = text;
    Toast->active = true;
}

// Every frame: the draw marker shows once the player has been idle long enough,
// and stays until the next action. An ended deal counts no more.
void PlayGameController::UpdateIdle(float dt) {
    if (isEndGame) return;
    if (preTimeBlinkDraw >= TimeBlinkDraw) {
        if (!BlinkDraw->active) BlinkDraw->active = true;
    } else {
        preTimeBlinkDraw += dt;
    }
}

}  // namespace tp
