// The text forms of a saved deal. Every stored string is read as outside input:
// the parsers accept what the formatters write (so a round trip gives the same
// text back) and refuse anything they can't read with an Error, which makes the
// play screen deal a new deal instead of resuming a broken one. Only the undo
// history reads more than it writes: any record type, and any place code other
// than the two piles' as a tableau card.
#include "records/saved_deal.h"

#include <charconv>
#include <optional>

namespace tp {

namespace {

constexpr int kLastCardValue = 51;

// What an Error quotes of a stored text: enough to recognise it, never all of it.
std::string Quote(std::string_view text) {
    constexpr std::size_t kMost = 24;
    if (text.size() <= kMost) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kMost)) + "...\"";
}

Error Refuse(std::string_view form, std::string_view text, std::string_view why) {
    return Error{std::string(form) + " " + Quote(text) + ": " + std::string(why)};
}

// A plain decimal number as the game writes it: digits only, no sign, no leading
// zero, small enough for an int.
std::optional<int> ParseNumber(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    if (text[0] < '0' || text[0] > '9') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> ParseCardValue(std::string_view text) {
    const std::optional<int> value = ParseNumber(text);
    if (!value || *value > kLastCardValue) return std::nullopt;
    return value;
}

// The pieces of a text in which every piece is followed by `terminator`
// ("12-5-" gives "12", "5"); none when the text does not end with it.
std::optional<std::vector<std::string_view>> TerminatedPieces(std::string_view text,
                                                              char terminator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find(terminator);
        if (end == std::string_view::npos) return std::nullopt;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return pieces;
}

void AppendCard(std::string& text, int place, int value) {
    text += std::to_string(place);
    text += '-';
    text += std::to_string(value);
    text += '-';
}

// The stock view is 1 and the waste view 2; any other code names the tableau
// card of the record's value.
int PlaceOfCode(std::string_view code) {
    if (code == "1") return kPlaceStock;
    if (code == "2") return kPlaceWaste;
    return kPlaceTableau;
}

Result<SavedUndoRecord> ParseUndoRecord(std::string_view piece) {
    constexpr std::string_view kForm = "undo record";
    const auto fields = TerminatedPieces(piece, '-');
    if (!fields || fields->empty()) return Refuse(kForm, piece, "fields must each end with \"-\"");
    if (fields->size() != 1 && fields->size() != 3 && fields->size() != 5) {
        return Refuse(kForm, piece, "expected a type and zero, one or two cards");
    }

    // A type other than a play or a draw is kept: taking it back only removes it.
    SavedUndoRecord record;
    const std::optional<int> type = ParseNumber((*fields)[0]);
    if (!type) return Refuse(kForm, piece, "the type is not a number");
    record.type = *type;

    // Each card is a place code and a card value.
    for (std::size_t card = 0; 1 + 2 * card < fields->size(); ++card) {
        const int place = PlaceOfCode((*fields)[1 + 2 * card]);
        const std::optional<int> value = ParseCardValue((*fields)[2 + 2 * card]);
        if (!value) return Refuse(kForm, piece, "a card value is not a number from 0 to 51");
        if (card == 0) {
            record.firstPlace = place;
            record.firstValue = *value;
            record.hasFirst = true;
        } else {
            record.secondPlace = place;
            record.secondValue = *value;
            record.hasSecond = true;
        }
    }
    // Taking back a play puts its card back, so a play must name one.
    if (record.type == kUndoPlay && !record.hasFirst) {
        return Refuse(kForm, piece, "a play names no card");
    }
    return record;
}

}  // namespace

std::string SlotKey(std::string_view name, int slot) {
    return std::string(name) + std::to_string(slot);
}

std::string FormatCardList(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        text += std::to_string(value);
        text += '-';
    }
    return text;
}

Result<std::vector<int>> ParseCardList(std::string_view text) {
    constexpr std::string_view kForm = "card list";
    const auto pieces = TerminatedPieces(text, '-');
    if (!pieces) return Refuse(kForm, text, "every value must end with \"-\"");
    std::vector<int> values;
    values.reserve(pieces->size());
    for (const std::string_view piece : *pieces) {
        const std::optional<int> value = ParseCardValue(piece);
        if (!value) return Refuse(kForm, text, Quote(piece) + " is not a card value from 0 to 51");
        values.push_back(*value);
    }
    return values;
}

std::string FormatTableau(const std::vector<TableauEntry>& entries) {
    std::string text;
    for (const TableauEntry& entry : entries) {
        text += std::to_string(entry.value);
        text += entry.present ? "-1;" : "-0;";
    }
    return text;
}

Result<std::vector<TableauEntry>> ParseTableau(std::string_view text) {
    constexpr std::string_view kForm = "tableau";
    const auto pieces = TerminatedPieces(text, ';');
    if (!pieces) return Refuse(kForm, text, "every entry must end with \";\"");
    std::vector<TableauEntry> entries;
    entries.reserve(pieces->size());
    for (const std::string_view piece : *pieces) {
        const std::size_t dash = piece.find('-');
        if (dash == std::string_view::npos) {
            return Refuse(kForm, text, Quote(piece) + " is not \"value-flag\"");
        }
        const std::optional<int> value = ParseCardValue(piece.substr(0, dash));
        const std::string_view flag = piece.substr(dash + 1);
        if (!value) return Refuse(kForm, text, Quote(piece) + " has no card value from 0 to 51");
        if (flag != "0" && flag != "1") {
            return Refuse(kForm, text, Quote(piece) + " is neither present (1) nor removed (0)");
        }
        entries.push_back({*value, flag == "1"});
    }
    return entries;
}

std::string FormatUndoData(const std::vector<SavedUndoRecord>& records) {
    std::string text;
    for (const SavedUndoRecord& record : records) {
        text += std::to_string(record.type);
        text += '-';
        if (record.hasFirst) {
            AppendCard(text, record.firstPlace, record.firstValue);
            if (record.hasSecond) AppendCard(text, record.secondPlace, record.secondValue);
        }
        text += ';';
    }
    return text;
}

Result<std::vector<SavedUndoRecord>> ParseUndoData(std::string_view text) {
    const auto pieces = TerminatedPieces(text, ';');
    if (!pieces) return Refuse("undo history", text, "every record must end with \";\"");
    std::vector<SavedUndoRecord> records;
    records.reserve(pieces->size());
    for (const std::string_view piece : *pieces) {
        Result<SavedUndoRecord> record = ParseUndoRecord(piece);
        if (!record) return record.Failure();
        records.push_back(record.Value());
    }
    return records;
}

std::vector<std::string> SplitSummary(std::string_view text) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    while (true) {
        const std::size_t star = text.find('*');
        fields.emplace_back(text.substr(0, star));
        if (star == std::string_view::npos) return fields;
        text.remove_prefix(star + 1);
    }
}

Result<int> SummaryNumber(std::string_view text, std::size_t index) {
    const std::vector<std::string> fields = SplitSummary(text);
    if (index >= fields.size()) {
        return Refuse("summary", text, "has no field " + std::to_string(index));
    }
    const std::optional<int> value = ParseNumber(fields[index]);
    if (!value)
        return Refuse("summary", text, "field " + std::to_string(index) + " is not a number");
    return *value;
}

}  // namespace tp
