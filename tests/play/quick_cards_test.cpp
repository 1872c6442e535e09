// Quick cards halve every card movement and the win celebration, measured on
// the virtual clock; a card that won't play and a win buzz the device unless
// the player turned vibration off.
#include <gtest/gtest.h>

#include <functional>

#include "arcade/win_celebration.h"
#include "play_fixture.h"
#include "records/play_options.h"
#include "shell/popup_controller.h"

namespace tp {
namespace {

class QuickCardsTest : public PlayFixture {
protected:
    // Frames until `done` holds, at most ten seconds' worth.
    int FramesUntil(const std::function<bool()>& done) {
        int frames = 0;
        while (!done() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    int DealFrames(bool quick) {
        SetOption(Prefs(), kQuickCardsKey, quick);
        Play().NewGame();
        return FramesUntil([this] { return !Play().IsAnimDraw(); });
    }
};

// The deal animation: the orientation settles, the cards fly out and the first
// card turns, each in half the time (two cards leave each frame).
TEST_F(QuickCardsTest, HalveTheDealAnimation) {
    EnterClassis();
    const int normal = DealFrames(false);
    const int quick = DealFrames(true);
    EXPECT_GT(normal, 60);
    EXPECT_NEAR(quick, normal / 2.0, 2) << normal << " frames, quick " << quick;
}

// A draw, a play and an undo, each until the deal takes the next touch.
TEST_F(QuickCardsTest, HalveEveryCardMovement) {
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    const Case cases[] = {
        {"draw", [this] { Play().OnDrawClick(); }},
        {"play", [this] { Play().OnCardClick(Card(0)); }},
        {"undo",
         [this] {
             Play().OnCardClick(Card(0));
             Seconds(2.5);
             Play().Undo();
         }},
    };
    for (const Case& c : cases) {
        int frames[2] = {};
        for (const bool quick : {false, true}) {
            SetOption(Prefs(), kQuickCardsKey, quick);
            Arrange(Deal({{0, V(6)}}, {V(5)}, {V(9)}));
            c.move();
            frames[quick] = FramesUntil([this] { return !Play().CardsInFlight(); });
        }
        EXPECT_GT(frames[0], 10) << c.name;
        EXPECT_NEAR(frames[1], frames[0] / 2.0, 1.5) << c.name << ": " << frames[0] << " frames";
    }
}

TEST_F(QuickCardsTest, HalveTheWinCelebration) {
    int frames[2] = {};
    for (const bool quick : {false, true}) {
        SetOption(Prefs(), kQuickCardsKey, quick);
        Arrange(NearlyWon(0), SceneManager::Arcade);
        Play().OnCardClick(Card(25));
        Seconds(2);
        m_game->popupController().OnButtonNextClick();
        Frames(1);
        ASSERT_TRUE(m_game->winCelebration().IsRunning());
        frames[quick] = FramesUntil([this] { return !m_game->winCelebration().IsRunning(); });
        Seconds(3);
    }
    EXPECT_GT(frames[0], 120);
    EXPECT_NEAR(frames[1], frames[0] / 2.0, 3) << frames[0] << " frames";
}

// 40 ms for a card that won't play, 250 ms for a win; nothing with the box off.
TEST_F(QuickCardsTest, ARefusedCardAndAWinVibrateUnlessTurnedOff) {
    const std::vector<int>& buzzes = m_host->GetApp().Vibrations();
    Arrange(NearlyWon(0));
    Play().OnCardClick(Card(25));  // the last peak, and the win
    Seconds(1.5);
    ASSERT_EQ(Play().Session().End(), DealEnd::Won);
    EXPECT_EQ(buzzes, (std::vector<int>{250}));

    Arrange(Deal({{0, V(9)}}, {V(5)}));
    Play().OnCardClick(Card(0));
    Seconds(0.5);
    EXPECT_EQ(buzzes, (std::vector<int>{250, 40}));

    SetOption(Prefs(), kVibrationKey, false);
    Play().OnCardClick(Card(0));
    Seconds(0.5);
    Arrange(NearlyWon(0));
    Play().OnCardClick(Card(25));
    Seconds(1.5);
    EXPECT_EQ(buzzes, (std::vector<int>{250, 40})) << "the box off, nothing";
}

}  // namespace
}  // namespace tp
