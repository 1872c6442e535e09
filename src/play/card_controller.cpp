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
    : CardBg(view), HomePosition(view.LocalPosition()), m_game(game), m_loop(loop) {}

CardController::~CardController() {
    m_loop.tweens.Kill(&CardBg);
    m_loop.routines.StopAll(this);
}

void CardController::SetCardValue(int value) {
    if (value < 0 || value >= static_cast<int>(m_game.CardValue.size())) return;
    RealIndex = value;
    m_cleared = false;
    CardBg.image->takesTouches = true;
    CardBg.image->sprite = m_game.CardValue[static_cast<std::size_t>(value)];
    CardIndex = RankOf(value);
    CardBg.image->color = kOpaqueWhite;
    IsHint = false;
}

bool CardController::IsRemoved() const {
    if (!IsTableauCard()) return m_cleared;
    const DealState& deal = m_game.Deal();
    return tp::IsTableauCard(deal, Place) && deal.removed[static_cast<std::size_t>(Place)];
}

bool CardController::CheckCardClick() const {
    if (IsDrawLeft) return !m_cleared && !m_game.CardLeftValue().empty();
    if (IsDrawRight) return !m_cleared && !m_game.CardRightValue().empty();
    return IsFree(m_game.Deal(), Place);
}

void CardController::OnCardClick() {
    m_game.OnCardClick(*this);
}

void CardController::RemoveCard() {
    CardBg.image->color = kTransparentWhite;
    CardBg.image->takesTouches = false;
    m_cleared = true;
}

// The shake is a plain value the card's rotation follows: out to one side, over
// to the other and back, each leg started when the one before completes.
void CardController::CardShackle() {
    Tweener& tweens = m_loop.tweens;
    auto step = [this](float value) { OnValueChange(value); };
    tweens.Value(&CardBg, 0, kShakeAngle, m_game.CardSeconds(kShakeQuarter), step)
        .OnComplete([this, &tweens, step] {
            tweens
                .Value(&CardBg, kShakeAngle, -kShakeAngle, m_game.CardSeconds(2 * kShakeQuarter),
                       step)
                .OnComplete([this, &tweens, step] {
                    tweens.Value(&CardBg, -kShakeAngle, 0, m_game.CardSeconds(kShakeQuarter), step)
                        .OnComplete([this] { OnResetCard(); });
                });
        });
}

void CardController::OnValueChange(float value) {
    CardBg.rotation = value;
}

void CardController::OnResetCard() {
    CardBg.rotation = 0;
}

void CardController::SetDefault() {
    DefaultPos = CardBg.WorldPosition();
}

void CardController::ShackleCard(bool faceUp) {
    ShowBack();
    Tweener& tweens = m_loop.tweens;
    tweens.MoveTo(CardBg, DefaultPos, m_game.CardSeconds(kFlyHome))
        .OnComplete([this, &tweens, faceUp] {
            tweens.ScaleX(CardBg, 0, m_game.CardSeconds(kFlipLeg))
                .OnComplete([this, &tweens, faceUp] {
                    if (faceUp) ShowFace();
                    tweens.ScaleX(CardBg, 1, m_game.CardSeconds(kFlipLeg));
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
    m_flip = tweens.ScaleX(CardBg, 0, m_game.CardSeconds(kFlipLeg))
                 .OnComplete([this, &tweens] {
                     if (CheckCardClick()) {
                         ShowFace();
                     } else {
                         ShowBack();
                     }
                     m_flip = tweens.ScaleX(CardBg, 1, m_game.CardSeconds(kFlipLeg)).Id();
                 })
                 .Id();
}

bool CardController::ShowsBack() const {
    return CardBg.image->sprite == m_game.CardBack->image->sprite;
}

void CardController::ShowFace() {
    if (RealIndex >= 0 && RealIndex < static_cast<int>(m_game.CardValue.size()))
        CardBg.image->sprite = m_game.CardValue[static_cast<std::size_t>(RealIndex)];
}

void CardController::ShowBack() {
    CardBg.image->sprite = m_game.CardBack->image->sprite;
}

void CardController::ResetView() {
    m_loop.tweens.Kill(&CardBg);
    m_flip = 0;
    CardBg.SetLocalPosition(HomePosition);
    CardBg.rotation = 0;
    CardBg.scale = {1, 1};
}

}  // namespace tp
