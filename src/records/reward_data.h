// The rewards won on the Arcade gift levels, as kept under "REWARD_DATA": which
// cosmetic items each won level gave, so that the level map can show them. Pure
// parse and format functions; the caller reads and writes the store.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tp {

inline constexpr std::string_view kRewardDataKey = "REWARD_DATA";

// A reward code names one cosmetic item: k × 998 is card face k, k × 999
// background k, k × 1000 card back k, tested in that order (so 0 is card face 0).
enum class RewardKind { CardFace, BackGround, CardBack };

struct RewardItem {
    RewardKind kind = RewardKind::CardFace;
    int index = 0;
};

// The item a code names; none for a negative code or one that passes no test.
std::optional<RewardItem> RewardItemOfCode(int code);
// The code of an item; none when the index is negative or the code would not
// fit an int.
std::optional<int> RewardCodeOf(RewardItem item);

// Level number (1-based over the whole game) → the codes it gave, in order.
using RewardRecords = std::map<int, std::vector<int>>;

// "5-1998;10-3000;20-998-999-1000;": entries separated by ";", each the level
// number then its codes, separated by "-". The text is read as far as it is
// sound: empty entries and fields are skipped, an entry whose level is not a
// plain decimal number is skipped whole, a code that is not one is skipped
// alone, and of a level given twice the first entry stands.
RewardRecords ParseRewardData(std::string_view text);

// `text` with one more entry for `level` at its end, "level-code-code;". A text
// that does not end with ";" gets one first, so the entry before is kept whole.
std::string AppendRewardEntry(std::string_view text, int level, const std::vector<int>& codes);

}  // namespace tp
