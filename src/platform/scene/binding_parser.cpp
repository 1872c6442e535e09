// The binding grammar is small enough for a hand-written scanner: two identifiers
// joined by a dot, then optionally a parenthesised list of literals.
#include "platform/scene/binding_parser.h"

#include <cmath>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

namespace tp {
namespace {

// Explicit ranges keep identifiers to ASCII whatever the locale; bytes above 0x7F match none of
// them, even where char is signed and they are negative.
bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

// Walks the text once; each Read... returns nothing and leaves `problem` set when
// the text does not fit.
class BindingScanner {
public:
    // The text is viewed, not copied, so it must outlive the scanner.
    explicit BindingScanner(std::string_view text) : m_text(text) {}

    // Parses from left to right while building the normalised text: " A.B( 1 ,true )" gives
    // handler "A.B", two arguments and the text "A.B(1, true)". The parentheses may be left out,
    // and then the text equals the handler.
    Result<Binding> Scan() {
        Binding binding;
        SkipSpaces();
        if (!ReadHandler(binding.handler)) return Failure();
        binding.text = binding.handler;
        SkipSpaces();
        if (Peek('(')) {
            ++m_at;
            if (!ReadArguments(binding)) return Failure();
        }
        SkipSpaces();
        // Without this check "A.B(1) x" would pass as "A.B(1)" and the rest would be lost
        // silently.
        if (m_at != m_text.size()) return Failure("unexpected text after the binding");
        return binding;
    }

private:
    std::string_view m_text;
    size_t m_at = 0;
    std::string m_problem;

    // False at the end of the text, so callers need no bounds check of their own.
    bool Peek(char c) const { return m_at < m_text.size() && m_text[m_at] == c; }
    void SkipSpaces() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t')) ++m_at;
    }
    // Returns false so that a reader can record the problem and give up in one statement.
    bool Fail(std::string problem) {
        m_problem = std::move(problem);
        return false;
    }
    // An empty argument means the problem was already recorded by Fail; Scan passes its own words
    // for the one error it finds itself.
    Error Failure(const std::string& problem = {}) const {
        return Error{"malformed binding \"" + std::string(m_text) +
                     "\": " + (problem.empty() ? m_problem : problem)};
    }

    // On failure neither the position nor `out` changes and no problem is recorded, so the caller
    // chooses the message.
    bool ReadIdentifier(std::string& out) {
        const size_t start = m_at;
        if (m_at >= m_text.size() || !IsIdentifierStart(m_text[m_at])) return false;
        while (m_at < m_text.size() && IsIdentifierChar(m_text[m_at])) ++m_at;
        out.assign(m_text.substr(start, m_at - start));
        return true;
    }

    // No spaces are skipped around the dot, so "A .B" and "A. B" are refused.
    bool ReadHandler(std::string& handler) {
        std::string controller, method;
        if (!ReadIdentifier(controller) || !Peek('.')) return Fail("expected Controller.Handler");
        ++m_at;
        if (!ReadIdentifier(method)) return Fail("expected Controller.Handler");
        handler = controller + "." + method;
        return true;
    }

    // Starts just after the opening parenthesis and ends just after the closing one.
    bool ReadArguments(Binding& binding) {
        binding.text += '(';
        SkipSpaces();
        // The empty list is handled before the loop because the loop demands an argument on each
        // pass; for the same reason "(1,)" fails at the closing parenthesis.
        if (Peek(')')) {
            ++m_at;
            binding.text += ')';
            return true;
        }
        while (true) {
            SkipSpaces();
            BindingArgument argument;
            std::string written;
            if (!ReadArgument(argument, written)) return false;
            binding.arguments.push_back(std::move(argument));
            binding.text += written;
            SkipSpaces();
            if (Peek(')')) {
                ++m_at;
                binding.text += ')';
                return true;
            }
            if (!Peek(',')) return Fail("expected ',' or ')' after an argument");
            ++m_at;
            binding.text += ", ";
        }
    }

    // The first character picks the reader, and `written` receives the argument's text for the
    // normalised binding.
    bool ReadArgument(BindingArgument& argument, std::string& written) {
        if (Peek('"')) return ReadString(argument, written);
        if (Peek('-') || (m_at < m_text.size() && IsDigit(m_text[m_at])))
            return ReadNumber(argument, written);
        std::string word;
        // The whole word is read before comparing, so "trueish" is refused rather than read as
        // true with text left over.
        if (ReadIdentifier(word) && (word == "true" || word == "false")) {
            argument.kind = BindingArgument::Kind::Bool;
            argument.boolean = word == "true";
            written = word;
            return true;
        }
        return Fail("an argument must be true, false, a number or a \"string\"");
    }

    bool ReadString(BindingArgument& argument, std::string& written) {
        // `start` keeps the opening quote, so `written` is the literal as typed, with quotes and
        // escapes, while `argument.string` gets the decoded characters.
        const size_t start = m_at++;
        argument.kind = BindingArgument::Kind::String;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') {
                written.assign(m_text.substr(start, m_at - start));
                return true;
            }
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and wrongly count as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a control character in a string");
            if (c != '\\') {
                argument.string += c;
                continue;
            }
            // A backslash as the last character has nothing to escape, so this leaves the loop for
            // the unterminated string error.
            if (m_at >= m_text.size()) break;
            switch (m_text[m_at++]) {
                case '"':
                    argument.string += '"';
                    break;
                case '\\':
                    argument.string += '\\';
                    break;
                case 'n':
                    argument.string += '\n';
                    break;
                case 't':
                    argument.string += '\t';
                    break;
                default:
                    return Fail("unknown escape in a string (only \\\" \\\\ \\n \\t)");
            }
        }
        return Fail("unterminated string");
    }

    // JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool ReadNumber(BindingArgument& argument, std::string& written) {
        const size_t start = m_at;
        // Skips a run of digits and tells whether there was at least one, which refuses "-", "1."
        // and "1e".
        auto digits = [&] {
            const size_t from = m_at;
            while (m_at < m_text.size() && IsDigit(m_text[m_at])) ++m_at;
            return m_at > from;
        };
        if (Peek('-')) ++m_at;
        // A leading zero stands alone: in "01" the 1 is left over and the identifier check below
        // refuses it.
        if (Peek('0')) {
            ++m_at;
        } else if (!digits()) {
            return Fail("malformed number");
        }
        if (Peek('.')) {
            ++m_at;
            if (!digits()) return Fail("malformed number");
        }
        if (Peek('e') || Peek('E')) {
            ++m_at;
            if (Peek('+') || Peek('-')) ++m_at;
            if (!digits()) return Fail("malformed number");
        }
        // A number must not run into a letter, digit or underscore, as in "12px".
        if (m_at < m_text.size() && IsIdentifierChar(m_text[m_at])) return Fail("malformed number");
        written.assign(m_text.substr(start, m_at - start));
        // The classic locale reads '.' as the decimal point whatever the user's locale.
        std::istringstream stream(written);
        stream.imbue(std::locale::classic());
        double value = 0;
        stream >> value;
        // A number can fit the grammar and still overflow a double, such as 1e999.
        if (stream.fail() || !std::isfinite(value)) return Fail("number out of range");
        argument.kind = BindingArgument::Kind::Number;
        argument.number = value;
        return true;
    }
};

}  // namespace

// Each call gets its own scanner, so no position or problem carries over between bindings.
Result<Binding> ParseBinding(std::string_view text) {
    return BindingScanner(text).Scan();
}

}  // namespace tp
