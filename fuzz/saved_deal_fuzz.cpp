// Arbitrary bytes as each text of a saved deal: each must be read or refused with
// an Error, never crash; what is read must hold only card values, and writing it
// again must give back the very text that was read (the undo history: the
// same records).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "records/saved_deal.h"

namespace {

using tp::fuzz::Check;

bool IsCardValue(int value) {
    return value >= 0 && value <= 51;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto cards = tp::ParseCardList(text); cards.Ok()) {
        for (const int value : cards.Value()) Check(IsCardValue(value));
        Check(tp::FormatCardList(cards.Value()) == text);
    }

    if (auto tableau = tp::ParseTableau(text); tableau.Ok()) {
        for (const tp::TableauEntry& entry : tableau.Value()) Check(IsCardValue(entry.value));
        Check(tp::FormatTableau(tableau.Value()) == text);
    }

    if (auto history = tp::ParseUndoData(text); history.Ok()) {
        for (const tp::SavedUndoRecord& record : history.Value()) {
            Check(record.type != tp::kUndoPlay || record.hasFirst);
            Check(!record.hasFirst || IsCardValue(record.firstValue));
            Check(!record.hasSecond || (record.hasFirst && IsCardValue(record.secondValue)));
        }
        // Any type and any place code read back, and an odd place code is written
        // again as the tableau's: what is written reads back as the same records.
        auto again = tp::ParseUndoData(tp::FormatUndoData(history.Value()));
        Check(again.Ok() && again.Value() == history.Value());
    }

    (void)tp::SplitSummary(text);
    if (auto number = tp::SummaryNumber(text, 0); number.Ok()) Check(number.Value() >= 0);
    if (auto number = tp::SummaryNumber(text, 6); number.Ok()) Check(number.Value() >= 0);
    return 0;
}
