// Preparing the play screen for the celebration, and its completion step.
#include "daily/win_celebration.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"

namespace tp {

// Runs the card figure over the finished deal and then hands control to the next one. Create
// collects the cards once, and each run hides the tableau, lays the cards on the waste pile and
// starts a new RectangleAnim. The figure calls back into Complete, which restores the orientation,
// resets the play screen's flags and calls the stored continuation if the celebration is still on
// view.
WinCelebration::WinCelebration(Platform& platform, PlayGameController& play, DailyHost& host)
    : m_platform(platform), m_play(play), m_host(host) {}

WinCelebration::~WinCelebration() {
    // The tweens belong to the platform's loop and not to this object, so they are ended here by
    // the card image they run on.
    for (const AnimEnd& card : m_cards) m_platform.loop.tweens.Kill(card.image);
}

Result<std::unique_ptr<WinCelebration>> WinCelebration::Create(Platform& platform,
                                                               Element& playScreen,
                                                               PlayGameController& play,
                                                               DailyHost& host) {
    std::unique_ptr<WinCelebration> celebration(new WinCelebration(platform, play, host));
    Result<Element*> center = Require(playScreen, "Center");
    if (!center) return center.Failure();
    celebration->m_center = center.Value();
    // Children without an image are passed over and do not count towards the multiple of 4.
    for (const auto& child : play.EndAnim->Children())
        if (child->image)
            celebration->m_cards.push_back({child.get(), CardNumberOfName(child->name)});
    const std::size_t count = celebration->m_cards.size();
    if (count == 0 || count % 4 != 0)
        return Error{"element '" + play.EndAnim->Path() +
                     "' must hold celebration cards in a multiple of 4"};
    celebration->m_rect = celebration->NewFigure();
    return celebration;
}

std::unique_ptr<RectangleAnim> WinCelebration::NewFigure() {
    // Both callbacks capture this object, so the figure must not outlive it; m_rect owns the
    // figure for that reason.
    return std::make_unique<RectangleAnim>(
        m_platform.loop.tweens, m_center->WorldPosition(), [this] { m_host.PlaySortSound(); },
        [this] { Complete(); });
}

void WinCelebration::RunWinCelebration(std::function<void()> next) {
    m_next = std::move(next);
    ShowWinAnim();
}

void WinCelebration::ShowWinAnim() {
    const ScreenSize size = m_platform.screen.Size();
    // The lock follows the present size, so the screen does not turn while the cards move. A
    // square screen is locked to portrait.
    m_platform.screen.SetOrientationLock(size.width > size.height ? OrientationLock::LandscapeLeft
                                                                  : OrientationLock::Portrait);
    m_play.CardBack->image->color = Color{1, 1, 1, 0};
    for (CardController* card : m_play.AllCardList) card->CardBg.scale = {0, 0};
    // A celebration begun while another runs takes its cards over.
    for (const AnimEnd& card : m_cards) m_platform.loop.tweens.Kill(card.image);
    ShowScreen(*m_play.EndAnim);
    LayCardsOnWaste();
    // The old figure is destroyed by this assignment, so the tweens that served it are killed
    // first, above.
    m_rect = NewFigure();
    m_rect->TimeScale = m_play.CardSeconds(1);
    m_running = true;
    m_rect->DrawRectangle(m_cards);
}

void WinCelebration::LayCardsOnWaste() {
    const Vec2 waste = m_play.TargetDrop->WorldPosition();
    for (const AnimEnd& card : m_cards) {
        const std::size_t value = static_cast<std::size_t>(card.Stt);
        // A card number without a face in CardValue leaves the picture as it was. A negative
        // number becomes a huge unsigned value and fails the same test.
        if (value < m_play.CardValue.size()) card.image->image->sprite = m_play.CardValue[value];
        card.image->SetWorldPosition(waste);
    }
}

// The figure is done before the next deal begins, so that the deal's own
// animation holds the play screen as every deal does.
void WinCelebration::Complete() {
    m_host.ApplyStoredOrientation();
    const bool stillShown = IsScreenVisible(*m_play.EndAnim);
    m_rect->Reset();
    m_play.isAnimDraw = false;
    m_running = false;
    // If EndAnim was hidden in the meantime, the stored continuation is not called, so no second
    // deal is started over the one on screen.
    if (stillShown) {
        m_play.ShowAds = true;
        if (m_next) m_next();
    }
}

}  // namespace tp
