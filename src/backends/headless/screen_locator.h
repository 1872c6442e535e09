// Finds what the driver's commands name on the screen — a button by the
// handler it is bound to, a card view by its place in the card list — and
// where it lies in screen pixels. The driver and the browser build's page
// inspection share it, so both answer `locate` alike.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/driver_command.h"
#include "platform/result.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"

namespace tp {

// The screen as a finger finds things on it.
struct ScreenView {
    Element& canvas;
    const CanvasMapping& mapping;  // screen pixels and the canvas, as last mapped
    ScreenSize screen;             // the screen's size now
};

// The centre of an element's rectangle, however it is turned or scaled.
Vec2 WorldCentre(const Element& element);

// The `index`-th visible button (shown, not fully transparent, centre on the
// screen), in hierarchy order, bound to `binding` ("@HomeController.OnButtonArcadeClick").
Result<Element*> FindBoundButton(const ScreenView& view, const std::string& binding, int index);

// Entry `index` of the card views (AllCardList order, the pile views last).
Result<Element*> FindCardView(const std::vector<Element*>& cards, int index);

// The element a `locate` or `tap` command names: a button or a card view.
Result<Element*> FindTarget(const ScreenView& view, const DriverCommand& command,
                            const std::vector<Element*>& cards);

// `{"ok":true,"x":..,"y":..,"w":..,"h":..}`: the element's bounds in screen
// pixels, origin top left.
nlohmann::json LocateReply(const Element& element, const CanvasMapping& mapping);

}  // namespace tp
