// Finding buttons and cards on the screen for `tap` and `locate`.
#include "backends/headless/screen_locator.h"

#include <string>

#include "platform/scene/binding_parser.h"

namespace tp {
namespace {

// Turns a driver command into an element and reports where that element lies in screen pixels.
// FindTarget chooses between the card list and the button search, which walks the canvas tree for
// matching bindings and then keeps the buttons that can be seen. A target that cannot be found
// comes back as an Error, not a null element.
bool IsShown(const Element& element) {
    if (!element.ActiveInHierarchy()) return false;
    float alpha = element.EffectiveAlpha();
    if (element.image) alpha *= element.image->color.a;
    return alpha > 0;
}

// Depth first, in hierarchy order: the buttons whose bindings include `text`.
void CollectBound(Element& element, const std::string& text, std::vector<Element*>& found) {
    if (element.button)
        for (const Binding& binding : element.button->bindings)
            if (binding.text == text) {
                found.push_back(&element);
                // One match is enough: a button bound twice to the same handler must take up only
                // one index.
                break;
            }
    for (const auto& child : element.Children()) CollectBound(*child, text, found);
}

}  // namespace

Vec2 WorldCentre(const Element& element) {
    return element.LocalToWorld().Apply(element.LocalRect().Centre());
}

Result<Element*> FindBoundButton(const ScreenView& view, const std::string& binding, int index) {
    auto parsed = ParseBinding(binding);
    if (!parsed) return Error{"bad binding '" + binding + "': " + parsed.Failure().message};
    std::vector<Element*> bound;
    CollectBound(view.canvas, parsed.Value().text, bound);
    std::vector<Element*> visible;
    for (Element* element : bound) {
        const Vec2 centre = view.mapping.WorldToScreen(WorldCentre(*element));
        // The far edges are excluded: with a width of 1080, x = 1079.5 counts and x = 1080 does
        // not.
        const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x < view.screen.width &&
                              centre.y < view.screen.height;
        if (IsShown(*element) && onScreen) visible.push_back(element);
    }
    // The index counts visible buttons from zero: with three bound and the first hidden, index 1
    // gives the third. The message carries both counts, to tell a hidden button from an unbound
    // one.
    if (index >= static_cast<int>(visible.size()))
        return Error{"no visible button bound to '" + parsed.Value().text + "'" +
                     (index > 0 ? " number " + std::to_string(index) : "") + " (" +
                     std::to_string(bound.size()) + " bound, " + std::to_string(visible.size()) +
                     " visible)"};
    return visible[static_cast<size_t>(index)];
}

Result<Element*> FindCardView(const std::vector<Element*>& cards, int index) {
    if (cards.empty()) return Error{"there are no card views"};
    if (index >= static_cast<int>(cards.size()))
        return Error{"card " + std::to_string(index) + " does not exist (there are " +
                     std::to_string(cards.size()) + ")"};
    return cards[static_cast<size_t>(index)];
}

Result<Element*> FindTarget(const ScreenView& view, const DriverCommand& command,
                            const std::vector<Element*>& cards) {
    // Kinds other than these two are looked up by their binding.
    const bool card = command.kind == DriverCommand::Kind::LocateCard ||
                      command.kind == DriverCommand::Kind::TapCard;
    return card ? FindCardView(cards, command.index)
                : FindBoundButton(view, command.binding, command.index);
}

nlohmann::json LocateReply(const Element& element, const CanvasMapping& mapping) {
    const Rect bounds = element.WorldBounds();
    // World y grows upward and screen y downward, so the top edge is y + h: bounds x 10, y 20, w
    // 30, h 40 give the corners (10, 60) and (40, 20) before mapping.
    const Vec2 topLeft = mapping.WorldToScreen({bounds.x, bounds.y + bounds.h});
    const Vec2 bottomRight = mapping.WorldToScreen({bounds.x + bounds.w, bounds.y});
    return {{"ok", true},
            {"x", topLeft.x},
            {"y", topLeft.y},
            {"w", bottomRight.x - topLeft.x},
            {"h", bottomRight.y - topLeft.y}};
}

}  // namespace tp
