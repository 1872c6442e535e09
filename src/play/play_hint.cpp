// Hints: the hint button shows, one after the other, every free card that plays
// on the waste card now, or says to draw, or that no move is left; with the
// hints that lead to a win, the winning line's move comes first, and a deal that
// can no longer be won says so. A marker on the draw button shows when the
// player has done nothing for a while.
#include <algorithm>
#include <vector>

#include "play/play_game_controller.h"
#include "play/play_texts.h"
#include "records/play_options.h"
#include "solver/smart_hint.h"

namespace tp {

namespace {

constexpr float kHintStep = 1;        // seconds each hinted move is shown
constexpr float kHintFlight = 0.75f;  // the hinted card's copy flying to the waste
constexpr float kBlinkHalf = 0.5f;
const Vec2 kParked{10000, 10000};

}  // namespace

void PlayGameController::Hint() {
    if (m_isAnimDraw) return;
    ResetBlinkDraw();
    if (m_isHinting) return;
    m_host.Sound(PlaySound::Button, true);
    m_hintRoutine = m_platform.loop.routines.Start(this, RunHint());
}

namespace {

// What one run of the hint shows: the cards to point at in turn, or a message,
// with the draw button's marker when the message says to draw.
struct HintPlan {
    std::vector<int> cards;
    const char* message = nullptr;
    bool pointsAtStock = false;
};

HintPlan DrawOrNothing(const DealState& deal) {
    if (deal.stock.empty()) return {{}, kNoMovesText, false};
    return {{}, kDrawNewCardText, true};
}

// Every card that plays now, in layout order, or else a draw.
HintPlan PlainHint(const DealState& deal) {
    HintPlan plan{PlayableCards(deal)};
    return plan.cards.empty() ? DrawOrNothing(deal) : plan;
}

// The solver's advice leads: the card the winning line plays first, then the
// others; a draw when the line draws; and no cycling through moves when none
// can win. Undecided, it is the plain hint.
HintPlan SmartPlan(const DealState& deal) {
    const SmartHint smart = AdviseMove(deal);
    switch (smart.advice) {
        case SmartHint::Advice::NoWin:
            return {{}, kNoWinningMovesText, false};
        case SmartHint::Advice::Draw:
            return DrawOrNothing(deal);
        case SmartHint::Advice::Play: {
            HintPlan plan = PlainHint(deal);
            std::erase(plan.cards, smart.card);
            plan.cards.insert(plan.cards.begin(), smart.card);
            return plan;
        }
        case SmartHint::Advice::Undecided:
            break;
    }
    return PlainHint(deal);
}

}  // namespace

Routine PlayGameController::RunHint() {
    m_isHinting = true;
    for (CardController* card : m_elements.allCardList) card->isHint = false;
    // Every touch of the deal stops the hint, so the plan stays true while it runs.
    const HintPlan plan = SmartHints(m_platform.prefs) ? SmartPlan(Deal()) : PlainHint(Deal());
    const int count = static_cast<int>(plan.cards.size());

    if (plan.message) {
        ShowToast(plan.message);
        if (plan.pointsAtStock) {
            m_hintShown = kHintAtStock;
            m_elements.blinkDraw->active = true;
        }
        co_await WaitSeconds{kHintStep};
        if (plan.pointsAtStock) m_elements.blinkDraw->active = false;
        m_hintShown.reset();
    } else {
        int step = 1;
        for (const int place : plan.cards) {
            CardController* card = m_elements.allCardList[static_cast<std::size_t>(place)];
            card->isHint = true;
            m_hintShown = place;
            m_elements.hint1->SetWorldPosition(card->cardBg.WorldPosition());
            BlinkHint1();
            m_elements.hintObject->image->sprite = card->cardBg.image->sprite;
            m_elements.hintObject->SetWorldPosition(card->cardBg.WorldPosition());
            Element* copy = m_elements.hintObject;
            m_platform.loop.tweens
                .MoveToElement(*m_elements.hintObject, m_elements.cardRight->cardBg,
                               CardSeconds(kHintFlight))
                .OnComplete([copy] { copy->SetWorldPosition(kParked); });
            ShowToast(HintStepLabel(step, count));
            ++step;
            co_await WaitSeconds{kHintStep};
        }
        m_hintShown.reset();
    }

    m_isHinting = false;
    m_elements.toast->active = false;
    co_await NextFrame{};
}

void PlayGameController::OnCancelAllHinting() {
    m_platform.loop.routines.Stop(m_hintRoutine);
    m_hintRoutine = 0;
    m_hintShown.reset();
    m_elements.toast->active = false;
    m_platform.loop.tweens.Kill(m_elements.playGame);
    HideHint();
    m_elements.hintObject->SetWorldPosition(kParked);
    m_isHinting = false;
}

void PlayGameController::HideHint() {
    m_elements.hint1->image->color = Color{1, 1, 1, 0};
    m_elements.hint2->image->color = Color{1, 1, 1, 0};
}

void PlayGameController::ResetBlinkDraw() {
    m_preTimeBlinkDraw = 0;
    m_elements.blinkDraw->active = false;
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
    Blink(m_platform.loop.tweens, *m_elements.hint1);
}

void PlayGameController::BlinkHint2() {
    Blink(m_platform.loop.tweens, *m_elements.hint2);
}

void PlayGameController::ShowToast(const std::string& text) {
    m_elements.toastText->text->text = text;
    m_elements.toast->active = true;
}

// Every frame: the draw marker shows once the player has been idle long enough,
// and stays until the next action. An ended deal counts no more.
void PlayGameController::UpdateIdle(float dt) {
    if (m_session.EndRecorded()) return;
    if (m_preTimeBlinkDraw >= m_timeBlinkDraw) {
        if (!m_elements.blinkDraw->active) m_elements.blinkDraw->active = true;
    } else {
        m_preTimeBlinkDraw += dt;
    }
}

}  // namespace tp
