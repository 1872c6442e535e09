// The "REWARD_DATA" text: reading it leniently, appending to it safely.
#include "records/reward_data.h"

#include <climits>
#include <cstdint>

namespace tp {
namespace {

// Converts between reward codes and cosmetic items, and between the stored text and a map from
// level to codes. Parsing cuts the text into entries and then fields, and drops what is not a
// plain number instead of failing. The map keeps raw codes, so one that names no item is noticed
// only when it is looked up. Nothing is shared between calls but these factors.
constexpr int kFaceFactor = 998;
constexpr int kBackGroundFactor = 999;
constexpr int kCardBackFactor = 1000;

// A plain decimal number that fits an int: digits only, no sign, no blanks.
std::optional<int> PlainNumber(std::string_view field) {
    if (field.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit value from overflowing, however long the
        // field is.
        if (value > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // With no separator left, npos as the count takes the rest of the text.
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::optional<RewardItem> RewardItemOfCode(int code) {
    if (code < 0) return std::nullopt;
    // The order decides codes that several factors divide: 997002 is 998 × 999 and reads as card
    // face 999, not background 998.
    if (code % kFaceFactor == 0) return RewardItem{RewardKind::CardFace, code / kFaceFactor};
    if (code % kBackGroundFactor == 0)
        return RewardItem{RewardKind::BackGround, code / kBackGroundFactor};
    if (code % kCardBackFactor == 0)
        return RewardItem{RewardKind::CardBack, code / kCardBackFactor};
    return std::nullopt;
}

std::optional<int> RewardCodeOf(RewardItem item) {
    if (item.index < 0) return std::nullopt;
    std::int64_t factor = kFaceFactor;
    if (item.kind == RewardKind::BackGround) factor = kBackGroundFactor;
    if (item.kind == RewardKind::CardBack) factor = kCardBackFactor;
    // Multiplied in 64 bits so the range check sees the true product: card back 2147484 gives
    // 2147484000, which exceeds INT_MAX.
    const std::int64_t code = factor * item.index;
    if (code > INT_MAX) return std::nullopt;
    return static_cast<int>(code);
}

RewardRecords ParseRewardData(std::string_view text) {
    RewardRecords records;
    for (const std::string_view entry : Split(text, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> fields = Split(entry, '-');
        const std::optional<int> level = PlainNumber(fields.front());
        if (!level || records.count(*level)) continue;
        std::vector<int> codes;
        for (std::size_t i = 1; i < fields.size(); ++i)
            if (const std::optional<int> code = PlainNumber(fields[i])) codes.push_back(*code);
        // A level without a single readable code is still stored, with an empty list, and blocks
        // later entries for that level.
        records.emplace(*level, std::move(codes));
    }
    return records;
}

std::string AppendRewardEntry(std::string_view text, int level, const std::vector<int>& codes) {
    std::string result(text);
    // "5-1998" with level 10 and code 3000 becomes "5-1998;10-3000;", while an empty text gets no
    // leading separator.
    if (!result.empty() && result.back() != ';') result += ';';
    result += std::to_string(level);
    for (const int code : codes) result += "-" + std::to_string(code);
    result += ';';
    return result;
}

}  // namespace tp
