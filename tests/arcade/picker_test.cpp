// The cosmetic pickers: locks by counter, choosing, the selection marker, the
// decks of card faces, choices stored by another version, and the play screen
// drawing what was chosen.
#include <gtest/gtest.h>

#include "arcade_fixture.h"

namespace tp {
namespace {

// Drives the three cosmetic pickers inside a headless game and reads the outcome from the pictures
// drawn and the preferences stored. A picker takes its reward counter into account when it is
// shown, so the tests write the counter first and call Show afterwards. A click then either moves
// the marker and stores the choice, or, on a locked item, changes neither. The stored number is
// what the play screen, the settings and the deck of card faces draw from, including numbers that
// name no item.
class PickerTest : public ArcadeFixture {
protected:
    // Judges a lock by the sprite drawn, not by IsLocked, so the answer is what the player sees.
    // Indices come out in the order of itemControllers, which the comparison with Range relies on.
    static std::vector<int> Locked(const CosmeticPicker& picker) {
        std::vector<int> locked;
        for (const PickerItem& item : picker.itemControllers)
            if (item.item->image->sprite == picker.lock) locked.push_back(item.indexCard);
        return locked;
    }
    // Gives the index of the one marked item, -1 when no marker is active and -2 when several are.
    // With items 2 and 5 marked the value goes -1, 2, -2, so expecting a plain index also proves
    // that the marker is nowhere else.
    static int Marked(const CosmeticPicker& picker) {
        int marked = -1;
        for (const PickerItem& item : picker.itemControllers)
            if (item.blockCard->active) marked = marked == -1 ? item.indexCard : -2;
        return marked;
    }
    Element& Item(CosmeticPicker& picker, int k) {
        return *picker.itemControllers[static_cast<std::size_t>(k)].item;
    }
    // The end is excluded: Range(1, 4) is 1, 2, 3, and Range(1, 1) is empty.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> range;
        for (int k = from; k < to; ++k) range.push_back(k);
        return range;
    }
};

TEST_F(PickerTest, EachPickerHasAnItemForEveryCounterTheRewardsCanReach) {
    // Item 0 is open while the counter is still 0, so a counter of n needs an item with index n
    // and therefore n + 1 items: 31 takes 32 of them, and 21 takes 22.
    EXPECT_GE(CardBacks().itemControllers.size(), 32u);    // 31 once past the limit of 30
    EXPECT_GE(Backgrounds().itemControllers.size(), 22u);  // 21 once past the limit of 20
    EXPECT_EQ(CardFaces().itemControllers.size(), 16u);
}

TEST_F(PickerTest, ANewPlayerCanChooseOnlyTheFirstItemOfEachPicker) {
    // The casts give the three addresses one pointer type; a braced list of different pointer
    // types would not compile here.
    for (CosmeticPicker* picker :
         {static_cast<CosmeticPicker*>(&CardBacks()), static_cast<CosmeticPicker*>(&Backgrounds()),
          static_cast<CosmeticPicker*>(&CardFaces())}) {
        picker->Show(false);
        const int items = static_cast<int>(picker->itemControllers.size());
        EXPECT_EQ(Locked(*picker), Range(1, items));
        EXPECT_EQ(Marked(*picker), 0);
        picker->Hide();
    }
    CardBacks().Show(false);
    // Takes away the sounds started so far, so that the count below covers the click alone.
    m_host->GetAudio().TakeStarted();
    // Item 3 is locked while the counter is 0: the click is heard, but the marker and the stored
    // choice both stay at 0.
    CardBacks().OnCardBackClick(Item(CardBacks(), 3));
    EXPECT_EQ(m_host->GetAudio().TakeStarted().size(), 1u) << "the button sound";
    EXPECT_EQ(Marked(CardBacks()), 0);
    EXPECT_EQ(Prefs().GetInt(kCardBackKey), 0);
}

TEST_F(PickerTest, ARaisedCounterOpensTheNextItemTheNextTimeThePickerShows) {
    Backgrounds().Show(false);
    // Writing the counter does not redraw a picker already on display. After the next Show a
    // counter of 1 leaves items 0 and 1 open, which makes 2 the first locked one.
    Prefs().SetInt(kBackGroundRewardKey, 1);
    EXPECT_EQ(Locked(Backgrounds()).front(), 1) << "not before it is shown again";
    Backgrounds().Hide();
    Backgrounds().Show(false);
    EXPECT_EQ(Locked(Backgrounds()).front(), 2);
    Backgrounds().OnCardBackClick(Item(Backgrounds(), 1));
    EXPECT_EQ(Marked(Backgrounds()), 1);
    EXPECT_EQ(Prefs().GetInt(kBackGroundKey), 1);
    // The one already chosen keeps its marker and is stored again.
    Backgrounds().OnCardBackClick(Item(Backgrounds(), 1));
    EXPECT_EQ(Marked(Backgrounds()), 1);
    EXPECT_EQ(Prefs().GetInt(kBackGroundKey), 1);

    // A counter above the number of items leaves every item open.
    Prefs().SetInt(kCardBackRewardKey, 500);
    CardBacks().Show(false);
    EXPECT_TRUE(Locked(CardBacks()).empty());
}

TEST_F(PickerTest, TheStoredCardFaceChoosesADeckAndAnythingElseTheSixteenth) {
    struct Case {
        int stored;
        const char* first;
    };
    // A number outside 0 to 15 is not brought to the nearest deck: -1 gives deck 15, just as 20
    // does, and not deck 0.
    for (const Case c : {Case{0, "face/0/0"}, Case{14, "face/14/0"}, Case{15, "face/15/0"},
                         Case{20, "face/15/0"}, Case{-1, "face/15/0"}}) {
        SCOPED_TRACE(c.stored);
        Prefs().SetInt(kCardFaceKey, c.stored);
        const std::vector<std::string> deck = CardFaces().GetCurrentCardFace();
        ASSERT_EQ(deck.size(), 52u);
        EXPECT_EQ(deck.front(), c.first);
    }
}

// A choice that names no item (stored by another version, or by hand) draws
// item 0's picture wherever it is looked up, and marks nothing.
TEST_F(PickerTest, AStoredChoiceThatNamesNoItemDrawsTheFirstItemsPicture) {
    // The odd choices must be in the preferences before the game is created, so the fixture's game
    // is dropped and a new host and game take its place. The test framework calls TearDown once
    // more after the body, then for the game made here.
    TearDown();
    HeadlessOptions options;
    options.dataDirectory = TP_SOURCE_DIR "/data";
    m_host = std::make_unique<HeadlessHost>(options);
    m_host->Prefs().SetInt(kCardBackKey, 99);
    m_host->Prefs().SetInt(kBackGroundKey, -3);
    // Opens the card backs, so that the click on item 5 further down chooses it instead of meeting
    // a lock.
    m_host->Prefs().SetInt(kCardBackRewardKey, 200);
    auto made = Game::Create(m_host->GetPlatform());
    ASSERT_TRUE(made.Ok());
    m_game = made.Take();
    Seconds(1.1);

    EXPECT_EQ(Marked(CardBacks()), -1);
    EXPECT_EQ(Marked(Backgrounds()), -1);
    EnterClassis();
    EXPECT_EQ(Play().Elements().cardBack->image->sprite, "back/0");
    EXPECT_EQ(Play().Elements().backGround->image->sprite, "bg/0");
    Setting().ShowMainSetting(true);
    EXPECT_EQ(Setting().cardPackImg->image->sprite, "back/0");
    // The settings show the background by its thumbnail, while the play screen above draws the
    // full picture; both fall back to item 0.
    EXPECT_EQ(Setting().backGroundImg->image->sprite, "bg/0/thumb");

    // Choosing an item puts the marker on it alone.
    Setting().OnCardPackClick();
    CardBacks().OnCardBackClick(Item(CardBacks(), 5));
    EXPECT_EQ(Marked(CardBacks()), 5);
    EXPECT_EQ(Prefs().GetInt(kCardBackKey), 5);
}

TEST_F(PickerTest, TheGridFitsTheScreenInEitherOrientation) {
    for (const ScreenSize size : {ScreenSize{1080, 1920}, ScreenSize{1920, 1080}}) {
        Prefs().SetInt("ORIENT_MODE", 0);
        Manager().checkOrientOnLoad();
        m_host->GetScreen().SetSize(size);
        Frames(2);
        CardBacks().Show(false);
        Frames(1);
        // Read after the resize, because the bounds are compared with the canvas of the present
        // orientation. Its origin is the centre: a canvas 1280 wide runs from -640 to 640.
        const Vec2 canvas = m_host->GetPlatform().scaler.referenceResolution;
        for (const PickerItem& item : CardBacks().itemControllers) {
            const Rect box = item.item->WorldBounds();
            EXPECT_GE(std::min(box.w, box.h), 44);
            EXPECT_GE(box.x, -canvas.x / 2);
            EXPECT_LE(box.x + box.w, canvas.x / 2);
            EXPECT_GE(box.y, -canvas.y / 2);
        }
        CardBacks().Hide();
    }
}

}  // namespace
}  // namespace tp
