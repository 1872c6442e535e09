// The win celebration's figure: the celebration cards leave the waste one at a
// time for four points about the centre (top, right, bottom, left), then every
// group runs on to the next point clockwise in a staggered sweep. Every motion
// is one request to the tweening service.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/tweener.h"
#include "platform/ui/element.h"

namespace tp {

// One celebration card: its picture shows card value `stt`.
struct AnimEnd {
    Element* image = nullptr;
    int stt = 0;
};

// The number in a card's name, "Card (12)" giving 12: the third piece of the
// name split at ' ', '(' and ')'; 0 when there is none.
int CardNumberOfName(std::string_view name);

class RectangleAnim {
public:
    // `onSort` plays the sort sound of each move; `onComplete` runs when the
    // sweep's last move ends.
    RectangleAnim(Tweener& tweens, Vec2 center, std::function<void()> onSort,
                  std::function<void()> onComplete);

    void InitPosition();
    // The deal-out phase, one card a step; after the last card, the sweep.
    void DrawRectangle(std::vector<AnimEnd>& cards);
    // The sweep: every group to the next corner, all requested at once.
    void MoveRect(std::vector<AnimEnd>& cards);
    void Reset();
    void StopAnimation() { isDraw = false; }

    // Seconds of the sweep's move of entry i of a group: 1, 1.01, 1.03, ... 1.78 for i = 12
    static float SweepTime(int i);

    Vec2 centerPoint;
    float radius = 250;
    std::array<Vec2, 4> listPos;  // top, right, bottom, left
    int index = 0;
    std::array<std::vector<int>, 4> listResult;
    bool isDraw = true;
    float timeMove = 0.1f;
    // Every move's time is multiplied by it (a half with quick cards).
    float timeScale = 1;

private:
    Tweener& m_tweens;
    std::function<void()> m_onSort;
    std::function<void()> m_onComplete;
};

}  // namespace tp
