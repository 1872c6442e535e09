// Element lookups with errors that say what the screen definition lacks.
#include "platform/scene/scene_lookup.h"

namespace tp {
namespace {

// Finds elements of a screen by name and checks that they carry the component the caller needs.
// Require reports a failure in its Result, while Get and Optional return null and record the
// failure in m_error only while Ok() still holds. A caller can thus make many lookups in a row and
// see the first thing that went wrong.
const char* NeedName(Needs needs) {
    switch (needs) {
        case Needs::Element:
            return "an element";
        case Needs::Image:
            return "an image";
        case Needs::Text:
            return "a text";
        case Needs::Button:
            return "a button";
        case Needs::Group:
            return "an opacity group";
    }
    // Reached only by a value outside the enumerators.
    return "an element";
}

bool Has(const Element& e, Needs needs) {
    switch (needs) {
        case Needs::Element:
            return true;
        case Needs::Image:
            return e.image.has_value();
        case Needs::Text:
            return e.text.has_value();
        case Needs::Button:
            return e.button.has_value();
        case Needs::Group:
            return e.group.has_value();
    }
    return true;
}

// The screen's own name gives the screen itself, before its descendants are searched.
Element* FindNamed(Element& screen, const std::string& name) {
    if (screen.name == name) return &screen;
    return screen.Find(name);
}

// For a screen at 'Home' and the name "Play", this reads: element 'Home/Play' is missing (a button
// was expected).
Error Missing(const Element& screen, const std::string& name, Needs needs) {
    return Error{"element '" + screen.Path() + "/" + name + "' is missing (" + NeedName(needs) +
                 " was expected)"};
}

Error Lacking(const Element& found, Needs needs) {
    return Error{"element '" + found.Path() + "' is not " + NeedName(needs)};
}

}  // namespace

Result<Element*> Require(Element& screen, const std::string& name, Needs needs) {
    Element* found = FindNamed(screen, name);
    if (!found) return Missing(screen, name, needs);
    if (!Has(*found, needs)) return Lacking(*found, needs);
    return found;
}

Element* Lookup::Get(const std::string& name, Needs needs) {
    Result<Element*> found = Require(m_screen, name, needs);
    if (found) return found.Value();
    if (Ok()) m_error = found.Failure();
    return nullptr;
}

// Absence is no error here, but an element that exists without the needed component is.
Element* Lookup::Optional(const std::string& name, Needs needs) {
    Element* found = FindNamed(m_screen, name);
    if (!found) return nullptr;
    if (!Has(*found, needs)) {
        if (Ok()) m_error = Lacking(*found, needs);
        return nullptr;
    }
    return found;
}

}  // namespace tp
