// A first pass over the text with the library's event parser finds syntax errors
// (with their position) and absurd nesting; only a document that passes is built,
// by the non-throwing parse.
#include "platform/scene/json_document.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tp {
namespace {

using json = nlohmann::json;

// Accepts every event, counts nesting, and keeps the first error.
class SyntaxCheck final : public nlohmann::json_sax<json> {
public:
    size_t errorAt = 0;
    std::string problem;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        errorAt = position;
        problem = WithoutPrefix(error.what());
        return false;
    }

private:
    int m_depth = 0;

    bool Open() {
        if (++m_depth <= kMaxJsonNesting) return true;
        problem = "nested more than " + std::to_string(kMaxJsonNesting) + " levels deep";
        return false;
    }
    bool Close() {
        --m_depth;
        return true;
    }

    // The library's messages start with its own error code and position
    // ("[json.exception.parse_error.101] parse error at line 3, column 5: ..."); the
    // position is reported in our own form, so keep only what follows.
    static std::string WithoutPrefix(const std::string& message) {
        const size_t column = message.find(", column ");
        const size_t colon = message.find(": ", column == std::string::npos ? 0 : column);
        if (colon != std::string::npos) return message.substr(colon + 2);
        const size_t bracket = message.find("] ");
        return bracket == std::string::npos ? message : message.substr(bracket + 2);
    }
};

// Line and column (from 1) of the byte before `position`, the last one read.
std::string Position(std::string_view text, size_t position) {
    const size_t at = std::min(position > 0 ? position - 1 : 0, text.size());
    const size_t lineStart = text.substr(0, at).rfind('\n');
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n');
    const size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

Result<json> ParseJsonDocument(std::string_view text, std::string_view fileName) {
    SyntaxCheck check;
    const bool wellFormed = json::sax_parse(text.begin(), text.end(), &check);
    if (!wellFormed) {
        // A nesting refusal stops the parse without a library error, so no position.
        const std::string where = check.errorAt > 0 ? Position(text, check.errorAt) + ": " : "";
        return Error{std::string(fileName) + ": " + where + "malformed JSON: " + check.problem};
    }
    json document = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return Error{std::string(fileName) + ": malformed JSON"};
    return document;
}

Result<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{path + ": cannot open the file"};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Error{path + ": cannot read the file"};
    return text;
}

}  // namespace tp
