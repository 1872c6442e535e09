// The play screen's layout for the two shapes of the screen: in portrait the
// texts run along the top and the buttons along the bottom; in landscape the
// buttons move to side panels, the texts to the bottom, and the tableau and the
// piles sit side by side, the piles on the side of the player's hand. Only a few
// containers are moved here; what lies inside them is placed by the scene.
#include "play/play_game_controller.h"
#include "records/player_progress.h"

namespace tp {

namespace {

// The hand setting's value for the right hand (the default): the piles go to the
// right, under the thumb that draws.
constexpr int kRightHand = 1;

// What differs between the two shapes, container by container.
struct ShapeLayout {
    bool landscape;
    float movesAndTimeSpacing;  // TextPlayGame
    float bottomBarHeight;      // ButtonBoxBottom
    Vec2 textsAnchor;           // RectAllText's anchors and pivot
    float textsX;               // RectAllText
    float textsSpacing;         // RectAllText
    // The hint's message strip (its centre, mirrored with the hand) and the top
    // edge of the lose popup's panel, which grows downwards when scaled: both
    // on the felt clear of the tableau and the piles, so that the player sees
    // the cards the hint is about and why a deal was lost.
    Vec2 toast;
    Vec2 loseDialogTop;
};

// Portrait: the texts hang from the top edge; the strip lies between the
// tableau and the piles, the lose panel under the piles. Landscape: the texts
// stand on the bottom edge, a little right of the middle; the strip and the
// lose panel lie under the tableau.
constexpr ShapeLayout kPortraitLayout{false, 50, 300, {0.5f, 1}, 0, 40, {0, 40}, {0, -200}};
constexpr ShapeLayout kLandscapeLayout{true, 20, 100, {0.5f, 0}, 70, 60, {-200, -110}, {0, -45}};

constexpr float kGameBoxScale = 0.9f;
constexpr float kTallGameBoxScale = 0.85f;  // landscape on a very wide screen
constexpr float kDailyBannerHeight = 100;
constexpr float kTallDailyBannerHeight = 60;
constexpr Vec2 kSplitTarget{-240, 0};
constexpr Vec2 kPortraitGameBox{0, 300};
constexpr Vec2 kPortraitDrawBox{0, -155.5f};
// Landscape, with the piles on the right; the left hand takes the mirror image.
constexpr Vec2 kLandscapeGameBox{-200, 100};
constexpr Vec2 kTallLandscapeGameBox{-200, 90};
constexpr Vec2 kLandscapeDrawBox{400, 55};
// The stock's and the waste's places in the draw box: the stock left of the
// waste, or right of it when mirrored.
constexpr float kPileX = 120;
constexpr float kPileY = 25;

bool IsPortrait(ScreenSize size) {
    return size.width < size.height;
}

Vec2 Mirrored(Vec2 point, bool mirror) {
    return mirror ? Vec2{-point.x, point.y} : point;
}

// Children 0 and 2 of the draw box are the piles; any other child (the arrow
// between them) turns half a turn about the vertical axis with the mirror, so
// that it still points from the stock to the waste.
void PlacePiles(Element& drawBox, bool mirror) {
    for (int i = 0; i < drawBox.ChildCount(); ++i) {
        Element& child = *drawBox.Child(i);
        if (i == 0) {
            child.SetLocalPosition(Mirrored({-kPileX, kPileY}, mirror));
        } else if (i == 2) {
            child.SetLocalPosition(Mirrored({kPileX, kPileY}, mirror));
        } else {
            child.rotation = 0;
            child.rotationY = mirror ? 180.0f : 0.0f;
        }
    }
}

void SetAnchorsAndPivot(Element& element, Vec2 point) {
    element.anchorMin = point;
    element.anchorMax = point;
    element.pivot = point;
}

}  // namespace

Result<void> PlayGameController::CheckLayoutElements() const {
    for (const Element* row : {m_elements.textPlayGame, m_elements.rectAllText}) {
        if (!row->horizontal)
            return Error{"element '" + row->Path() + "' must have a horizontal layout"};
    }
    return {};
}

void PlayGameController::OnScreenSizeChanged(ScreenSize size) {
    if (m_isShow) ApplyLayout(size);
}

void PlayGameController::ApplyLayout(ScreenSize size) {
    // A screen of no size (a minimised window) has no shape; the layout stays.
    if (size.width <= 0 || size.height <= 0) return;
    const ShapeLayout& shape = IsPortrait(size) ? kPortraitLayout : kLandscapeLayout;
    m_elements.textPlayGame->horizontal->spacing = shape.movesAndTimeSpacing;
    m_elements.buttonBoxBottom->SetHeight(shape.bottomBarHeight);
    m_elements.left->active = shape.landscape;
    m_elements.right->active = shape.landscape;
    m_elements.buttonBoxPortrait->active = !shape.landscape;
    // The anchors change under the row's offset from them: the row keeps its
    // distance from the edge it hangs from or stands on.
    SetAnchorsAndPivot(*m_elements.rectAllText, shape.textsAnchor);
    m_elements.rectAllText->SetLocalX(shape.textsX);
    m_elements.rectAllText->horizontal->spacing = shape.textsSpacing;
    SetScreen(size);
    const bool leftHand = shape.landscape && m_progress.Records().GetHand() != kRightHand;
    m_elements.toast->SetLocalPosition(Mirrored(shape.toast, leftHand));
    m_elements.loseDialog->SetLocalPosition(shape.loseDialogTop);
}

void PlayGameController::SetScreen(ScreenSize size) {
    // Everything starts from the portrait places, so that a screen turned back
    // from landscape loses the mirror and the landscape scale.
    PlacePiles(*m_elements.drawBox, false);
    m_elements.dailyObj->SetHeight(kDailyBannerHeight);
    m_elements.gameBox->scale = {kGameBoxScale, kGameBoxScale};
    m_elements.splitTarget->SetLocalPosition(kSplitTarget);
    if (IsPortrait(size)) {
        m_elements.gameBox->SetLocalPosition(kPortraitGameBox);
        m_elements.drawBox->SetLocalPosition(kPortraitDrawBox);
        return;
    }

    const bool rightHand = m_progress.Records().GetHand() == kRightHand;
    const bool leftHand = !rightHand;  // the piles on the left: the mirror image
    m_elements.gameBox->SetLocalPosition(Mirrored(kLandscapeGameBox, leftHand));
    m_elements.drawBox->SetLocalPosition(Mirrored(kLandscapeDrawBox, leftHand));
    if (m_host.IsVeryTallOrWide()) {
        m_elements.gameBox->scale = {kTallGameBoxScale, kTallGameBoxScale};
        m_elements.gameBox->SetLocalPosition(Mirrored(kTallLandscapeGameBox, leftHand));
        m_elements.dailyObj->SetHeight(kTallDailyBannerHeight);
    }
    // With the piles on the right the stock goes to the outer side, nearest the
    // thumb.
    if (rightHand) PlacePiles(*m_elements.drawBox, true);
    // The deal flies out of the draw button, so the piles are placed first: the
    // button moves with the stock.
    m_elements.splitTarget->SetWorldPosition(m_elements.drawBtn->WorldPosition());
}

}  // namespace tp
