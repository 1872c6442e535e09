// One card view of the play screen: a tableau card, the stock view or the waste
// view. It shows a card of the deal, asks the deal whether that card is free or
// played, and runs its own small animations (the shake, the flips, the flight
// home of the deal).
#pragma once

#include <string>
#include <vector>

#include "platform/anim/tweener.h"
#include "platform/frame_loop.h"
#include "platform/geometry.h"
#include "platform/ui/element.h"

namespace tp {

class PlayGameController;

class CardController {
public:
    // `view` is the card's picture: an element with an image, which also takes
    // the card's touches.
    CardController(PlayGameController& game, FrameLoop& loop, Element& view);
    ~CardController();
    CardController(const CardController&) = delete;
    CardController& operator=(const CardController&) = delete;

    Element& cardBg;
    int place = -1;     // its index in the play screen's card list
    int cardIndex = 0;  // rank 1 to 13 of the card shown
    int realIndex = 0;  // card value 0 to 51 of the card shown
    bool isHint = false;
    std::vector<CardController*> cardRelated;  // the cards lying on this one
    bool isDrawLeft = false;                   // the stock view
    bool isDrawRight = false;                  // the waste view
    Vec2 defaultPos;                           // world position, taken by the deal animation
    // Its place in its container as the screen definition lays it out. The deal
    // animation starts every card from here, so that a deal cut short by the next
    // one can't leave a card stranded where its flight stopped.
    Vec2 homePosition;

    bool IsTableauCard() const { return !isDrawLeft && !isDrawRight; }
    // A tableau card played onto the waste, as the deal has it; a pile view
    // cleared until it is next given a card.
    bool IsRemoved() const;

    void SetCardValue(int value);
    bool CheckCardClick() const;
    void OnCardClick();
    void RemoveCard();
    void CardShackle();
    void OnValueChange(float value);
    void OnResetCard();
    void SetDefault();
    void ShackleCard(bool faceUp);
    void FaceUp();
    void FaceDown();

    // Whether the picture is the card back (the flips and the resume test this).
    bool ShowsBack() const;
    void ShowFace();
    void ShowBack();
    // Puts the view back in its place, upright and full size, with no animation
    // running on it.
    void ResetView();

private:
    // Turns the card over in place: scale to 0, change the picture, scale back.
    void Flip();

    PlayGameController& m_game;
    FrameLoop& m_loop;
    TweenId m_flip = 0;  // the running leg of a flip, killed by the next flip
    bool m_cleared = false;
};

}  // namespace tp
