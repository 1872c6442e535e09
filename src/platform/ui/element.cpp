// The element tree's hierarchy and rect transform: how an element's rectangle
// follows from its parent's (anchors, pivot, size delta) and how its local and
// world spaces are related.
#include "platform/ui/element.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace tp {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Vec2 Times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Everything of an element but its place in the tree.
void CopyOwnFields(const Element& from, Element& to) {
    // A field later added to Element has to be listed here too, or instantiated copies silently
    // keep its default value. The parent pointer and the children are left out because DeepCopy
    // sets them through AddChild.
    to.name = from.name;
    to.active = from.active;
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.sizeDelta = from.sizeDelta;
    to.anchoredPosition = from.anchoredPosition;
    to.rotation = from.rotation;
    to.rotationY = from.rotationY;
    to.scale = from.scale;
    to.image = from.image;
    to.text = from.text;
    to.button = from.button;
    to.group = from.group;
    to.grid = from.grid;
    to.horizontal = from.horizontal;
    to.data = from.data;
}

// Recursive: each child's subtree is complete before AddChild hands it to the copy and sets its
// parent pointer. The copy returned has no parent itself until the caller attaches it.
std::unique_ptr<Element> DeepCopy(const Element& source) {
    auto copy = std::make_unique<Element>();
    CopyOwnFields(source, *copy);
    for (const auto& child : source.Children()) copy->AddChild(DeepCopy(*child));
    return copy;
}

// Goes to the bottom of one child before looking at the next, so a match deep under the first
// child wins over a direct second child of the same name.
Element* FindByName(const Element& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->name == name) return child.get();
        if (Element* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

// Follows `path` one child name at a time. Siblings may share a name, so every
// child of the right name is tried before giving up.
Element* FindByPath(const Element& parent, std::string_view path) {
    // For "a/b/c" the head is "a" and the recursion gets "b/c". Without a slash, find gives npos
    // and substr(0, npos) takes the whole path, which marks the last step.
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : parent.Children()) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Element* found = FindByPath(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

Element::Element(std::string name) : name(std::move(name)) {}

Element::~Element() = default;

Element* Element::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

Element& Element::AddChild(std::string childName) {
    return AddChild(std::make_unique<Element>(std::move(childName)));
}

Element& Element::AddChild(std::unique_ptr<Element> child) {
    // `child` must not be null, and the previous parent is not told: an element already in a tree
    // has to come through Detach first.
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

std::unique_ptr<Element> Element::Detach() {
    if (!m_parent) return nullptr;  // a root is owned by whoever made it
    auto& siblings = m_parent->m_children;
    const auto it = siblings.begin() + SiblingIndex();
    // Ownership is taken out of the slot before the erase; erasing a slot that still held the
    // pointer would destroy this element. A caller that drops the returned pointer destroys the
    // subtree.
    std::unique_ptr<Element> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return self;
}

Element& Element::Instantiate(const Element& source) {
    // Copied before it is appended, so that an element may instantiate itself or
    // one of its ancestors without copying the copy.
    return AddChild(DeepCopy(source));
}

int Element::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void Element::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const int from = SiblingIndex();
    // The siblings include this element, so the upper bound is at least 0 and the clamp range is
    // valid.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const auto first = siblings.begin();
    // Rotating only the span between the two places keeps the order of the others. With A B C D,
    // moving A from 0 to 2 gives B C A D; moving D from 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
}

void Element::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount() - 1);
}

void Element::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Element* Element::Find(const std::string& nameOrPath) const {
    // A path must start at a direct child, while a single name is searched for at every depth.
    if (nameOrPath.find('/') != std::string::npos) return FindByPath(*this, nameOrPath);
    return FindByName(*this, nameOrPath);
}

std::string Element::Path() const {
    // The root's own name is included, so the result does not work in Find on that root: for
    // "Canvas/Panel", Find on the root expects "Panel".
    if (!m_parent) return name;
    return m_parent->Path() + "/" + name;
}

bool Element::ActiveInHierarchy() const {
    for (const Element* e = this; e; e = e->m_parent)
        if (!e->active) return false;
    return true;
}

float Element::EffectiveAlpha() const {
    float alpha = 1;
    for (const Element* e = this; e; e = e->m_parent)
        if (e->group) alpha *= e->group->alpha;
    return alpha;
}

// ---- rect transform -------------------------------------------------------------

Vec2 Element::ParentSize() const {
    // A root has a parent size of zero, so its anchors add nothing and its size is just its
    // sizeDelta.
    return m_parent ? m_parent->Size() : Vec2{};
}

Vec2 Element::ParentPivotOffset() const {
    if (!m_parent) return {};
    return Times(m_parent->pivot, ParentSize()) * -1.0f;
}

Vec2 Element::AnchorReference() const {
    // Anchors that differ are blended by the pivot. In an 800 x 1280 parent with a centred pivot,
    // anchors (0, 1) to (1, 1) and a centred pivot here give (0.5, 1), so the reference is (-400,
    // -640) + (400, 1280) = (0, 640), the middle of the top edge.
    const Vec2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                      anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return ParentPivotOffset() + Times(ParentSize(), anchor);
}

Vec2 Element::Size() const {
    // Stretched across an 800 wide parent (anchors 0 to 1), a sizeDelta of -40 gives a width of
    // 760. The parent's size is worked out anew up to the root on each call, so a resized parent
    // shows at once.
    return Times(ParentSize(), anchorMax - anchorMin) + sizeDelta;
}

void Element::SetSize(Vec2 size) {
    // The pivot stays in place, so the rectangle grows or shrinks around it.
    sizeDelta = size - Times(ParentSize(), anchorMax - anchorMin);
}

void Element::SetWidth(float width) {
    SetSize({width, Size().y});
}

void Element::SetHeight(float height) {
    SetSize({Size().x, height});
}

Rect Element::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 Element::LocalPosition() const {
    return AnchorReference() + anchoredPosition;
}

void Element::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - AnchorReference();
}

void Element::SetLocalX(float x) {
    SetLocalPosition({x, LocalPosition().y});
}

Affine Element::LocalToParent() const {
    // A turn about the vertical axis, seen head on, narrows the element by the
    // cosine of the angle: a half turn mirrors it.
    const float widthFactor = std::cos(rotationY * kDegreesToRadians);
    // The scale applies first, then the turn, then the move. With the move last, scaling and
    // turning happen about the pivot and leave its position alone.
    return Affine::Translate(LocalPosition()) * Affine::RotateDegrees(rotation) *
           Affine::Scale(scale.x * widthFactor, scale.y);
}

Affine Element::LocalToWorld() const {
    if (!m_parent) return LocalToParent();
    return m_parent->LocalToWorld() * LocalToParent();
}

Vec2 Element::WorldPosition() const {
    const Affine world = LocalToWorld();
    // The pivot is the origin of local space, so the translation part alone is its world position.
    return {world.tx, world.ty};
}

void Element::SetWorldPosition(Vec2 position) {
    if (!m_parent) {
        SetLocalPosition(position);
        return;
    }
    const Affine parentToWorld = m_parent->LocalToWorld();
    // A parent scaled to nothing has no inverse; the element stays where it is.
    if (parentToWorld.Determinant() == 0) return;
    SetLocalPosition(parentToWorld.Inverse().Apply(position));
}

std::array<Vec2, 4> Element::WorldCorners() const {
    const Affine world = LocalToWorld();
    const Rect r = LocalRect();
    return {world.Apply({r.x, r.y}), world.Apply({r.x, r.y + r.h}),
            world.Apply({r.x + r.w, r.y + r.h}), world.Apply({r.x + r.w, r.y})};
}

Rect Element::WorldBounds() const {
    const auto corners = WorldCorners();
    // Starts from a real corner rather than zero, which would stretch the box to the world origin.
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Element::ContainsWorldPoint(Vec2 point) const {
    const Affine world = LocalToWorld();
    if (world.Determinant() == 0) return false;
    // The point is brought into local space, so a turned element is tested against its true
    // outline, not the larger box of WorldBounds.
    return LocalRect().Contains(world.Inverse().Apply(point));
}

}  // namespace tp
