// Hit testing walks the tree in drawing order and keeps the last element that
// takes the touch, so that whatever is drawn on top wins.
#include "platform/ui/hit_test.h"

#include "platform/ui/element.h"

namespace tp {

namespace {

bool TakesTouches(const Element& e) {
    return (e.image && e.image->takesTouches) || (e.text && e.text->takesTouches);
}

// `parentToWorld` is passed down so that each transform is built once.
void Visit(Element& e, const Affine& parentToWorld, Vec2 point, Element*& topmost) {
    if (!e.active) return;
    if (e.group && !e.group->takesTouches) return;  // shuts off the whole subtree
    const Affine toWorld = parentToWorld * e.LocalToParent();
    // A transform without an inverse (scaled or turned to nothing) is too thin
    // to touch; so is everything under it.
    if (toWorld.Determinant() == 0) return;
    if (TakesTouches(e) && e.LocalRect().Contains(toWorld.Inverse().Apply(point))) topmost = &e;
    for (const auto& child : e.Children()) Visit(*child, toWorld, point, topmost);
}

}  // namespace

Element* HitTest(Element& root, Vec2 worldPoint) {
    // The root may be a subtree of a larger tree: start from its parent's place.
    const Element* parent = root.Parent();
    if (parent && !parent->ActiveInHierarchy()) return nullptr;
    for (const Element* a = parent; a; a = a->Parent())
        if (a->group && !a->group->takesTouches) return nullptr;
    Element* topmost = nullptr;
    Visit(root, parent ? parent->LocalToWorld() : Affine{}, worldPoint, topmost);
    return topmost;
}

Element* ButtonOf(Element* hit) {
    for (Element* e = hit; e; e = e->Parent())
        if (e->button) return e;
    return nullptr;
}

}  // namespace tp
