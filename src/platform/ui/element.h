// The element tree: every screen is a tree of rectangles in canvas units (y up),
// each placed by a rect transform and carrying a few optional components (image,
// text, button, opacity group, layout groups). The tree owns its children; an
// element is never copied, only moved between parents or instantiated from a
// template.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/ui/components.h"

namespace tp {

class Element {
public:
    explicit Element(std::string name = {});
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // ---- identity and hierarchy -------------------------------------------------
    std::string name;

    Element* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Element>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Element* Child(int index) const;  // nullptr when out of range

    // Appends a new empty child, or takes ownership of an existing subtree.
    Element& AddChild(std::string childName);
    Element& AddChild(std::unique_ptr<Element> child);
    // Detaches this element from its parent and hands it back.
    std::unique_ptr<Element> Detach();

    // A deep copy of `source` (components, rect transform, children) appended
    // as a child of this element: the instantiation of a template.
    Element& Instantiate(const Element& source);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsLastSibling();          // drawn on top of its siblings
    void SetAsFirstSibling();

    // The first descendant (depth first, this element excluded) with that name,
    // or with that path of names separated by '/' relative to this element.
    Element* Find(const std::string& nameOrPath) const;
    // The names from the root down to this element, joined by '/'.
    std::string Path() const;

    // ---- visibility -----------------------------------------------------------
    bool active = true;  // shown; a hidden element hides its subtree
    bool ActiveInHierarchy() const;
    // Opacity of this element as drawn: the product of every opacity group from
    // the root down to it (and its own).
    float EffectiveAlpha() const;

    // ---- rect transform ----------------------------------------------------------
    // As in common UI toolkits: the rectangle's size is the parent's size times
    // (anchorMax - anchorMin) plus sizeDelta; anchoredPosition is the pivot's
    // offset from the anchor reference point; localPosition is the pivot's offset
    // from the parent's pivot. The anchors, the pivot, sizeDelta and
    // anchoredPosition are stored; the rest is derived.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
    float rotation = 0;   // degrees about the screen's normal, counter-clockwise
    float rotationY = 0;  // degrees about the vertical axis; 180 mirrors
    Vec2 scale{1, 1};

    Vec2 Size() const;        // the rectangle's width and height
    void SetSize(Vec2 size);  // changes sizeDelta so that Size() == size
    void SetWidth(float width);
    void SetHeight(float height);
    Rect LocalRect() const;  // in this element's own space, pivot at origin

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x);

    // World space is the canvas root's space: canvas units, origin at the root's
    // pivot (the canvas centre), y up.
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec2 WorldPosition() const;  // of the pivot
    void SetWorldPosition(Vec2 position);
    // The four corners in world space: lower-left, upper-left, upper-right,
    // lower-right of the unrotated rectangle.
    std::array<Vec2, 4> WorldCorners() const;
    // The world-space bounding box of the corners.
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;

    // ---- components -----------------------------------------------------------
    std::optional<Image> image;
    std::optional<Text> text;
    std::optional<Button> button;
    std::optional<OpacityGroup> group;
    std::optional<GridLayout> grid;
    std::optional<HorizontalLayout> horizontal;

    // Free-form data from the screen definition ("data": {...}), kept as JSON text
    // so that game code can read what the platform does not know about.
    std::string data;

private:
    Element* m_parent = nullptr;
    std::vector<std::unique_ptr<Element>> m_children;

    Vec2 ParentSize() const;
    Vec2 ParentPivotOffset() const;  // parent's pivot to its lower-left corner
    Vec2 AnchorReference() const;    // in the parent's pivot space
};

// Every element in the subtree of `root` (root included, depth first, in drawing
// order) that has a component of the kind `Component`: the elements found by
// e.g. FindWithComponent(root, &Element::image).
template <typename Component>
std::vector<Element*> FindWithComponent(Element& root, std::optional<Component> Element::*member) {
    std::vector<Element*> found;
    auto visit = [&](auto& self, Element& e) -> void {
        if ((e.*member).has_value()) found.push_back(&e);
        for (const auto& child : e.Children()) self(self, *child);
    };
    visit(visit, root);
    return found;
}

// The direct children of `parent` that have the component.
template <typename Component>
std::vector<Element*> ChildrenWithComponent(Element& parent,
                                            std::optional<Component> Element::*member) {
    std::vector<Element*> found;
    for (const auto& child : parent.Children())
        if (((*child).*member).has_value()) found.push_back(child.get());
    return found;
}

}  // namespace tp
