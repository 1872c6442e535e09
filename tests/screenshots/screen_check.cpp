// The checks of a screenshot. Each card, button and text is drawn alone (over
// black and over white, which tells its opaque pixels from its see-through
// ones) and compared with where the tree puts it and with the screenshot. A
// card must stand out from the table drawn without any card; a button or a
// text from the screen drawn without it. Elements under a full-screen layer
// (a popup's dimmer) are out of the player's reach and are left alone.
#include "screen_check.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "platform/ui/element.h"
#include "platform/ui/hit_test.h"

namespace tp {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// A pixel is the element's own when drawing it over black and over white gives
// (nearly) the same colour; half covered when they differ by at most half.
constexpr int kOpaque = 3;
constexpr int kHalfCovered = 127;
// Rounding of the same drawing in two pictures.
constexpr int kSameColour = 8;
// Clearly another colour: a card against the felt, a label against its button.
constexpr int kOtherColour = 24;
// Shadows and outlines may reach this far past an element's rectangle.
constexpr int kEdgeSlack = 4;
// Boxes that overlap less than this in either direction only touch.
constexpr int kTouching = 4;
// Enough points of an element for its statistics, few enough for hit testing.
constexpr int kSamplesPerElement = 2500;

enum class Kind { Card, Button, Text };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Card:
            return "card";
        case Kind::Button:
            return "button";
        case Kind::Text:
            return "text";
    }
    return "element";
}

struct Sample {
    int x = 0;
    int y = 0;
    Rgb colour;
};

// An element drawn alone.
struct Drawing {
    PixelBox drawn;               // the box of its at least half covered pixels
    long long coveredPixels = 0;  // how many of those there are
    std::vector<Sample> opaque;   // a grid of its opaque pixels
};

struct Widget {
    Element* element = nullptr;
    Kind kind = Kind::Card;
    PixelBox rect;  // the tree's rectangle on the screen
    // The element without its children (a card: with them); a text's is
    // drawn with a margin round the screen, to see what runs past its edges.
    Drawing own;
    Drawing whole;  // the element with its children
    bool underLayer = false;

    std::string Name() const {
        return std::string(KindName(kind)) + " " + element->Path() + " at " + Describe(rect);
    }
};

// Hides elements for as long as it lives, and shows them again as they were.
class Hidden {
public:
    explicit Hidden(std::vector<Element*> elements) : m_elements(std::move(elements)) {
        for (Element* element : m_elements) {
            m_was.push_back(element->active);
            element->active = false;
        }
    }
    // Backwards, so that an element listed twice ends as it began.
    ~Hidden() {
        for (std::size_t i = m_elements.size(); i-- > 0;) m_elements[i]->active = m_was[i];
    }
    Hidden(const Hidden&) = delete;
    Hidden& operator=(const Hidden&) = delete;

private:
    std::vector<Element*> m_elements;
    std::vector<bool> m_was;
};

std::vector<Element*> ChildrenOf(const Element& element) {
    std::vector<Element*> children;
    for (const auto& child : element.Children()) children.push_back(child.get());
    return children;
}

// Pre-order positions: an element's subtree is the span [first, end), and
// everything from `end` on is drawn over it.
class DrawOrder {
public:
    explicit DrawOrder(const Element& root) { Visit(root); }
    int First(const Element* e) const { return m_span.at(e).first; }
    int End(const Element* e) const { return m_span.at(e).second; }

private:
    void Visit(const Element& element) {
        const int first = m_next++;
        for (const auto& child : element.Children()) Visit(*child);
        m_span[&element] = {first, m_next};
    }
    std::unordered_map<const Element*, std::pair<int, int>> m_span;
    int m_next = 0;
};

PixelBox ScreenBox(const Element& element, const CanvasMapping& mapping) {
    const Rect r = mapping.WorldRectToScreen(element.WorldBounds());
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.w)) - x,
            static_cast<int>(std::lround(r.y + r.h)) - y};
}

bool InSubtree(const Element* element, const Element& root) {
    for (; element; element = element->Parent())
        if (element == &root) return true;
    return false;
}

float OwnAlpha(const Element& element) {
    float alpha = element.EffectiveAlpha();
    if (element.image) alpha *= element.image->color.a;
    return alpha;
}

bool Shown(const Element& element) {
    return element.ActiveInHierarchy() && OwnAlpha(element) > 0;
}

// The element drawn alone, looked at within `region` (of the screen, or of the
// margin round it).
Drawing Draw(OffscreenPainter& painter, const Element& element, const CanvasMapping& mapping,
             PixelBox region) {
    const Picture overBlack = painter.Draw(element, mapping, kBlack);
    const Picture overWhite = painter.Draw(element, mapping, kWhite);
    Drawing drawing;
    const PixelBox extent = Intersection(overBlack.Extent(), region);
    int left = extent.Right(), top = extent.Bottom(), right = extent.x - 1, bottom = extent.y - 1;
    std::vector<Sample> opaque;
    for (int y = extent.y; y < extent.Bottom(); ++y)
        for (int x = extent.x; x < extent.Right(); ++x) {
            const Rgb dark = overBlack.At(x, y), light = overWhite.At(x, y);
            const int seeThrough = ColourDistance(dark, light);
            if (seeThrough > kHalfCovered) continue;
            ++drawing.coveredPixels;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            if (seeThrough <= kOpaque) opaque.push_back({x, y, dark});
        }
    if (right >= left) drawing.drawn = {left, top, right - left + 1, bottom - top + 1};
    // Every k-th opaque pixel: spread over the drawing, and few enough.
    const std::size_t step = std::max<std::size_t>(1, opaque.size() / kSamplesPerElement);
    for (std::size_t i = 0; i < opaque.size(); i += step) drawing.opaque.push_back(opaque[i]);
    return drawing;
}

class Checker {
public:
    explicit Checker(const ScreenUnderTest& screen)
        : m_screen(screen),
          m_order(screen.canvas),
          m_bounds{0, 0, screen.mapping.screen.width, screen.mapping.screen.height},
          m_cardSet(screen.cards.begin(), screen.cards.end()) {}

    std::vector<std::string> Run() {
        CheckScreenshotIsTheRenderersPicture();
        CollectWidgets();
        MarkLayers();
        DrawWidgets();
        const Picture table = DrawWithout(CardElements());
        // See-through touch areas (the stock's draw button) let the player see
        // what lies under them; a touch test looks through them too.
        const Hidden touchAreas(SeeThroughTouchAreas());
        for (const Widget& widget : m_widgets) {
            if (widget.underLayer) continue;
            CheckPlacement(widget);
            CheckDrawing(widget);
            // A card must stand out from the felt; a label from its button.
            if (widget.kind == Kind::Card)
                CheckPixels(widget, table);
            else
                CheckPixels(widget, DrawWithout({widget.element}));
        }
        CheckOverlaps();
        return std::move(m_problems);
    }

private:
    void Report(std::string problem) { m_problems.push_back(std::move(problem)); }

    bool IsCardPart(const Element* element) const {
        for (; element; element = element->Parent())
            if (m_cardSet.count(element)) return true;
        return false;
    }

    void CheckScreenshotIsTheRenderersPicture() {
        const Picture drawn = m_screen.painter.Draw(m_screen.canvas, m_screen.mapping, kBlack);
        const Picture& shot = m_screen.screenshot;
        if (shot.Width() != drawn.Width() || shot.Height() != drawn.Height()) {
            Report("the screenshot is " + std::to_string(shot.Width()) + " x " +
                   std::to_string(shot.Height()) + " pixels, the screen " +
                   std::to_string(drawn.Width()) + " x " + std::to_string(drawn.Height()));
            return;
        }
        long long differing = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (ColourDistance(shot.At(x, y), drawn.At(x, y)) > 1) ++differing;
        if (differing > 0)
            Report("the screenshot differs from the renderer's picture at " +
                   std::to_string(differing) + " pixels");
    }

    void Add(Element* element, Kind kind) {
        Widget widget;
        widget.element = element;
        widget.kind = kind;
        widget.rect = ScreenBox(*element, m_screen.mapping);
        m_widgets.push_back(std::move(widget));
    }

    void CollectWidgets() {
        for (Element* card : m_screen.cards)
            if (card->ActiveInHierarchy() && card->EffectiveAlpha() > 0) Add(card, Kind::Card);
        // A disabled button (a day still to come) is no touch target.
        for (Element* button : FindWithComponent(m_screen.canvas, &Element::button))
            if (!IsCardPart(button) && Shown(*button) && button->button->enabled)
                Add(button, Kind::Button);
        for (Element* text : FindWithComponent(m_screen.canvas, &Element::text))
            if (!IsCardPart(text) && !text->text->text.empty() && text->ActiveInHierarchy() &&
                text->EffectiveAlpha() * text->text->color.a > 0)
                Add(text, Kind::Text);
    }

    // A picture over the whole screen drawn after an element hides it from
    // the player, or dims it behind a popup that has the player's attention.
    // The game's screen is the canvas: a strip of the display when the game is
    // locked to the other shape.
    void MarkLayers() {
        std::vector<int> layerPositions;
        const PixelBox game = ScreenBox(m_screen.canvas, m_screen.mapping);
        for (Element* image : FindWithComponent(m_screen.canvas, &Element::image))
            if (Shown(*image) && Contains(ScreenBox(*image, m_screen.mapping), game, 2))
                layerPositions.push_back(m_order.First(image));
        for (Widget& widget : m_widgets) {
            const int end = m_order.End(widget.element);
            widget.underLayer = std::any_of(layerPositions.begin(), layerPositions.end(),
                                            [end](int position) { return position >= end; });
        }
    }

    // Each element is looked at around its rectangle, far enough out to see
    // that it strays; a text along the whole width, where it may run over.
    void DrawWidgets() {
        for (Widget& widget : m_widgets) {
            if (widget.underLayer) continue;
            Element& element = *widget.element;
            const PixelBox r = widget.rect;
            const int reach = std::max({r.w, r.h, kEdgeSlack * 4});
            PixelBox around{r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach};
            widget.whole = Draw(m_screen.painter, element, m_screen.mapping, around);
            if (widget.kind == Kind::Text) {
                const Hidden children(ChildrenOf(element));
                const int width = m_bounds.w + 2 * m_screen.widePainter.Margin();
                around = {-width, around.y, 3 * width, around.h};
                widget.own = Draw(m_screen.widePainter, element, m_screen.mapping, around);
            } else if (widget.kind == Kind::Button && element.ChildCount() > 0) {
                const Hidden children(ChildrenOf(element));
                widget.own = Draw(m_screen.painter, element, m_screen.mapping, around);
            } else {
                widget.own = widget.whole;
            }
        }
    }

    std::vector<Element*> CardElements() const {
        std::vector<Element*> cards;
        for (const Widget& widget : m_widgets)
            if (widget.kind == Kind::Card) cards.push_back(widget.element);
        return cards;
    }

    // The screen as it would be without those elements.
    Picture DrawWithout(std::vector<Element*> elements) {
        const Hidden hidden(std::move(elements));
        return m_screen.painter.Draw(m_screen.canvas, m_screen.mapping, kBlack);
    }

    // Shown elements that take touches but can hardly be seen.
    std::vector<Element*> SeeThroughTouchAreas() const {
        std::vector<Element*> found;
        for (Element* image : FindWithComponent(m_screen.canvas, &Element::image))
            if (image->image->takesTouches && image->ActiveInHierarchy() &&
                OwnAlpha(*image) < 0.05f)
                found.push_back(image);
        return found;
    }

    // On the screen whole, and large enough for a finger.
    void CheckPlacement(const Widget& widget) {
        const Element& element = *widget.element;
        const PixelBox box = widget.kind == Kind::Text ? widget.own.drawn : widget.rect;
        if (box.Empty()) return;
        if (Intersection(box, m_bounds).Empty())
            Report(widget.Name() + " is off the screen");
        else if (!Contains(m_bounds, box, 1))
            Report(widget.Name() + " is cut off by the screen's edge (drawn at " + Describe(box) +
                   ")");
        if (widget.kind == Kind::Text) return;
        const Rect world = element.WorldBounds();
        if (std::min(world.w, world.h) < kSmallestTouchTarget)
            Report(widget.Name() +
                   " is too small to touch: " + std::to_string(std::lround(world.w)) + " x " +
                   std::to_string(std::lround(world.h)) + " canvas units");
    }

    // Drawn, and inside the rectangle the tree gives it.
    void CheckDrawing(const Widget& widget) {
        const Drawing& own = widget.own;
        if (own.drawn.Empty()) {
            // A button may be a bare touch area over a picture (the stock).
            if (widget.kind != Kind::Button) Report(widget.Name() + " draws nothing");
            return;
        }
        if (!Contains(widget.rect, own.drawn, kEdgeSlack))
            Report(widget.Name() + " is drawn outside its rectangle, at " + Describe(own.drawn));
        if (widget.kind == Kind::Card) {
            const double area = static_cast<double>(widget.rect.w) * widget.rect.h;
            const double filled = area > 0 ? static_cast<double>(own.coveredPixels) / area : 0;
            if (filled < 0.8)
                Report(widget.Name() + " covers only " + std::to_string(std::lround(filled * 100)) +
                       "% of its rectangle");
        }
    }

    // What the screenshot shows at an element's opaque points.
    struct Tally {
        int onScreen = 0;
        int visible = 0;                    // of those, the points where a touch reaches it
        int own = 0;                        // of those, the points that show its own colour
        int standsOut = 0;                  // and the points that differ from what lies under it
        const Element* inTheWay = nullptr;  // what a touch reaches instead
        const Sample* nearestCentre = nullptr;  // the visible point nearest its centre
    };

    Tally TallyPixels(const Widget& widget, const Picture& under) const {
        Tally tally;
        const bool touchable = widget.kind != Kind::Text;
        const float cx = static_cast<float>(widget.rect.x) + static_cast<float>(widget.rect.w) / 2;
        const float cy = static_cast<float>(widget.rect.y) + static_cast<float>(widget.rect.h) / 2;
        float nearest = 0;
        for (const Sample& sample : widget.whole.opaque) {
            if (!m_screen.screenshot.Inside(sample.x, sample.y)) continue;
            if (widget.kind == Kind::Card && UnderAMark(sample)) continue;
            ++tally.onScreen;
            if (touchable) {
                Element* hit = HitAt(sample);
                if (!InSubtree(hit, *widget.element) && ButtonOf(hit) != widget.element) {
                    if (!tally.inTheWay) tally.inTheWay = hit;
                    continue;
                }
            }
            ++tally.visible;
            const Rgb shot = m_screen.screenshot.At(sample.x, sample.y);
            if (ColourDistance(shot, sample.colour) <= kSameColour) ++tally.own;
            if (ColourDistance(shot, under.At(sample.x, sample.y)) > kOtherColour)
                ++tally.standsOut;
            const float d =
                std::hypot(static_cast<float>(sample.x) - cx, static_cast<float>(sample.y) - cy);
            if (!tally.nearestCentre || d < nearest) tally.nearestCentre = &sample, nearest = d;
        }
        return tally;
    }

    // Where the player can see the element (a touch there reaches it), the
    // screenshot shows the element's own pixels, and they stand out from what
    // lies under it. Cards lie over one another by design; anything else over
    // a button is in the player's way.
    void CheckPixels(const Widget& widget, const Picture& under) {
        const Tally t = TallyPixels(widget, under);
        if (widget.kind == Kind::Button && t.visible < t.onScreen * 9 / 10)
            Report(widget.Name() + " is covered at " +
                   std::to_string(100 - t.visible * 100 / t.onScreen) + "% of its area by " +
                   (t.inTheWay ? t.inTheWay->Path() : std::string("nothing that takes touches")));
        if (t.visible == 0) {
            if (widget.kind == Kind::Card && t.onScreen > 0)
                Report(widget.Name() + " is hidden: no point of it can be touched");
            return;
        }
        if (t.own < t.visible * 95 / 100)
            Report(widget.Name() + " shows its own pixels at only " + std::to_string(t.own) +
                   " of " + std::to_string(t.visible) + " points: something is drawn over it");
        if (t.standsOut < t.visible / 2)
            Report(widget.Name() + " can hardly be told from what lies under it (" +
                   std::to_string(t.standsOut) + " of " + std::to_string(t.visible) +
                   " points differ)");
        if (widget.kind == Kind::Card && t.nearestCentre) {
            const Sample& centre = *t.nearestCentre;
            if (ColourDistance(m_screen.screenshot.At(centre.x, centre.y),
                               under.At(centre.x, centre.y)) <= kOtherColour)
                Report(widget.Name() + " has the table's colour at its centre");
        }
    }

    bool UnderAMark(const Sample& sample) const {
        for (const Element* mark : m_screen.marks) {
            if (!Shown(*mark)) continue;
            const PixelBox box = ScreenBox(*mark, m_screen.mapping);
            if (sample.x >= box.x && sample.x < box.Right() && sample.y >= box.y &&
                sample.y < box.Bottom())
                return true;
        }
        return false;
    }

    Element* HitAt(const Sample& sample) const {
        const Vec2 world = m_screen.mapping.ScreenToWorld(
            {static_cast<float>(sample.x) + 0.5f, static_cast<float>(sample.y) + 0.5f});
        return HitTest(m_screen.canvas, world);
    }

    // Two things the player should tell apart must not share pixels; cards
    // lie over one another by design, and a label lies inside what it names.
    void CheckOverlaps() {
        for (std::size_t i = 0; i < m_widgets.size(); ++i)
            for (std::size_t j = i + 1; j < m_widgets.size(); ++j) {
                const Widget& a = m_widgets[i];
                const Widget& b = m_widgets[j];
                if (a.underLayer || b.underLayer) continue;
                if (a.kind == Kind::Card && b.kind == Kind::Card) continue;
                if (InSubtree(a.element, *b.element) || InSubtree(b.element, *a.element)) continue;
                const PixelBox boxA = a.own.drawn, boxB = b.own.drawn;
                const PixelBox shared = Intersection(boxA, boxB);
                if (shared.w < kTouching || shared.h < kTouching) continue;
                if (Contains(boxA, boxB, 2) || Contains(boxB, boxA, 2)) continue;
                Report(a.Name() + " overlaps " + b.Name() + " over " + Describe(shared));
            }
    }

    const ScreenUnderTest& m_screen;
    DrawOrder m_order;
    PixelBox m_bounds;
    std::unordered_set<const Element*> m_cardSet;
    std::vector<Widget> m_widgets;
    std::vector<std::string> m_problems;
};

}  // namespace

std::vector<std::string> CheckScreen(const ScreenUnderTest& screen) {
    return Checker(screen).Run();
}

std::vector<std::string> CheckLeavesCardsInView(const Element& element,
                                                const std::vector<Element*>& cardPlaces,
                                                const CanvasMapping& mapping) {
    std::vector<std::string> problems;
    const PixelBox cover = ScreenBox(element, mapping);
    for (const Element* card : cardPlaces) {
        const PixelBox place = ScreenBox(*card, mapping);
        const PixelBox shared = Intersection(cover, place);
        if (shared.w < kTouching || shared.h < kTouching) continue;
        problems.push_back(element.Path() + " at " + Describe(cover) + " covers card " +
                           card->Path() + " at " + Describe(place));
    }
    return problems;
}

std::vector<std::string> CheckApart(const Element& a, const Element& b,
                                    const CanvasMapping& mapping) {
    const PixelBox boxA = ScreenBox(a, mapping), boxB = ScreenBox(b, mapping);
    const PixelBox shared = Intersection(boxA, boxB);
    if (shared.w < kTouching || shared.h < kTouching) return {};
    return {a.Path() + " at " + Describe(boxA) + " overlaps " + b.Path() + " at " + Describe(boxB)};
}

}  // namespace tp
