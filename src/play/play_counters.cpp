// The counters shown beside the piles — the cards left in the stock, the run of
// plays since the last draw — and the Classic deal's number, all read from the
// deal: each frame, and where a flight lands or the deal animation ends (the
// last frame before a window sleeps may be that one).
#include "play/play_game_controller.h"
#include "play/play_texts.h"

namespace tp {

namespace {

// A run is shown from its second play.
constexpr int kFirstRunShown = 2;

void SetShownText(Element& element, const std::string& text) {
    element.active = !text.empty();
    if (element.text->text != text) element.text->text = text;
}

}  // namespace

void PlayGameController::ShowPileTexts() {
    const bool dealing = m_isAnimDraw;
    const std::size_t stock = CardLeftValue().size();
    SetShownText(*m_elements.stockCount, dealing || stock == 0 ? "" : std::to_string(stock));
    const int run = CurrentRun(Deal());
    SetShownText(*m_elements.runCount, dealing || run < kFirstRunShown ? "" : RunLabel(run));
    SetShownText(*m_elements.dealNumberText,
                 m_session.Number() > 0 ? DealNumberLabel(m_session.Number()) : "");
}

}  // namespace tp
