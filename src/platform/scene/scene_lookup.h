// Finding the elements a controller needs under its screen, failing loudly: a
// missing element, or one without the component the code expects, is an Error
// that names the element and what was expected, never a crash later on.
#pragma once

#include <string>

#include "platform/result.h"
#include "platform/ui/element.h"

namespace tp {

enum class Needs { Element, Image, Text, Button, Group };

// `name` may be a path of names separated by '/' relative to `screen`; the
// screen itself is found by its own name too.
Result<Element*> Require(Element& screen, const std::string& name, Needs needs = Needs::Element);

// The first failure of a list of lookups, for controllers that need several.
class Lookup {
public:
    explicit Lookup(Element& screen) : m_screen(screen) {}

    // The element, or nullptr after recording the failure (only the first is kept).
    Element* Get(const std::string& name, Needs needs = Needs::Element);
    // The element when present; absence is no failure. A present element
    // without the component still is.
    Element* Optional(const std::string& name, Needs needs = Needs::Element);

    bool Ok() const { return m_error.message.empty(); }
    const Error& Failure() const { return m_error; }

private:
    Element& m_screen;
    Error m_error;
};

}  // namespace tp
