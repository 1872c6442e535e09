// The settings screen: its check boxes and sound button as drawn and stored,
// the rotation setting applied at once, where back leads, and its layout.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "arcade_fixture.h"
#include "records/play_options.h"

namespace tp {
namespace {

// Drives the settings screen through its controller on the headless host and compares what is
// drawn with what is stored and with what the host's screen or audio reports. The screen is opened
// by the home screen's button, from a running deal, or directly with ShowMainSetting, which also
// redraws the boxes from the store. Clicks are made by calling the handlers, so a result can be
// checked straight after the call. Only a picked-up waste card and a new screen size need
// simulated time or frames to pass first.
class SettingTest : public ArcadeFixture {
protected:
    // Compares the sprite drawn, not a flag, so a box that was stored but not redrawn fails; a
    // sprite other than the checked one reads as unchecked.
    bool Checked(const Element* box) { return box->image->sprite == Setting().checked; }
    OrientationLock Lock() { return m_host->GetScreen().GetOrientationLock(); }
};

TEST_F(SettingTest, AFirstStartLocksPortraitAndChecksTheRightHand) {
    m_game->homeController().ButtonSettingClick();
    ASSERT_TRUE(Shown(Setting().mainSetting));
    EXPECT_EQ(Lock(), OrientationLock::Portrait);
    EXPECT_FALSE(Checked(Setting().autoElement));
    EXPECT_TRUE(Checked(Setting().handRight));
    EXPECT_FALSE(Checked(Setting().handLeft));
    EXPECT_EQ(Setting().soundBtn->image->sprite, "ui/sound/on");
    EXPECT_EQ(Setting().cardFaceImg->image->sprite, "face/0/8");
}

TEST_F(SettingTest, TheRotationBoxStoresAndAppliesTheSettingAtOnce) {
    Setting().ShowMainSetting(false);
    // The stored number runs against the box: a checked box stores 0 for automatic rotation, an
    // unchecked one stores 1 for portrait. The box starts unchecked, so the first click must give
    // 0.
    Setting().onButtonAutoClick();
    EXPECT_EQ(Prefs().GetInt("ORIENT_MODE"), 0);
    EXPECT_EQ(Lock(), OrientationLock::Auto);
    EXPECT_EQ(Manager().OrientMode(), SceneManager::Auto);
    EXPECT_TRUE(Checked(Setting().autoElement));
    Setting().onButtonAutoClick();
    EXPECT_EQ(Prefs().GetInt("ORIENT_MODE"), 1);
    EXPECT_EQ(Lock(), OrientationLock::Portrait);
    EXPECT_EQ(Manager().OrientMode(), SceneManager::Portrait);
    EXPECT_FALSE(Checked(Setting().autoElement));
}

TEST_F(SettingTest, TheHandBoxesStoreTheHandAndPlayNoSound) {
    Setting().ShowMainSetting(false);
    struct Case {
        bool isLeft;
        int stored;
    };
    // Each side is clicked twice in a row, because a click on the hand already chosen must keep it
    // and not toggle it. Left stores 0 and right stores 1.
    for (const Case c : {Case{true, 0}, Case{true, 0}, Case{false, 1}, Case{false, 1}}) {
        // Empties the list of started sounds, so the check after the click sees only what that
        // click started.
        m_host->GetAudio().TakeStarted();
        Setting().OnChangeHandClick(c.isLeft);
        EXPECT_EQ(Prefs().GetInt(kIsLeftKey), c.stored);
        EXPECT_EQ(Checked(Setting().handLeft), c.isLeft);
        EXPECT_EQ(Checked(Setting().handRight), !c.isLeft);
        EXPECT_TRUE(m_host->GetAudio().TakeStarted().empty());
    }
}

TEST_F(SettingTest, TheSoundButtonTurnsSoundOffAndOn) {
    Setting().ShowMainSetting(false);
    Setting().OnSoundClick();
    EXPECT_EQ(Setting().soundBtn->image->sprite, "ui/sound/off");
    EXPECT_EQ(m_host->GetAudio().MasterVolume(), 0);
    Setting().OnSoundClick();
    EXPECT_EQ(Setting().soundBtn->image->sprite, "ui/sound/on");
    EXPECT_EQ(m_host->GetAudio().MasterVolume(), 1);
}

TEST_F(SettingTest, BackLeadsWhereTheScreenWasOpenedFromAndPickersComeBackToIt) {
    m_game->homeController().ButtonSettingClick();
    Setting().OnCardFaceClick();
    EXPECT_FALSE(Shown(Setting().mainSetting));
    EXPECT_TRUE(Shown(CardFaces().group));
    CardFaces().OnBackClick();
    EXPECT_TRUE(Shown(Setting().mainSetting));
    // A visit to a picker must leave this flag false, since the back click below has to lead home
    // and not to a deal.
    EXPECT_FALSE(Setting().isPlayGame);
    Setting().OnBackClick();
    EXPECT_TRUE(Shown(m_game->homeController().alpha));

    // From a deal: back returns to the same deal, with what was just chosen.
    Prefs().SetInt(kCardBackRewardKey, 3);
    Prefs().SetInt(kBackGroundRewardKey, 3);
    Prefs().SetInt(kCardFaceRewardKey, 3);
    EnterClassis();
    Play().OnDrawClick();
    Seconds(0.5);
    // The waste after one draw identifies this deal; a fresh deal, or one set back to its start,
    // would not match it on return.
    const std::vector<int> waste = Play().CardRightValue();
    Play().OnSettingClick();
    ASSERT_TRUE(Shown(Setting().mainSetting));
    EXPECT_TRUE(Setting().isPlayGame);
    Setting().OnCardPackClick();
    // The three pickers get different items, 2 for the back, 3 for the background and 1 for the
    // face, so a choice stored under the wrong picker's key shows up in the sprites below.
    CardBacks().OnCardBackClick(*CardBacks().itemControllers[2].item);
    CardBacks().OnBackClick();
    Setting().OnBackGroundClick();
    Backgrounds().OnCardBackClick(*Backgrounds().itemControllers[3].item);
    Backgrounds().OnBackClick();
    Setting().OnCardFaceClick();
    CardFaces().OnCardBackClick(*CardFaces().itemControllers[1].item);
    CardFaces().OnBackClick();
    // The first number in the sprite name is the face chosen, so item 1 turns face/0/8 into
    // face/1/8.
    EXPECT_EQ(Setting().cardFaceImg->image->sprite, "face/1/8");
    Setting().OnBackClick();
    ASSERT_TRUE(Shown(Play().Elements().playGame));
    EXPECT_EQ(Play().CardRightValue(), waste) << "the same deal";
    EXPECT_EQ(Play().Elements().cardBack->image->sprite, "back/2");
    EXPECT_EQ(Play().Elements().backGround->image->sprite, "bg/3");
    // The cards already dealt must be redrawn with the new face too, not just the preview on the
    // settings screen.
    EXPECT_EQ(Play().CardValue()[0], "face/1/0");
}

// A stored value other than 1 (a text, another number) shows off and a touch
// turns it on; each touch stores the box as drawn and clicks.
TEST_F(SettingTest, ThePlayOptionBoxesShowAndStoreTheirKeys) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool drawnOn;
    };
    const std::string_view keys[] = {kWinnableOnlyKey, kSmartHintsKey};
    for (const std::string_view key : keys) {
        const Case cases[] = {
            {"missing", [&] { Prefs().DeleteKey(key); }, false},
            {"on", [&] { Prefs().SetInt(key, 1); }, true},
            {"off", [&] { Prefs().SetInt(key, 0); }, false},
            {"another number", [&] { Prefs().SetInt(key, 7); }, false},
            {"text", [&] { Prefs().SetString(key, "1"); }, false},
        };
        Element* box = key == kWinnableOnlyKey ? Setting().winnableOnly : Setting().smartHints;
        // The cases share one key and run in order, so each must first overwrite or delete what
        // the click of the case before it stored.
        for (const Case& c : cases) {
            c.store();
            Setting().ShowMainSetting(false);
            EXPECT_EQ(Checked(box), c.drawnOn) << key << ", " << c.name;
            m_host->GetAudio().TakeStarted();
            if (key == kWinnableOnlyKey)
                Setting().OnWinnableOnlyClick();
            else
                Setting().OnSmartHintsClick();
            // The click flips the box as drawn, not the raw value: a stored 7 is drawn off, so the
            // click stores 1, while a stored 1 is drawn on and becomes 0.
            EXPECT_EQ(Checked(box), !c.drawnOn) << key << ", " << c.name;
            EXPECT_EQ(Prefs().GetInt(key), c.drawnOn ? 0 : 1) << key << ", " << c.name;
            EXPECT_FALSE(m_host->GetAudio().TakeStarted().empty()) << "a click";
        }
    }
    // Opposite values in the two keys would expose a box that reads the other one's key.
    Prefs().SetInt(kWinnableOnlyKey, 1);
    Prefs().SetInt(kSmartHintsKey, 0);
    Setting().ShowMainSetting(false);
    EXPECT_TRUE(Checked(Setting().winnableOnly)) << "the two boxes are separate";
    EXPECT_FALSE(Checked(Setting().smartHints));
}

TEST_F(SettingTest, ItsLayoutFollowsTheShapeOfTheScreen) {
    Prefs().SetInt("ORIENT_MODE", 0);
    // The setting was written straight to the store, without the box's handler, so the manager has
    // to be told to read it before the layout may turn.
    Manager().checkOrientOnLoad();
    Setting().ShowMainSetting(false);
    EXPECT_EQ(Setting().sound->LocalPosition(), (Vec2{0, 555}));
    // A square screen takes the landscape positions.
    m_host->GetScreen().SetSize({1200, 1200});
    // The layout follows a new size while frames run, not inside SetSize.
    Frames(2);
    EXPECT_EQ(Setting().sound->LocalPosition(), (Vec2{410, -155}));
    EXPECT_EQ(Setting().orient->LocalPosition(), (Vec2{-53, 310}));
    // Very wide: the controls rise, the picker buttons stay.
    m_host->GetScreen().SetSize({2340, 1080});
    Frames(2);
    // The sound control moves from -155 to -80, which is 75 units higher than on the square
    // screen.
    EXPECT_EQ(Setting().sound->LocalPosition(), (Vec2{410, -80}));
    EXPECT_EQ(Setting().hand->LocalPosition(), (Vec2{195, 260}));
    EXPECT_EQ(Setting().cardBack->LocalPosition(), (Vec2{0, 125}));
}

}  // namespace
}  // namespace tp
