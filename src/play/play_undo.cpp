// Taking back the last draw or play of a deal, any number of times, back to its
// first draw. Each undo counts as a move. The deal's session takes the move
// back at once, and nothing once the deal has ended; the flights then show it.
#include "play/play_game_controller.h"

namespace tp {

void PlayGameController::Undo() {
    if (m_isBlock) return;
    ResetBlinkDraw();
    OnCancelAllHinting();
    HideHint();
    m_host.Sound(PlaySound::Button, true);
    const UndoChange change = m_session.Undo();
    if (!change.undone) return;
    ShowMove(MoveCount());
    const UndoData& last = change.record;
    // The record names the view a play came from: a tableau card, or a pile in
    // the records of an older history.
    if (change.undone->kind == MoveKind::Draw) {
        if (change.toStock) UndoDraw(*change.toStock);
    } else if (last.typeAction == kActionPlay && last.firstCard != kNoCard) {
        UndoDrop(*m_elements.allCardList[static_cast<std::size_t>(last.firstCard)], last);
    }
}

void PlayGameController::UndoDrop(CardController& card, const UndoData& data) {
    CancelPlayFlight(card);
    // The card waits, shrunk, for the flying image to land on it.
    if (card.IsTableauCard()) card.cardBg.scale = {0, 0};
    m_isBlock = true;
    const int value = data.cardValueLeft;
    const std::string sprite = value >= 0 && value < static_cast<int>(m_cardValue.size())
                                   ? m_cardValue[static_cast<std::size_t>(value)]
                                   : "";
    PrepareDrop1(sprite, m_elements.targetDrop->WorldPosition());

    ShowWasteTop();
    card.SetCardValue(value);
    CheckAllFaceUp(false);

    Tweener& tweens = m_platform.loop.tweens;
    tweens.RotateTo(*m_elements.drop1, 180, CardSeconds(m_timeAnim));
    const std::uint64_t deal = m_dealNumber;
    CardController* restored = &card;
    tweens.MoveToElement(*m_elements.drop1, card.cardBg, CardSeconds(m_timeAnim))
        .OnComplete([this, deal, restored] {
            if (deal != m_dealNumber) return;
            if (!m_session.EndRecorded()) m_isBlock = false;
            HideDrop();
            restored->cardBg.scale = {1, 1};
            ShowPileTexts();
            SaveAllGame();
        });
}

// The drawn card is back on the model's stock already; the stock view shows it
// once its flight lands. The deal's first draw is never taken back.
void PlayGameController::UndoDraw(int drawn) {
    m_isBlock = true;
    ++m_stockInFlight;
    PrepareDrop1(m_elements.cardRight->cardBg.image->sprite,
                 m_elements.cardRight->cardBg.WorldPosition());
    ShowWasteTop();

    const std::uint64_t deal = m_dealNumber;
    m_platform.loop.tweens
        .MoveToElement(*m_elements.drop1, m_elements.cardLeft->cardBg, CardSeconds(m_timeDraw))
        .OnComplete([this, deal, drawn] {
            if (deal != m_dealNumber) return;
            if (!m_session.EndRecorded()) m_isBlock = false;
            HideDrop();
            if (m_stockInFlight > 0) --m_stockInFlight;
            m_elements.cardLeft->SetCardValue(drawn);
            HideCardLeft(false);
            SetStockPileVisible(!CardLeftValue().empty());
            ShowPileTexts();
            // Saved like every other change, so that leaving now resumes the deal
            // as the player sees it.
            SaveAllGame();
        });
}

}  // namespace tp
