// The components an element may carry. They are plain data: the element tree,
// the hit tester, the layout pass and the renderers read them; game code sets
// them through its elements.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace tp {

class Element;

// A picture from the sprite catalogue, tinted by `color`.
struct Image {
    std::string sprite;  // empty: a plain rectangle of `color`
    Color color;
    // The share of the picture drawn, from the left edge (a horizontal fill), used
    // by progress bars.
    float fillAmount = 1;
    bool takesTouches = true;
    bool preserveAspect = false;
};

enum class TextAlign { Left, Centre, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct Text {
    std::string text;     // "\n" breaks lines
    float fontSize = 32;  // canvas units
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Centre;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool outline = false;  // a thin dark outline, for text on the table
    bool takesTouches = false;
};

// A literal argument of a binding in a screen definition: a boolean, a number or
// a string, as written.
struct BindingArgument {
    enum class Kind { Bool, Number, String } kind = Kind::String;
    bool boolean = false;
    double number = 0;
    std::string string;
};

// One handler bound to a button in the screen definition, e.g.
// "MainSettingController.OnChangeHandClick(true)".
struct Binding {
    std::string text;     // as written, "Controller.Handler(args)"
    std::string handler;  // "Controller.Handler"
    std::vector<BindingArgument> arguments;
};

struct Button {
    bool enabled = true;
    std::vector<Binding> bindings;  // run in order on a click
    // Handlers set by code rather than by the screen definition (card views).
    std::vector<std::function<void(Element&)>> onClick;
    // Set while the touch that went down on the button is over it, for drawing
    // the pressed state; the pointer dispatcher keeps it.
    bool pressed = false;
};

// Multiplies the opacity of its subtree; when it takes no touches, nothing in
// its subtree can be touched.
struct OpacityGroup {
    float alpha = 1;
    bool takesTouches = true;
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Arranges the shown children in rows of equal cells from the top left.
struct GridLayout {
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    int columns = 0;  // 0: as many as fit in the width
};

// Arranges the shown children left to right, centred vertically, the row
// centred in the element.
struct HorizontalLayout {
    float spacing = 0;
    Padding padding;
};

}  // namespace tp
