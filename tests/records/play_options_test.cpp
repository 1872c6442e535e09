// The options' keys as the player's store may hold them, and the how-to-play mark.
#include "records/play_options.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/store/memory_prefs.h"
#include "records/how_to_play_record.h"
#include "records/saved_game.h"
#include "records/statistics.h"

namespace tp {
namespace {

using Store = std::function<void(Preferences&, std::string_view key)>;

// One state a key may be found in; the function puts it there under whichever key it is given, so
// the same cases serve every option.
struct StoredCase {
    const char* name;
    Store store;
};

// The order matters: the expected arrays in the test below are matched to these rows by index. The
// last row holds "1" as a string, which must not pass for the int 1.
const StoredCase kStored[] = {
    {"missing", [](Preferences&, std::string_view) {}},
    {"0", [](Preferences& p, std::string_view key) { p.SetInt(key, 0); }},
    {"1", [](Preferences& p, std::string_view key) { p.SetInt(key, 1); }},
    {"2", [](Preferences& p, std::string_view key) { p.SetInt(key, 2); }},
    {"text", [](Preferences& p, std::string_view key) { p.SetString(key, "1"); }},
};

// Quick cards and the how-to-play mark are on only for the int 1; the
// vibration is on unless the player stored the int 0.
TEST(PlayOptions, EachKeyReadsAsOnOnlyForWhatThePlayerChose) {
    const bool quick[] = {false, false, true, false, false};
    const bool vibration[] = {true, false, true, true, true};
    for (std::size_t i = 0; i < std::size(kStored); ++i) {
        // A new store for each row, or the "missing" row could find a value left by another.
        MemoryPrefs prefs;
        kStored[i].store(prefs, kQuickCardsKey);
        kStored[i].store(prefs, kVibrationKey);
        kStored[i].store(prefs, kHowToPlayKey);
        EXPECT_EQ(QuickCards(prefs), quick[i]) << kStored[i].name;
        EXPECT_EQ(Vibration(prefs), vibration[i]) << kStored[i].name;
        // The mark shares the expectations of quick cards, as both need exactly the int 1.
        EXPECT_EQ(HowToPlayClosed(prefs), quick[i]) << kStored[i].name;
    }
    MemoryPrefs prefs;
    // Turning vibration off has to leave a stored 0, because a missing key reads as on.
    SetOption(prefs, kVibrationKey, false);
    EXPECT_FALSE(Vibration(prefs));
    SetOption(prefs, kVibrationKey, true);
    EXPECT_TRUE(Vibration(prefs));
    MarkHowToPlayClosed(prefs);
    // The key is spelled out here so that a changed constant fails the test instead of losing the
    // mark players already have stored.
    EXPECT_EQ(prefs.GetInt("HOW_TO_PLAY"), 1);
}

TEST(PlayOptions, NothingIsPlayedUntilAModeCountsADealOrHoldsOne) {
    MemoryPrefs prefs;
    EXPECT_TRUE(NothingPlayedYet(prefs));
    NoteDealDealt(prefs, Daily);
    // Dealing alone leaves the played count at 0; the first NoteDealPlayed raises it and ends the
    // untouched state.
    EXPECT_TRUE(NothingPlayedYet(prefs)) << "dealt, not yet played";
    NoteDealPlayed(prefs, Daily);
    EXPECT_FALSE(NothingPlayedYet(prefs));

    // A second store with no statistics shows that a saved deal in one mode's slot is enough by
    // itself.
    MemoryPrefs resumable;
    resumable.SetInt(SlotKey(kSaveKey, Arcade), 1);
    EXPECT_FALSE(NothingPlayedYet(resumable));
}

}  // namespace
}  // namespace tp
