// The animations of a deal: the deal animation that flies the cards out, the
// flight of a drawn card to the waste, the jump and spin of a played card, and
// the pool of flying images the plays use.
#include <algorithm>
#include <array>

#include "play/play_game_controller.h"

namespace tp {

namespace {

constexpr float kOrientationSettle = 0.6f;  // before the cards fly, and after the first draw
constexpr float kFlipSoundLength = 1;
constexpr float kSpinHalfTurn = 0.125f;
constexpr int kSpinHalfTurns = 8;
const Vec2 kPoolPlace{0, -10000};

}  // namespace

// ---- the deal animation -------------------------------------------------------

Routine PlayGameController::StartShackle() {
    Screen& screen = m_platform.screen;
    const ScreenSize size = screen.Size();
    screen.SetOrientationLock(size.width > size.height ? OrientationLock::LandscapeLeft
                                                       : OrientationLock::Portrait);
    // The first card is drawn by the animation itself.
    m_elements.drawBtn->button->enabled = false;
    co_await WaitSeconds{CardSeconds(kOrientationSettle)};

    m_host.Sound(PlaySound::FlipCard, true);
    m_platform.loop.tweens.DelayedCall(this, kFlipSoundLength,
                                       [this] { m_host.Sound(PlaySound::FlipCard, false); });
    SetStockPileVisible(false);
    const Vec2 start = m_elements.splitTarget->WorldPosition();
    for (CardController* card : m_elements.allCardList) {
        card->ShowBack();
        card->cardBg.scale = {1, 1};
        card->SetDefault();
        card->cardBg.SetWorldPosition(start);
    }
    co_await NextFrame{};

    // The tableau cards leave one a frame, the last one first; quick cards two
    // a frame.
    const int perFrame = CardSeconds(1) < 1 ? 2 : 1;
    for (int i = static_cast<int>(m_elements.allCardList.size()) - 3; i >= 0; --i) {
        CardController& card = *m_elements.allCardList[static_cast<std::size_t>(i)];
        card.ShowBack();
        if (i % perFrame == 0) co_await NextFrame{};
        card.ShackleCard(card.CheckCardClick());
    }
    co_await NextFrame{};
    m_elements.cardLeft->ShackleCard(false);
    co_await NextFrame{};
    m_elements.cardRight->ShackleCard(false);

    SetStockPileVisible(true);
    m_isBlock = false;
    OnDrawClick();
    co_await WaitSeconds{CardSeconds(kOrientationSettle)};
    EndDealAnimation();
}

// The screen goes back to the orientation the player chose.
void PlayGameController::EndDealAnimation() {
    m_isAnimDraw = false;
    ShowPileTexts();
    m_elements.drawBtn->button->enabled = true;
    m_host.RestoreOrientation();
}

bool PlayGameController::StopDealAnimation() {
    Routines& routines = m_platform.loop.routines;
    const bool running = routines.IsRunning(m_dealRoutine);
    if (running) routines.Stop(m_dealRoutine);
    m_dealRoutine = 0;
    return running;
}

void PlayGameController::AnimShackleCard() {
    StopDealAnimation();
    m_dealRoutine = m_platform.loop.routines.Start(this, StartShackle());
}

void PlayGameController::SetStockPileVisible(bool visible) {
    m_elements.cardBack->image->color.a = visible ? 1 : 0;
}

// ---- a draw -------------------------------------------------------------------

void PlayGameController::PrepareDrop1(const std::string& sprite, Vec2 worldPosition) {
    m_elements.drop1->image->sprite = sprite;
    m_elements.drop1->image->color = Color{1, 1, 1, 1};
    m_elements.drop1->scale = {1, 1};
    m_elements.drop1->rotation = 0;
    m_elements.drop1->SetWorldPosition(worldPosition);
}

void PlayGameController::AnimDraw() {
    m_isBlock = true;
    PrepareDrop1(m_elements.cardLeft->cardBg.image->sprite,
                 m_elements.cardLeft->cardBg.WorldPosition());
    // A card still flying back from an undone draw lands on top of the stock
    // after this one has left it.
    const DrawChange drawn =
        m_session.Draw(std::min(m_stockInFlight, static_cast<int>(Deal().stock.size()) - 1));
    ShowMove(m_session.Moves());
    ShowStockTop();
    // The stock's last card has just become the waste card: with nothing to
    // play on it the deal is lost, and the loss shown while the card still flies.
    if (drawn.end == DealEnd::Lost) ShowLose();

    Tweener& tweens = m_platform.loop.tweens;
    m_elements.cardLeft->cardBg.scale.x = 0;
    tweens.ScaleX(m_elements.cardLeft->cardBg, 1, CardSeconds(m_timeDraw));
    ShowMissedPlays(drawn);

    const std::uint64_t deal = m_dealNumber;
    tweens.MoveToElement(*m_elements.drop1, m_elements.cardRight->cardBg, CardSeconds(m_timeDraw))
        .OnComplete([this, deal] { OnDrawFlightEnd(deal); });
}

// An ended deal keeps its lock and is not saved again: the loss may have come
// with this very draw.
void PlayGameController::OnDrawFlightEnd(std::uint64_t deal) {
    if (deal != m_dealNumber) return;
    if (!m_session.EndRecorded()) m_isBlock = false;
    HideDrop();
    if (!m_elements.cardLeft->IsRemoved() && !Deal().waste.empty())
        m_elements.cardRight->SetCardValue(Deal().waste.back());
    SetStockPileVisible(!CardLeftValue().empty());
    HideCardRight(false);
    ShowPileTexts();
    SaveAllGame();
}

// ---- a play -------------------------------------------------------------------

Element* PlayGameController::TakeFromPool() {
    Element* image = m_elements.dropList.front();
    m_elements.dropList.erase(m_elements.dropList.begin());
    return image;
}

void PlayGameController::ShowAnimDrop(CardController& card) {
    Element& image = *TakeFromPool();
    const std::uint64_t flight = m_nextFlight++;
    m_dropFlight[&image] = {flight, &card};
    image.SetAsLastSibling();
    // The face, even when the card is still turning over from the back.
    card.ShowFace();
    image.image->sprite = card.cardBg.image->sprite;
    image.image->color = Color{1, 1, 1, 1};
    image.scale = {1, 1};
    image.rotation = 0;
    image.SetWorldPosition(card.cardBg.WorldPosition());
    // The waste view takes the played card's rank at once, its picture on landing.
    m_elements.cardRight->cardIndex = card.cardIndex;

    Tweener& tweens = m_platform.loop.tweens;
    const std::uint64_t deal = m_dealNumber;
    tweens.RotateTo(image, 180, CardSeconds(kSpinHalfTurn))
        .SetLoops(kSpinHalfTurns)
        .OnComplete([this, deal] { OnPlaySpinEnd(deal); });

    const Vec2 from = image.WorldPosition();
    const float turn = m_elements.heart1->WorldPosition().x;
    const std::array<Vec2, 4> jump{from, Vec2{(from.x + turn) / 3, from.y + m_jumpHeight},
                                   Vec2{turn, from.y + m_jumpHeight}, Vec2{turn, from.y}};
    Element* flying = &image;
    const float leg = CardSeconds(m_timeDrop * 0.5f);
    tweens.MovePath(image, jump, leg)
        .SetEase(Ease::OutQuad)
        .OnComplete([this, &tweens, flying, deal, flight, leg] {
            tweens.MoveToElement(*flying, *m_elements.targetDrop, leg)
                .OnComplete(
                    [this, flying, deal, flight] { OnPlayFlightEnd(*flying, deal, flight); });
        });
}

// The session ended the deal at the play; the first spin to end after it shows
// the end and records it, once: the spins of quick plays before the last one
// may still end after the deal has been won or lost.
void PlayGameController::OnPlaySpinEnd(std::uint64_t deal) {
    if (deal != m_dealNumber || m_session.EndRecorded()) return;
    ShowEnd();
}

// Whichever of the spin and the flight ends first, a deal won or lost by this
// play keeps its lock and stays not resumable. The play was saved at the
// touch; the landing changes only what is shown, so it writes nothing.
void PlayGameController::OnPlayFlightEnd(Element& image, std::uint64_t deal, std::uint64_t flight) {
    const auto owner = m_dropFlight.find(&image);
    if (owner != m_dropFlight.end() && owner->second.number == flight) HideDroppingList(image);
    if (deal != m_dealNumber) return;
    if (!m_session.EndRecorded()) m_isBlock = false;
    if (!Deal().waste.empty()) m_elements.cardRight->SetCardValue(Deal().waste.back());
    HideCardRight(false);
}

void PlayGameController::CancelPlayFlight(const CardController& card) {
    for (const auto& image : m_elements.dropHolder->Children()) {
        const auto flight = m_dropFlight.find(image.get());
        if (flight == m_dropFlight.end() || flight->second.card != &card) continue;
        m_platform.loop.tweens.Kill(image.get());
        HideDroppingList(*image);
        return;
    }
}

// ---- the flying images --------------------------------------------------------

void PlayGameController::HideDrop() {
    for (Element* drop : {m_elements.drop1, m_elements.drop2}) {
        drop->scale = {0, 0};
        drop->rotation = 0;
    }
}

void PlayGameController::HideAllDrop() {
    m_elements.dropList.clear();
    m_dropFlight.clear();
    for (const auto& child : m_elements.dropHolder->Children()) {
        if (!child->image) continue;
        child->scale = {0, 0};
        child->rotation = 0;
        child->SetLocalPosition(kPoolPlace);
        m_elements.dropList.push_back(child.get());
    }
}

void PlayGameController::HideDroppingList(Element& image) {
    m_dropFlight.erase(&image);
    image.SetAsLastSibling();
    image.scale = {0, 0};
    image.rotation = 0;
    if (std::find(m_elements.dropList.begin(), m_elements.dropList.end(), &image) ==
        m_elements.dropList.end())
        m_elements.dropList.push_back(&image);
}

}  // namespace tp
