// Arbitrary bytes as the stored level records: loading must give a usable table
// (the stored one or a new player's), never crash; a table that was read must be
// written back into a text that reads as the same table; and recording wins and
// best times on whatever was stored must stay safe.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/store/memory_prefs.h"
#include "records/user_data.h"

namespace {

using tp::fuzz::Check;
using tp::fuzz::NumberAt;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto table = tp::ParseUserData(text); table.Ok()) {
        Check(!table.Value().empty());
        const std::string written = tp::FormatUserData(table.Value());
        auto again = tp::ParseUserData(written);
        Check(again.Ok() && again.Value() == table.Value());
    }

    tp::MemoryPrefs prefs;
    tp::UserData records(prefs);
    prefs.SetString(tp::kUserDataKey, text);
    std::vector<tp::MapData> all = records.LoadUserData(20, 5);
    Check(!all.empty());
    Check(tp::ParseUserData(prefs.GetString(tp::kUserDataKey)).Ok());

    // Numbers taken from the input stand for a broken saved level, page and time.
    int level = NumberAt(text, 0);
    int map = NumberAt(text, 4);
    const int time = NumberAt(text, 8);
    tp::MapData won = tp::GetMapData(all, level);
    won.star = tp::StarsForTime(time, tp::kTimeRate);
    won.score = tp::ScoreForTime(time, tp::kTimeRate);
    Check(won.score >= 1);
    records.SavePoint(all, won, level, map, 20, 5);
    Check(tp::ParseUserData(prefs.GetString(tp::kUserDataKey)).Ok());
    (void)tp::LevelCountOfMap(all, map);

    prefs.SetInt(tp::TopScoreKey(1), NumberAt(text, 12));
    prefs.SetInt(tp::TopScoreKey(2), NumberAt(text, 16));
    records.SaveTopScore(time);
    return 0;
}
