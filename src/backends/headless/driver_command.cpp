// Parses the driver's command lines. Every malformed line becomes an Error that
// says what was expected, so a script author sees the mistake in the reply.
#include "backends/headless/driver_command.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tp {
namespace {

// Reads one script line into a DriverCommand without touching the game. ParseDriverCommand takes
// the first word as the command name and either checks the arguments itself or passes the
// remainder to the parser for taps, expectations or preferences. The small helpers work on views
// into the caller's line, and text that must outlive it is copied into the command's strings.
// Numbers are range-checked before they are narrowed, so the driver gets values that fit its
// fields.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits off the first word; `rest` keeps the remainder, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const auto end = rest.find_first_of(" \t");
    // Without a separator end is npos, and substr then takes the whole text as the word.
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

// Takes its view by value, so the caller's own remainder stays whole after the split.
std::vector<std::string_view> Words(std::string_view rest) {
    std::vector<std::string_view> words;
    while (!(rest = Trim(rest)).empty()) words.push_back(NextWord(rest));
    return words;
}

bool ParseInteger(std::string_view text, long long& out) {
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be the number: "12x" stops early and is refused, and so are "+5", which
    // from_chars does not read, and values too large for long long.
    return ec == std::errc{} && ptr == end;
}

// Floating point through strtod: from_chars of doubles is missing from the
// browser build's library.
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty() || text.size() > 64) return false;
    // strtod needs a terminated string, which a view into the line does not promise.
    const std::string copy(text);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    // The end check refuses trailing text such as "1.5px"; the finite check refuses "inf", "nan"
    // and overflow such as "1e999".
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

Error Usage(std::string_view what) {
    return Error{"usage: " + std::string(what)};
}

// "@Controller.Handler(args)#K" into the binding text and K.
Result<DriverCommand> ParseBindingTarget(DriverCommand command, std::string_view target,
                                         std::string_view usage) {
    if (target.size() < 2 || target[0] != '@') return Usage(usage);
    target.remove_prefix(1);
    const auto hash = target.rfind('#');
    const auto close = target.rfind(')');
    // A '#' counts as the button number only after the last ')', so that arguments may hold one.
    // "@A.B(x)#2" gives the binding A.B(x) and index 2, while "@A.B(#1)" is kept whole with index
    // 0.
    if (hash != std::string_view::npos && (close == std::string_view::npos || hash > close)) {
        long long k = 0;
        if (!ParseInteger(target.substr(hash + 1), k) || k < 0 || k > 100000)
            return Error{"the button number after '#' must be a whole number from 0"};
        command.index = static_cast<int>(k);
        target = target.substr(0, hash);
    }
    // Catches "@#3", which is long enough for the first test but has no binding before the number.
    if (target.empty()) return Usage(usage);
    command.binding = std::string(target);
    return command;
}

Result<DriverCommand> ParseTapOrLocate(bool tap, std::string_view rest) {
    const std::string_view usage = tap ? "tap @Controller.Handler[#K] | tap card N | tap X Y"
                                       : "locate @Controller.Handler[#K] | locate card N";
    DriverCommand command;
    if (Trim(rest).starts_with('@')) {
        command.kind = tap ? DriverCommand::Kind::TapBinding : DriverCommand::Kind::LocateBinding;
        // A binding may hold spaces inside its argument list: take the rest whole.
        return ParseBindingTarget(command, Trim(rest), usage);
    }
    const auto words = Words(rest);
    // Must come before the two-number form, or "tap card 5" would be read as a point and refused
    // because "card" is no number.
    if (words.size() == 2 && words[0] == "card") {
        long long n = 0;
        if (!ParseInteger(words[1], n) || n < 0 || n > 100000)
            return Error{"the card number must be a whole number from 0"};
        command.kind = tap ? DriverCommand::Kind::TapCard : DriverCommand::Kind::LocateCard;
        command.index = static_cast<int>(n);
        return command;
    }
    if (tap && words.size() == 2) {
        if (!ParseNumber(words[0], command.x1) || !ParseNumber(words[1], command.y1))
            return Error{"tap X Y takes two numbers (screen pixels)"};
        command.kind = DriverCommand::Kind::TapPoint;
        return command;
    }
    return Usage(usage);
}

Result<DriverCommand> ParseExpect(std::string_view rest) {
    DriverCommand command;
    command.kind = DriverCommand::Kind::Expect;
    command.path = std::string(NextWord(rest));
    command.op = std::string(NextWord(rest));
    // All that follows the operator is the value, so a JSON string may hold spaces. Only emptiness
    // is checked here; whether it is valid JSON is found when the expectation runs.
    command.value = std::string(rest);
    static const char* const kOps[] = {"==", "!=", "<", "<=", ">", ">="};
    bool known = false;
    for (const char* op : kOps) known = known || command.op == op;
    if (command.path.empty() || !known || command.value.empty())
        return Usage("expect PATH OP VALUE, OP one of == != < <= > >=, VALUE a JSON value");
    return command;
}

Result<DriverCommand> ParsePref(std::string_view rest) {
    DriverCommand command;
    const std::string_view verb = NextWord(rest);
    const std::string_view usage =
        "pref get KEY | pref set KEY int N | pref set KEY string TEXT | pref delete KEY";
    command.key = std::string(NextWord(rest));
    if (command.key.empty()) return Usage(usage);
    // Anything left after the key makes the command fall through to the usage error: "pref get a
    // b" is refused, not read as the key a.
    if (verb == "get" && rest.empty()) {
        command.kind = DriverCommand::Kind::PrefGet;
        return command;
    }
    if (verb == "delete" && rest.empty()) {
        command.kind = DriverCommand::Kind::PrefDelete;
        return command;
    }
    if (verb == "set") {
        const std::string_view type = NextWord(rest);
        if (type == "int") {
            long long n = 0;
            // The remainder is parsed as one number, so "5 6" fails. The range is tested on the
            // long long, before the cast to int could change the value.
            if (!ParseInteger(rest, n) || n < INT32_MIN || n > INT32_MAX)
                return Error{"pref set KEY int N takes a 32-bit whole number"};
            command.kind = DriverCommand::Kind::PrefSetInt;
            command.intValue = static_cast<int>(n);
            return command;
        }
        if (type == "string") {
            command.kind = DriverCommand::Kind::PrefSetString;
            // The text may be empty, so "pref set KEY string" with nothing after it stores an
            // empty string. Spaces between its words are kept.
            command.value = std::string(rest);
            return command;
        }
    }
    return Usage(usage);
}

}  // namespace

Result<DriverCommand> ParseDriverCommand(std::string_view line) {
    // A string value of `pref set` runs to the end of the line: keep its spaces
    // but not the line ending.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view trimmed = Trim(rest);
    DriverCommand command;
    // A new command has the kind Skip, so returning it unchanged marks a line with nothing to run.
    if (trimmed.empty() || trimmed[0] == '#') return command;

    const std::string_view name = NextWord(rest);
    // Both forms are needed: commands with a fixed number of arguments use the words, while those
    // that take free text use rest, which the split leaves alone.
    const auto words = Words(rest);
    using Kind = DriverCommand::Kind;

    if (name == "wait") {
        // The count is tested first, so words[0] is read only when it exists. The upper limit
        // keeps the frame count worked out from the seconds within bounds.
        if (words.size() != 1 || !ParseNumber(words[0], command.seconds) || command.seconds < 0 ||
            command.seconds > 1e6)
            return Usage("wait S, S seconds from 0");
        command.kind = Kind::Wait;
        return command;
    }
    if (name == "frames") {
        if (words.size() != 1 || !ParseInteger(words[0], command.count) || command.count < 0 ||
            command.count > 100000000)
            return Usage("frames N, N a whole number from 0");
        command.kind = Kind::Frames;
        return command;
    }
    if (name == "tap") return ParseTapOrLocate(true, rest);
    if (name == "locate") return ParseTapOrLocate(false, rest);
    if (name == "swipe") {
        if (words.size() != 4 || !ParseNumber(words[0], command.x1) ||
            !ParseNumber(words[1], command.y1) || !ParseNumber(words[2], command.x2) ||
            !ParseNumber(words[3], command.y2))
            return Usage("swipe X1 Y1 X2 Y2 (screen pixels)");
        command.kind = Kind::Swipe;
        return command;
    }
    if (name == "key") {
        // PressKey relies on this list: it takes a name other than back or left as right, so a new
        // key must be added in both places.
        if (words.size() != 1 || (words[0] != "back" && words[0] != "left" && words[0] != "right"))
            return Usage("key back | key left | key right");
        command.kind = Kind::Key;
        command.key = std::string(words[0]);
        return command;
    }
    if (name == "screen") {
        long long w = 0, h = 0;
        // Zero and negative sizes are refused, and the upper limit makes the casts to int below
        // exact.
        if (words.size() != 2 || !ParseInteger(words[0], w) || !ParseInteger(words[1], h) ||
            w < 1 || h < 1 || w > 16384 || h > 16384)
            return Usage("screen W H, each from 1 to 16384 pixels");
        command.kind = Kind::Screen;
        command.width = static_cast<int>(w);
        command.height = static_cast<int>(h);
        return command;
    }
    if (name == "app") {
        if (words.size() != 1 || (words[0] != "background" && words[0] != "foreground"))
            return Usage("app background | app foreground");
        command.kind = Kind::App;
        command.inFront = words[0] == "foreground";
        return command;
    }
    // With an argument the test fails and the line runs on to the last error, so "dump all" is
    // reported as an unknown command; quit works the same way.
    if (name == "dump" && words.empty()) {
        command.kind = Kind::Dump;
        return command;
    }
    if (name == "expect") return ParseExpect(rest);
    if (name == "pref") return ParsePref(rest);
    if (name == "screenshot") {
        if (rest.empty()) return Usage("screenshot PATH");
        command.kind = Kind::Screenshot;
        // Takes the remainder whole, so a path may hold spaces without quotes; quotes would become
        // part of the path.
        command.path = std::string(rest);
        return command;
    }
    if (name == "quit" && words.empty()) {
        command.kind = Kind::Quit;
        return command;
    }
    return Error{"unknown command '" + std::string(name) + "'"};
}

}  // namespace tp
