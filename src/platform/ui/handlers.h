// Button handlers by name: screen definitions bind buttons to names such as
// "HomeController.OnButtonArcadeClick", and controllers register the code behind
// those names when they are created.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/components.h"

namespace tp {

class Element;

using Handler = std::function<void(Element& sender, const std::vector<BindingArgument>& args)>;

class HandlerRegistry {
public:
    // Registering a name again replaces its handler.
    void Register(std::string name, Handler handler);
    const Handler* Find(std::string_view name) const;  // nullptr when not registered
    std::vector<std::string> Names() const;            // sorted

private:
    std::map<std::string, Handler, std::less<>> m_handlers;
};

// A click on `button`: runs its bindings in order, then its code callbacks. A
// binding whose handler is not registered is skipped and its name added to
// `missing` (when given). Returns false when `button` has no button or a handler
// was missing.
//
// A handler may rebind or destroy other buttons; one that destroys the clicked
// button itself must be the last thing the click runs, since the bindings and
// callbacks after it receive that button.
bool RunClick(Element& button, const HandlerRegistry& handlers, std::vector<std::string>* missing);

}  // namespace tp
