// UTF-8 checked byte by byte against the table of well-formed sequences.
#include "platform/store/utf8_text.h"

namespace tp {
namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The length of the sequence starting at `at`, or 0 when it is not well formed.
std::size_t SequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const std::size_t left = bytes.size() - at;
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The second byte's range depends on the lead (this keeps out overlong
    // forms, surrogates and code points above U+10FFFF); the others are
    // plain continuation bytes.
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    std::size_t length = 0;
    if (InRange(lead, 0xc2, 0xdf)) {
        length = 2;
    } else if (InRange(lead, 0xe0, 0xef)) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (InRange(lead, 0xf0, 0xf4)) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (left < length || !InRange(byte(1), low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!InRange(byte(i), 0x80, 0xbf)) return 0;
    return length;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace tp
