// A record kept as one text is changed where it is stored: read, changed and
// written back in one group of writes, so that the change is made to what the
// store holds now and never to a copy read earlier, which another game on the
// same store may have written over since.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs.h"

namespace tp {

// Writes change(the text stored under `key`) under `key`, in one group with
// the read; the text written is returned. Inside a caller's group it joins
// that group.
std::string ChangeStoredText(Preferences& prefs, std::string_view key,
                             const std::function<std::string(const std::string&)>& change);

}  // namespace tp
