// Reading the JSON files of the scene folder (screen definitions, the sprite
// manifest) without letting an exception escape: text in, a document or an Error
// that names the file, the line and the column out. Internal to tp_scene.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace tp {

// Deeper nesting than this is refused before the document is built, so that
// nothing that walks the document recursively can run out of stack.
inline constexpr int kMaxJsonNesting = 256;

Result<nlohmann::json> ParseJsonDocument(std::string_view text, std::string_view fileName);

// The whole file as bytes; a missing or unreadable file is an Error naming it.
Result<std::string> ReadTextFile(const std::string& path);

}  // namespace tp
