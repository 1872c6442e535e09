// Whether bytes are text: well-formed UTF-8, as a value the game wrote as text
// and another program stored as bytes would be.
#pragma once

#include <string_view>

namespace tp {

// True for well-formed UTF-8 (the empty text included): no stray or missing
// continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

}  // namespace tp
