// Arbitrary bytes as the stored rewards text: reading must never crash, and an
// entry appended to whatever was stored must read back while every level read
// before keeps its codes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "records/reward_data.h"

using tp::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tp::RewardRecords before = tp::ParseRewardData(text);
    for (const auto& [level, codes] : before)
        for (const int code : codes) (void)tp::RewardItemOfCode(code);

    constexpr int kNewLevel = 1000001;  // beyond any level the text can name twice
    const std::string appended = tp::AppendRewardEntry(text, kNewLevel, {999, 3000});
    const tp::RewardRecords after = tp::ParseRewardData(appended);
    for (const auto& [level, codes] : before) {
        const auto found = after.find(level);
        Check(found != after.end() && found->second == codes);
    }
    if (!before.count(kNewLevel)) {
        const auto added = after.find(kNewLevel);
        Check(added != after.end() && added->second == std::vector<int>({999, 3000}));
    }
    return 0;
}
