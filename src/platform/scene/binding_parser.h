// Reads the button bindings written in screen definitions, such as
// "HomeController.OnButtonArcadeClick" or "MainSettingController.OnChangeHandClick(true)",
// into the controller's handler name and its literal arguments.
#pragma once

#include <string_view>

#include "platform/result.h"
#include "platform/ui/components.h"

namespace tp {

// Accepts "Controller.Handler" or "Controller.Handler(arg, ...)" where each argument
// is true, false, a number (as JSON writes one) or a double-quoted string (escapes
// \" \\ \n \t). Spaces are allowed around the parentheses and the commas. The
// binding's text is normalised: no spaces but one after each comma.
Result<Binding> ParseBinding(std::string_view text);

}  // namespace tp
