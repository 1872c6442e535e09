// A card view: its value, its free-ness and its own animations.
#include "play/card_controller.h"

#include "deal/card_rank.h"
#include "play/play_game_controller.h"

namespace tp {

namespace {

constexpr float kFlipLeg = 0.2f;   // each half of a turn-over
constexpr float kFlyHome = 0.2f;   // the deal's flight of one card
constexpr float kShakeAngle = 15;  // degrees either way
constexpr float kShakeQuarter = 0.02f;

const Color kOpaqueWhite{1, 1, 1, 1};
const Color kTransparentWhite{1, 1, 1, 0};

}  // namespace

CardController::CardController(PlayGameController& game, FrameLoop& loop, Element& view)
    : cardBg(view), homePosition(view.LocalPosition()), m_game(game), m_loop(loop) {}

CardController::~CardController() {
    m_loop.tweens.Kill(&cardBg);
    m_loop.routines.StopAll(this);
}

void CardController::SetCardValue(int value) {
    if (value < 0 || value >= static_cast<int>(m_game.CardValue().size())) return;
    realIndex = value;
    m_cleared = false;
    cardBg.image->takesTouches = true;
    cardBg.image->sprite = m_game.CardValue()[static_cast<std::size_t>(value)];
    cardIndex = RankOf(value);
    cardBg.image->color = kOpaqueWhite;
    isHint = false;
}

bool CardController::IsRemoved() const {
    if (!IsTableauCard()) return m_cleared;
    const DealState& deal = m_game.Deal();
    return tp::IsTableauCard(deal, place) && deal.removed[static_cast<std::size_t>(place)];
}

bool CardController::CheckCardClick() const {
    if (isDrawLeft) return !m_cleared && !m_game.CardLeftValue().empty();
    if (isDrawRight) return !m_cleared && !m_game.CardRightValue().empty();
    return IsFree(m_game.Deal(), place);
}

void CardController::OnCardClick() {
    m_game.OnCardClick(*this);
}

void CardController::RemoveCard() {
    cardBg.image->color = kTransparentWhite;
    cardBg.image->takesTouches = false;
    m_cleared = true;
}

// The shake is a plain value the card's rotation follows: out to one side, over
// to the other and back, each leg started when the one before completes.
void CardController::CardShackle() {
    Tweener& tweens = m_loop.tweens;
    auto step = [this](float value) { OnValueChange(value); };
    tweens.Value(&cardBg, 0, kShakeAngle, m_game.CardSeconds(kShakeQuarter), step)
        .OnComplete([this, &tweens, step] {
            tweens
                .Value(&cardBg, kShakeAngle, -kShakeAngle, m_game.CardSeconds(2 * kShakeQuarter),
                       step)
                .OnComplete([this, &tweens, step] {
                    tweens.Value(&cardBg, -kShakeAngle, 0, m_game.CardSeconds(kShakeQuarter), step)
                        .OnComplete([this] { OnResetCard(); });
                });
        });
}

void CardController::OnValueChange(float value) {
    cardBg.rotation = value;
}

void CardController::OnResetCard() {
    cardBg.rotation = 0;
}

void CardController::SetDefault() {
    defaultPos = cardBg.WorldPosition();
}

void CardController::ShackleCard(bool faceUp) {
    ShowBack();
    Tweener& tweens = m_loop.tweens;
    tweens.MoveTo(cardBg, defaultPos, m_game.CardSeconds(kFlyHome))
        .OnComplete([this, &tweens, faceUp] {
            tweens.ScaleX(cardBg, 0, m_game.CardSeconds(kFlipLeg))
                .OnComplete([this, &tweens, faceUp] {
                    if (faceUp) ShowFace();
                    tweens.ScaleX(cardBg, 1, m_game.CardSeconds(kFlipLeg));
                });
        });
}

void CardController::FaceUp() {
    if (CheckCardClick() && ShowsBack()) Flip();
}

void CardController::FaceDown() {
    if (!CheckCardClick() && !ShowsBack()) Flip();
}

// The picture is chosen when the card is edge-on, from what the card is then:
// a play and its undo can follow each other within one flip, and the card must
// end showing its face exactly when it is free.
void CardController::Flip() {
    Tweener& tweens = m_loop.tweens;
    tweens.Kill(m_flip);
    m_flip = tweens.ScaleX(cardBg, 0, m_game.CardSeconds(kFlipLeg))
                 .OnComplete([this, &tweens] {
                     if (CheckCardClick()) {
                         ShowFace();
                     } else {
                         ShowBack();
                     }
                     m_flip = tweens.ScaleX(cardBg, 1, m_game.CardSeconds(kFlipLeg)).Id();
                 })
                 .Id();
}

bool CardController::ShowsBack() const {
    return cardBg.image->sprite == m_game.Elements().cardBack->image->sprite;
}

void CardController::ShowFace() {
    if (realIndex >= 0 && realIndex < static_cast<int>(m_game.CardValue().size()))
        cardBg.image->sprite = m_game.CardValue()[static_cast<std::size_t>(realIndex)];
}

void CardController::ShowBack() {
    cardBg.image->sprite = m_game.Elements().cardBack->image->sprite;
}

void CardController::ResetView() {
    m_loop.tweens.Kill(&cardBg);
    m_flip = 0;
    cardBg.SetLocalPosition(homePosition);
    cardBg.rotation = 0;
    cardBg.scale = {1, 1};
}

}  // namespace tp
