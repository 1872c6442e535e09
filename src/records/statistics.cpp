// The statistics text, read figure by figure so that one bad figure costs only
// itself, and the deal's life written with the figures it changes.
#include "records/statistics.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <utility>

#include "records/play_options.h"

namespace tp {
namespace {

// The mark is a set of bits: 0 to 3 are its valid values, and 3 is a counted deal dealt with
// winnable deals only.
constexpr int kMarkCounted = 1;
constexpr int kMarkWinnableOnly = 2;

// ResetStatistics walks this list, so a mode left out of it would keep its figures.
constexpr std::array<GameMode, 3> kModes{Arcade, Classis, Daily};

// A plain decimal number of at most `limit`: digits only, no sign, no blanks.
std::optional<std::int64_t> PlainNumber(std::string_view field, std::int64_t limit) {
    if (field.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit also prevents overflow: the value is at most the limit before
        // it is multiplied by ten, and the largest limit used, 2 to the 53rd, leaves ample room in
        // 64 bits.
        if (value > limit) return std::nullopt;
    }
    return value;
}

// The figures by their names in the text, in the order they are written; the
// total of the winning times, which needs more than an int, comes last.
struct IntField {
    std::string_view name;
    int ModeStatistics::*figure;
};
// Parsing and formatting both run over this table, so a figure added here is read and written
// alike. The names are the stored form: renaming one makes the figure in existing texts read as 0.
constexpr std::array<IntField, 7> kIntFields{{
    {"played", &ModeStatistics::played},
    {"won", &ModeStatistics::won},
    {"streak", &ModeStatistics::streak},
    {"bestStreak", &ModeStatistics::bestStreak},
    {"bestSeconds", &ModeStatistics::bestSeconds},
    {"winnableOnly", &ModeStatistics::wonWinnableOnly},
    {"anyDeal", &ModeStatistics::wonAnyDeal},
}};
constexpr std::string_view kTotalSecondsName = "totalSeconds";
// Far beyond any real total, and small enough that adding a win's time can't overflow.
constexpr std::int64_t kMaxTotalSeconds = std::int64_t{1} << 53;

// Stops at INT_MAX, since going past it would overflow a signed int.
void AddOne(int& figure) {
    if (figure < INT_MAX) ++figure;
}

// A stored number outside 0 to 3 is taken as no mark at all, rather than having its low bits
// trusted.
int Mark(Preferences& prefs, GameMode mode) {
    const int mark = prefs.GetInt(DealMarkKey(mode));
    return mark >= 0 && mark <= (kMarkCounted | kMarkWinnableOnly) ? mark : 0;
}

void Write(Preferences& prefs, GameMode mode, const ModeStatistics& stats) {
    prefs.SetString(StatisticsKey(mode), FormatStatistics(stats));
}

// The deal in the slot has ended or been abandoned: its mark is cleared and
// `change` applied to figures that count it as played.
template <typename Change>
void EndDeal(Preferences& prefs, GameMode mode, Change change) {
    PrefsTransaction transaction(prefs);
    const int mark = Mark(prefs, mode);
    ModeStatistics stats = ReadStatistics(prefs, mode);
    if (!(mark & kMarkCounted)) AddOne(stats.played);
    change(stats, mark);
    Write(prefs, mode, stats);
    prefs.SetInt(DealMarkKey(mode), 0);
    transaction.Commit();
}

// Only the current streak ends; the best one stands. The unnamed parameter is the mark that
// EndDeal passes to every change.
void CountLoss(ModeStatistics& stats, int) {
    stats.streak = 0;
}

}  // namespace

std::string StatisticsKey(GameMode mode) {
    switch (mode) {
        case Arcade:
            return "STATS_ARCADE";
        case Classis:
            return "STATS_CLASSIS";
        case Daily:
            break;
    }
    return "STATS_DAILY";
}

std::string DealMarkKey(GameMode mode) {
    return "STATS_DEAL" + std::to_string(static_cast<int>(mode));
}

int AverageSeconds(const ModeStatistics& stats) {
    if (stats.won <= 0 || stats.totalSeconds <= 0) return 0;
    // Adding half the divisor rounds to the nearest: 11 seconds over 4 wins is (11 + 2) / 4 = 3,
    // where plain division gives 2.
    const std::int64_t average = (stats.totalSeconds + stats.won / 2) / stats.won;
    return static_cast<int>(std::min<std::int64_t>(average, INT_MAX));
}

int WinPercent(const ModeStatistics& stats) {
    if (stats.played <= 0 || stats.won <= 0) return 0;
    // Widened before multiplying, because a large win count times 100 would not fit an int. Two
    // wins of three give 200 / 3 = 66.
    const std::int64_t percent = std::int64_t{stats.won} * 100 / stats.played;
    // The text may claim more wins than deals, as its figures are read independently, so the share
    // is capped.
    return static_cast<int>(std::min<std::int64_t>(percent, 100));
}

ModeStatistics ParseStatistics(std::string_view text) {
    ModeStatistics stats;
    std::array<bool, kIntFields.size()> seen{};
    bool seenTotal = false;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        // The last entry has no semicolon after it, so the rest of the text is consumed there;
        // otherwise the separator goes too, and the loop always shortens the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = entry.substr(0, equals);
        const std::string_view value = entry.substr(equals + 1);
        if (name == kTotalSecondsName) {
            // A name is marked as seen before its value is judged, so in
            // "totalSeconds=x;totalSeconds=400" the malformed first value stands, as 0.
            if (std::exchange(seenTotal, true)) continue;
            stats.totalSeconds = PlainNumber(value, kMaxTotalSeconds).value_or(0);
            continue;
        }
        for (std::size_t i = 0; i < kIntFields.size(); ++i) {
            // The name is compared first, so the exchange marks only the figure that matches.
            if (kIntFields[i].name != name || std::exchange(seen[i], true)) continue;
            stats.*kIntFields[i].figure = static_cast<int>(PlainNumber(value, INT_MAX).value_or(0));
        }
    }
    return stats;
}

std::string FormatStatistics(const ModeStatistics& stats) {
    std::string text;
    const auto add = [&text](std::string_view name, std::int64_t value) {
        if (!text.empty()) text += ';';
        text += name;
        text += '=';
        text += std::to_string(std::max<std::int64_t>(value, 0));
    };
    for (const IntField& field : kIntFields) add(field.name, stats.*field.figure);
    add(kTotalSecondsName, stats.totalSeconds);
    return text;
}

// The run is filled in from its own key. FormatStatistics leaves it out, so writing these figures
// back does not touch the stored run.
ModeStatistics ReadStatistics(Preferences& prefs, GameMode mode) {
    ModeStatistics stats = ParseStatistics(prefs.GetString(StatisticsKey(mode)));
    stats.longestRun = ReadLongestRun(prefs, mode);
    return stats;
}

void NoteDealDealt(Preferences& prefs, GameMode mode) {
    const int mark = WinnableOnly(prefs) ? kMarkWinnableOnly : 0;
    PrefsTransaction transaction(prefs);
    // The old mark must be examined before the new one replaces it. This deal was already counted
    // as played, so only the streak changes; an uncounted deal is replaced without touching the
    // figures.
    if (Mark(prefs, mode) & kMarkCounted) EndDeal(prefs, mode, CountLoss);
    // Set after EndDeal, which writes 0 to the same key and would wipe the new deal's mark.
    prefs.SetInt(DealMarkKey(mode), mark);
    transaction.Commit();
}

void NoteDealPlayed(Preferences& prefs, GameMode mode) {
    // Every move asks; only the first opens a group, in which the mark is read
    // again as stored now.
    if (Mark(prefs, mode) & kMarkCounted) return;
    PrefsTransaction transaction(prefs);
    const int mark = Mark(prefs, mode);
    if (!(mark & kMarkCounted)) {
        ModeStatistics stats = ReadStatistics(prefs, mode);
        AddOne(stats.played);
        Write(prefs, mode, stats);
        // The winnable-only bit is kept, turning 2 into 3, because NoteDealWon needs it to choose
        // which count of wins to raise.
        prefs.SetInt(DealMarkKey(mode), mark | kMarkCounted);
    }
    transaction.Commit();
}

bool IsDealCounted(Preferences& prefs, GameMode mode) {
    return (Mark(prefs, mode) & kMarkCounted) != 0;
}

void NoteDealWon(Preferences& prefs, GameMode mode, int seconds) {
    const int time = std::max(seconds, 0);
    EndDeal(prefs, mode, [time](ModeStatistics& stats, int mark) {
        AddOne(stats.won);
        AddOne(stats.streak);
        // Compared after the streak has grown, so the win just noted counts towards the best.
        stats.bestStreak = std::max(stats.bestStreak, stats.streak);
        // A best of 0 means none yet, so a first win of 95 seconds is taken; a later 120 leaves it
        // at 95.
        if (stats.bestSeconds <= 0 || time < stats.bestSeconds) stats.bestSeconds = time;
        stats.totalSeconds = std::min(stats.totalSeconds + time, kMaxTotalSeconds);
        AddOne(mark & kMarkWinnableOnly ? stats.wonWinnableOnly : stats.wonAnyDeal);
    });
}

void NoteDealLost(Preferences& prefs, GameMode mode) {
    EndDeal(prefs, mode, CountLoss);
}

std::string LongestRunKey(GameMode mode) {
    return StatisticsKey(mode) + "_RUN";
}

int ReadLongestRun(Preferences& prefs, GameMode mode) {
    return std::max(prefs.GetInt(LongestRunKey(mode)), 0);
}

void NoteLongestRun(Preferences& prefs, GameMode mode, int run) {
    // Writes only for a strictly longer run, so calls with shorter or equal runs leave the store
    // alone.
    if (run > ReadLongestRun(prefs, mode)) prefs.SetInt(LongestRunKey(mode), run);
}

void ResetStatistics(Preferences& prefs) {
    PrefsTransaction transaction(prefs);
    for (const GameMode mode : kModes) {
        prefs.DeleteKey(StatisticsKey(mode));
        prefs.DeleteKey(LongestRunKey(mode));
        const int mark = Mark(prefs, mode);
        // Clears the counted bit and keeps the winnable-only one, so 3 becomes 2. The next move or
        // the deal's end then counts it as played in the fresh figures.
        if (mark & kMarkCounted) prefs.SetInt(DealMarkKey(mode), mark & ~kMarkCounted);
    }
    transaction.Commit();
}

}  // namespace tp
