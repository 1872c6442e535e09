// Setting out the celebration cards, and the completion step.
#include "arcade/win_celebration.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/audio_controller.h"
#include "shell/scene_manager.h"

namespace tp {

// Plays the card figure over the play screen: Create gathers the cards once, RunWinCelebration
// lays them on the waste and starts a RectangleAnim, and the figure calls Complete back when it
// ends. The card tweens live in the platform's loop under each card's image, so they are killed
// here and before a restart, not left to run on. The figure's callbacks capture this object, which
// must therefore stay in place while a figure runs.
WinCelebration::~WinCelebration() {
    for (const AnimEnd& card : m_cards) m_platform.loop.tweens.Kill(card.image);
}

Result<std::unique_ptr<WinCelebration>> WinCelebration::Create(Platform& platform,
                                                               Element& playScreen,
                                                               AudioController& audio,
                                                               SceneManager& manager) {
    std::unique_ptr<WinCelebration> celebration(new WinCelebration(platform, audio, manager));
    Result<Element*> center = Require(playScreen, "Center");
    if (!center) return center.Failure();
    Result<Element*> endAnim = Require(playScreen, "EndAnim", Needs::Group);
    if (!endAnim) return endAnim.Failure();
    celebration->m_center = center.Value();
    celebration->m_endAnim = endAnim.Value();
    for (const auto& child : celebration->m_endAnim->Children())
        if (child->image)
            celebration->m_cards.push_back({child.get(), CardNumberOfName(child->name)});
    const std::size_t count = celebration->m_cards.size();
    // Zero needs its own test because 0 % 4 is also 0. With 52 cards the check passes, with 50 it
    // fails.
    if (count == 0 || count % 4 != 0)
        return Error{"element '" + celebration->m_endAnim->Path() +
                     "' must hold celebration cards in a multiple of 4"};
    // Made here already so that rect() has a figure to return before the first celebration.
    celebration->m_rect = celebration->NewFigure();
    return celebration;
}

std::unique_ptr<RectangleAnim> WinCelebration::NewFigure() {
    return std::make_unique<RectangleAnim>(
        m_platform.loop.tweens, m_center->WorldPosition(), [this] { m_audio.PlaySoundSortCard(); },
        [this] { Complete(); });
}

void WinCelebration::RunWinCelebration(const CelebrationFacts& facts,
                                       std::function<void(bool dealNext)> done) {
    m_done = std::move(done);
    const ScreenSize size = m_platform.screen.Size();
    // Only a screen strictly wider than high is locked to landscape; a square one counts as
    // portrait.
    m_platform.screen.SetOrientationLock(size.width > size.height ? OrientationLock::LandscapeLeft
                                                                  : OrientationLock::Portrait);
    // A celebration begun while another runs takes its cards over.
    for (const AnimEnd& card : m_cards) m_platform.loop.tweens.Kill(card.image);
    ShowScreen(*m_endAnim);
    LayCardsOnWaste(facts);
    // Each run gets a new figure, replacing the old one once the cards' tweens are gone.
    m_rect = NewFigure();
    m_rect->timeScale = facts.timeScale;
    m_running = true;
    m_rect->DrawRectangle(m_cards);
}

void WinCelebration::LayCardsOnWaste(const CelebrationFacts& facts) {
    for (const AnimEnd& card : m_cards) {
        const std::size_t value = static_cast<std::size_t>(card.stt);
        // A number beyond the faces leaves the card its present sprite. A negative number turns
        // into a huge std::size_t and fails the same test.
        if (value < facts.faces.size()) card.image->image->sprite = facts.faces[value];
        card.image->SetWorldPosition(facts.waste);
    }
}

// The figure is done before the next deal begins, so that the deal's own
// animation holds the play screen as every deal does.
void WinCelebration::Complete() {
    m_manager.checkOrientOnLoad();
    // Read before m_done runs, since the callback may deal again and change what is shown.
    const bool stillShown = IsScreenVisible(*m_endAnim);
    m_rect->Reset();
    m_running = false;
    if (m_done) m_done(stillShown);
}

}  // namespace tp
