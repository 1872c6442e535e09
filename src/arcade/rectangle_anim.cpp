// The deal-out and sweep phases of the win celebration.
#include "arcade/rectangle_anim.h"

#include <string>

namespace tp {

// Moves the celebration cards through the deal-out and the sweep, and reads a card's number from
// its name. DrawRectangle sends one card, and the end of that move raises index and calls it
// again, until the cards run out and MoveRect takes over. Both use listResult, which holds the
// card indexes dealt to each corner. Clearing isDraw stops new moves from being requested but does
// not cancel those under way. The callbacks keep a reference to the caller's vector, so it must
// outlive the deal-out.
int CardNumberOfName(std::string_view name) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the end so that the last piece is closed too. "Card (12)" splits into
    // "Card", "", "12" and "", the empty second piece coming from the space next to the bracket.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == ' ' || name[i] == '(' || name[i] == ')') {
            pieces.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    if (pieces.size() < 3) return 0;
    const std::string_view number = pieces[2];
    // Six digits at most keep the value within an int.
    if (number.empty() || number.size() > 6) return 0;
    int value = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

RectangleAnim::RectangleAnim(Tweener& tweens, Vec2 center, std::function<void()> onSort,
                             std::function<void()> onComplete)
    : centerPoint(center),
      m_tweens(tweens),
      m_onSort(std::move(onSort)),
      m_onComplete(std::move(onComplete)) {
    InitPosition();
}

void RectangleAnim::InitPosition() {
    listPos = {
        Vec2{centerPoint.x, centerPoint.y + radius}, Vec2{centerPoint.x + radius, centerPoint.y},
        Vec2{centerPoint.x, centerPoint.y - radius}, Vec2{centerPoint.x - radius, centerPoint.y}};
    for (std::vector<int>& group : listResult) group.clear();
}

void RectangleAnim::DrawRectangle(std::vector<AnimEnd>& cards) {
    if (!isDraw) return;
    if (index >= static_cast<int>(cards.size())) {
        MoveRect(cards);
        // Back to the first card, ready for another deal-out.
        index = 0;
        return;
    }
    // Cards go round the corners in turn: card 5 goes to corner 1, the right one.
    const std::size_t corner = static_cast<std::size_t>(index % 4);
    listResult[corner].push_back(index);
    Element& card = *cards[static_cast<std::size_t>(index)].image;
    // The next card waits for this move to end, so at a timeScale of 1 each card adds 0.1 seconds:
    // 52 cards take about 5.2.
    m_tweens.MoveTo(card, listPos[corner], timeMove * timeScale).OnComplete([this, &cards] {
        ++index;
        DrawRectangle(cards);
    });
    if (m_onSort) m_onSort();
}

float RectangleAnim::SweepTime(int i) {
    return 1.0f + 0.005f * static_cast<float>(i) * static_cast<float>(i + 1);
}

// Every group takes the size of the top one: the cards come in fours.
void RectangleAnim::MoveRect(std::vector<AnimEnd>& cards) {
    const int n = static_cast<int>(listResult[0].size());
    if (n == 0) return;
    for (std::size_t pass = 0; pass < 4; ++pass) {
        // The remainder takes the last group, on the left, back to the top.
        const Vec2 next = listPos[(pass + 1) % 4];
        for (int i = 0; i < n && isDraw; ++i) {
            const std::vector<int>& group = listResult[pass];
            if (i >= static_cast<int>(group.size())) break;
            Element& card =
                *cards[static_cast<std::size_t>(group[static_cast<std::size_t>(i)])].image;
            TweenHandle move =
                m_tweens.MoveTo(card, next, SweepTime(i) * timeScale).SetEase(Ease::InOutQuad);
            // Sweep times rise with i, so the last entry of a group is its slowest. With 13 cards
            // a group that is i = 12, at 1.78 seconds before scaling. Hooking one move makes
            // onComplete run once for the sweep.
            if (pass == 3 && i == n - 1)
                move.OnComplete([this] {
                    if (m_onComplete) m_onComplete();
                });
            if (m_onSort) m_onSort();
        }
    }
}

void RectangleAnim::Reset() {
    for (std::vector<int>& group : listResult) group.clear();
    isDraw = true;
}

}  // namespace tp
