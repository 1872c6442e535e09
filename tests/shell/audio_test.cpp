// The sound effects: which player each operation uses and what it does there,
// the swap sound's cut, and the stored sound choice applied from start-up.
#include <gtest/gtest.h>

#include <functional>

#include "shell/audio_controller.h"
#include "shell/sound_manager.h"
#include "test_platform.h"

namespace tp {
namespace {

using Log = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no log or pending sound carries over between
// tests. Member order matters: the controller and the log reference are both initialised from
// m_test, so it must stay declared first.
class AudioTest : public ::testing::Test {
protected:
    TestPlatform m_test;
    std::unique_ptr<AudioController> m_audio = AudioController::Create(m_test.platform);
    Log& m_log = m_test.audio.log;
};

// Player 0 plays the effects, player 1 only the lose sound.
TEST_F(AudioTest, EachOperationUsesItsClipAndPlayer) {
    struct Case {
        const char* name;
        std::function<void(AudioController&)> run;
        // The complete list of calls in order, each written as the player's number, a colon and
        // the action; "1:shot3" is clip 3 on player 1.
        Log expected;
    };
    // No frame runs in this test, so only calls made at once are seen. That is why
    // PlaySwapCard(true), which also stops the player later, has a test of its own.
    const std::vector<Case> cases = {
        {"button", [](auto& a) { a.PlayButton(true); }, {"0:shot4"}},
        {"button off", [](auto& a) { a.PlayButton(false); }, {"0:stop"}},
        {"match", [](auto& a) { a.PlayMatchSuccess(true); }, {"0:shot10"}},
        {"flip", [](auto& a) { a.PlayFlipCard(true); }, {"0:shot8"}},
        {"flip off", [](auto& a) { a.PlayFlipCard(false); }, {"0:stop"}},
        {"win cuts the effects first", [](auto& a) { a.PlayWinGame(true); }, {"0:stop", "0:shot2"}},
        {"win off", [](auto& a) { a.PlayWinGame(false); }, {"0:stop"}},
        {"lose", [](auto& a) { a.PlayLoseGame(true); }, {"1:shot3"}},
        {"lose off", [](auto& a) { a.PlayLoseGame(false); }, {"1:stop"}},
        {"sort", [](auto& a) { a.PlaySoundSortCard(); }, {"0:clip0", "0:play"}},
        {"wrong", [](auto& a) { a.PlaySoundWrong(); }, {"0:shot1"}},
        {"background", [](auto& a) { a.PlayBackGroundSound(); }, {"0:clip2", "0:loop", "0:play"}},
        {"background off", [](auto& a) { a.OffBackGroundSound(); }, {"0:noloop", "0:stop"}},
        {"auto win", [](auto& a) { a.PlayAutoWin(true); }, {"0:shot5"}},
        {"hint", [](auto& a) { a.PlayShowHint(true); }, {"0:shot6"}},
        {"row", [](auto& a) { a.PlayRowClear(true); }, {"0:shot7"}},
        {"fail", [](auto& a) { a.PlayFailCard(true); }, {"0:shot11"}},
        {"swap off", [](auto& a) { a.PlaySwapCard(false); }, {"0:stop"}},
    };
    for (const Case& c : cases) {
        // The cases share one controller and one log; without this, each case would also see the
        // calls of those before it.
        m_log.clear();
        c.run(*m_audio);
        EXPECT_EQ(m_log, c.expected) << c.name;
    }
}

TEST_F(AudioTest, SwapSoundStopsTheEffectsPlayerATenthOfASecondLater) {
    m_audio->PlaySwapCard(true);
    m_audio->PlayButton(true);
    // The log is not cleared first, so this also requires that creating the controller logs
    // nothing.
    EXPECT_EQ(m_log, (Log{"0:shot9", "0:shot4"}));
    // At 60 frames a second the 0.1 s cut falls on frame 6. Checking after 5 and then 7 frames
    // stays clear of that boundary, where rounding could decide the result.
    m_test.Frames(5);  // 0.083 s
    EXPECT_EQ(m_log.size(), 2u);
    m_test.Frames(2);  // 0.117 s: the cut also ends the click started meanwhile
    EXPECT_EQ(m_log, (Log{"0:shot9", "0:shot4", "0:stop"}));
    // Half a second more without a new entry shows that the cut happens once and does not repeat.
    m_test.Frames(30);
    EXPECT_EQ(m_log.size(), 3u);
}

TEST_F(AudioTest, MuteSetsTheMasterVolume) {
    m_audio->Mute(true);
    EXPECT_TRUE(m_audio->isMute);
    EXPECT_EQ(m_test.audio.MasterVolume(), 0.0f);
    m_audio->Mute(false);
    EXPECT_EQ(m_test.audio.MasterVolume(), 1.0f);
}

TEST(SoundManagerTest, FirstStartStoresSoundOnAtFullVolume) {
    TestPlatform test;
    auto sound = SoundManager::Create(test.platform);
    // The key is inverted: "FALSE" means that sound is on.
    EXPECT_EQ(test.prefs.GetString("IS_OFF_MUSIC"), "FALSE");
    EXPECT_TRUE(sound->IsOnAudio());
    EXPECT_EQ(test.audio.MasterVolume(), 1.0f);
}

// A player who turned sound off hears nothing from the first frame of the next run.
TEST(SoundManagerTest, StoredSoundOffSilencesFromCreation) {
    TestPlatform test;
    // Must be stored before Create, since the test expects creation alone to apply it, with no
    // further call.
    test.prefs.SetString("IS_OFF_MUSIC", "TRUE");
    auto sound = SoundManager::Create(test.platform);
    EXPECT_FALSE(sound->IsOnAudio());
    EXPECT_EQ(test.prefs.GetString("IS_OFF_MUSIC"), "TRUE");
    EXPECT_EQ(test.audio.MasterVolume(), 0.0f);
}

TEST(SoundManagerTest, OnlyTrueExactlyMeansOff) {
    TestPlatform test;
    // The comparison is case-sensitive: lowercase "true" counts as sound on, and creation
    // overwrites it with "FALSE".
    test.prefs.SetString("IS_OFF_MUSIC", "true");
    auto sound = SoundManager::Create(test.platform);
    EXPECT_TRUE(sound->IsOnAudio());
    EXPECT_EQ(test.prefs.GetString("IS_OFF_MUSIC"), "FALSE");
}

TEST(SoundManagerTest, TwoTogglesRestoreTheChoice) {
    TestPlatform test;
    auto sound = SoundManager::Create(test.platform);
    // With an empty store sound starts on, so the first toggle turns it off. The new choice is in
    // the preferences as soon as the call returns.
    sound->OnOffSound();
    EXPECT_EQ(test.prefs.GetString("IS_OFF_MUSIC"), "TRUE");
    EXPECT_FALSE(sound->IsOnAudio());
    sound->OnOffSound();
    EXPECT_EQ(test.prefs.GetString("IS_OFF_MUSIC"), "FALSE");
}

}  // namespace
}  // namespace tp
