// Parses the command line into a CommandLine. Every mistake is an Error that
// names the option, so `threepeaks` can print it and exit with status 2.
#include "app/command_line.h"

#include <charconv>
#include <cstdio>

namespace tp {
namespace {

// Passes only when the whole text is one decimal number between low and high, both ends included.
// from_chars takes no leading space or plus sign, and reports an overflow through ec. The test ptr
// == end turns down leftovers: "60x" stops at the x and fails. A number out of range is still
// written to out, so callers use out only after true.
bool ParseWhole(const std::string& text, long long low, long long high, long long& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end && out >= low && out <= high;
}

// Splits at the first x, so "1080x1920" gives 1080 and 1920, while "10x20x30" fails because
// "20x30" is not a whole number. out is written only on success, which leaves the caller's default
// size alone after a mistake.
bool ParseSize(const std::string& text, ScreenSize& out) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!ParseWhole(text.substr(0, x), 1, 16384, w) || !ParseWhole(text.substr(x + 1), 1, 16384, h))
        return false;
    // Both sides lie within 1 to 16384 here, so narrowing to int loses nothing.
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// YYYY-MM-DD, optionally followed by THH:MM:SS; the date must exist.
bool ParseDate(const std::string& text, LocalDateTime& out) {
    // The time fields start at zero, so a date given without a time means midnight.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Catches a character left over after the last number. "2026-3-15x" is also ten characters
    // long, but it fills tail, which makes four fields instead of three, and is refused.
    char tail = 0;
    int fields = 0;
    if (text.size() == 10) {
        fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail);
        if (fields != 3) return false;
    } else if (text.size() == 19) {
        fields =
            std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
        if (fields != 6) return false;
    } else {
        return false;
    }
    // The month is tested before DaysInMonth is called, so that function gets only 1 to 12. The
    // tests below zero are needed because %2d also reads a sign, as in "-1".
    if (y < 1900 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 ||
        mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return false;
    out = {y, mo, d, h, mi, s};
    return true;
}

// Gives option mistakes one wording, such as "option --fps: takes 1 to 1000"; main puts the
// program's name in front.
Error Bad(const std::string& option, const std::string& what) {
    return Error{"option " + option + ": " + what};
}

}  // namespace

// The defaults quoted here are plain text, repeated from the field initialisers of CommandLine and
// from RunHeadless (":memory:"). Change both together. The text ends with its own newline, since
// main prints it without adding one.
std::string UsageText() {
    return "Usage:\n"
           "  threepeaks [--prefs PATH] [--window WxH] [--fullscreen] [--no-ads]\n"
           "  threepeaks --headless [--script FILE|-] [--prefs PATH|:memory:] [--seed N]\n"
           "             [--date YYYY-MM-DD[THH:MM:SS]] [--screen WxH] [--fps N] [--no-ads]\n"
           "             [--journal FILE]\n"
           "  threepeaks --analyze N [--seed S] [--threads T] [--json]\n"
           "  threepeaks --solve < position.json\n"
           "  threepeaks --help | --version\n"
           "\n"
           "Playing:\n"
           "  --prefs PATH     the preferences store holding your progress (a SQLite file;\n"
           "                   by default prefs.sqlite3 in your user data folder)\n"
           "  --window WxH     open the window at this size in pixels\n"
           "  --fullscreen     start fullscreen (F11 switches at any time)\n"
           "  --no-ads         no advertisements\n"
           "\n"
           "The headless driver (for tests and tools; reads commands, prints JSON):\n"
           "  --headless       run without a window, on a virtual clock\n"
           "  --script FILE    read commands from FILE, or from standard input with -\n"
           "  --prefs PATH     the store (default :memory:, nothing kept)\n"
           "  --seed N         seed of the game's random numbers (default 1)\n"
           "  --date D         the local date and time at start (default 2026-03-15T12:00:00)\n"
           "  --screen WxH     the screen size in pixels (default 1080x1920)\n"
           "  --fps N          frames per virtual second (default 60)\n"
           "  --journal FILE   append every write to the store to FILE, before and after it\n"
           "                   lands (for tests that kill the game)\n"
           "\n"
           "Tools:\n"
           "  --analyze N      deal N deals, solve each and print how many can be won\n"
           "  --threads T      threads for --analyze (default: every core)\n"
           "  --json           print the analysis as one JSON object\n"
           "  --solve          solve the position read as JSON from standard input\n";
}

// Walks the arguments once from left to right and stops at the first mistake. A repeated option
// overwrites the earlier value, so "--fps 30 --fps 50" gives 50. Options are not tied to a mode:
// --fps without --headless is accepted and merely stored.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool seenMode = false;
    // seenMode tells a chosen mode from the default Window; without it the first mode option would
    // clash with that default. Repeating the same mode is allowed, but --headless followed by
    // --solve is an error.
    const auto setMode = [&](CommandLine::Mode mode, const std::string& option) -> Result<void> {
        if (seenMode && line.mode != mode)
            return Bad(option, "cannot be combined with another mode");
        seenMode = true;
        line.mode = mode;
        return {};
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves i onto the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like, which is what lets "--script -" work. Null
        // means that the option came last.
        const auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        long long number = 0;
        // Help and version return at once, overriding a mode already set and leaving later
        // arguments unread. A mistake further left is still reported first.
        if (option == "--help" || option == "-h") {
            line.mode = CommandLine::Mode::Help;
            return line;
        }
        if (option == "--version") {
            line.mode = CommandLine::Mode::Version;
            return line;
        }
        if (option == "--headless") {
            TP_TRY(setMode(CommandLine::Mode::Headless, option));
        } else if (option == "--solve") {
            TP_TRY(setMode(CommandLine::Mode::Solve, option));
        } else if (option == "--analyze") {
            TP_TRY(setMode(CommandLine::Mode::Analyze, option));
            const std::string* n = value();
            // The upper limit keeps the count within an int for the cast below.
            if (!n || !ParseWhole(*n, 1, 100000000, number))
                return Bad(option, "takes the number of deals, from 1");
            line.deals = static_cast<int>(number);
        } else if (option == "--prefs") {
            const std::string* path = value();
            // An empty path is refused because an empty prefsPath stands for the mode's default.
            if (!path || path->empty()) return Bad(option, "takes a file path");
            line.prefsPath = *path;
        } else if (option == "--no-ads") {
            line.noAds = true;
        } else if (option == "--window") {
            const std::string* size = value();
            if (!size || !ParseSize(*size, line.window))
                return Bad(option, "takes a size such as 720x1280");
        } else if (option == "--fullscreen") {
            line.fullscreen = true;
        } else if (option == "--script") {
            const std::string* file = value();
            if (!file || file->empty()) return Bad(option, "takes a file, or - for standard input");
            line.script = *file;
        } else if (option == "--seed") {
            const std::string* n = value();
            // The number is read as a signed 64-bit value, so seeds stop at INT64_MAX and the cast
            // to unsigned keeps the value.
            if (!n || !ParseWhole(*n, 0, INT64_MAX, number))
                return Bad(option, "takes a whole number from 0");
            line.seed = static_cast<std::uint64_t>(number);
        } else if (option == "--date") {
            const std::string* date = value();
            if (!date || !ParseDate(*date, line.date))
                return Bad(option, "takes a date such as 2026-03-15 or 2026-03-15T12:00:00");
        } else if (option == "--screen") {
            const std::string* size = value();
            if (!size || !ParseSize(*size, line.screen))
                return Bad(option, "takes a size such as 1080x1920");
        } else if (option == "--fps") {
            const std::string* n = value();
            if (!n || !ParseWhole(*n, 1, 1000, number)) return Bad(option, "takes 1 to 1000");
            line.fps = static_cast<int>(number);
        } else if (option == "--journal") {
            const std::string* file = value();
            if (!file || file->empty()) return Bad(option, "takes a file path");
            line.journal = *file;
        } else if (option == "--threads") {
            const std::string* n = value();
            // Zero is refused here: the stored 0, meaning every core, comes only from leaving the
            // option out.
            if (!n || !ParseWhole(*n, 1, 1024, number)) return Bad(option, "takes 1 to 1024");
            line.threads = static_cast<int>(number);
        } else if (option == "--json") {
            line.json = true;
        } else {
            // Stray words end up here too, and so does "--fps=60", because a value is read only
            // from the following argument.
            return Error{"unknown option '" + option + "' (see threepeaks --help)"};
        }
    }
    return line;
}

}  // namespace tp
