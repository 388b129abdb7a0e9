/*
 * Computes UI rectangles and screen matrices on demand from anchors, pivot, size delta and
 * anchored position, walking up through the parent elements. The setters store new values and end
 * in Changed(), which copies the pivot's place into the Transform and marks the root canvas's
 * layout. Sizes and matrices are not stored, but the parent element and the root canvas are
 * remembered after a lookup, so a change in the hierarchy has to reset them before anything is
 * computed again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

RectTransform* RectTransform::Of(GameObject* object)
{
    if (!object) return nullptr;
    if (auto* rect = object->GetComponent<RectTransform>()) return rect;
    return object->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, anchorMax_); }

void RectTransform::SetAnchorMax(glm::vec2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) { Place(min, max, sizeDelta_, anchoredPosition()); }

void RectTransform::SetPivot(glm::vec2 pivot)
{
    if (pivot == pivot_) return;
    pivot_ = pivot;
    // The size stays, but rect() is measured from the pivot, so its corner moves and the children
    // have to be mirrored again.
    Changed(true);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) { SetAnchoredPosition3D({position.x, position.y, anchoredPosition_.z}); }

void RectTransform::SetAnchoredPosition3D(glm::vec3 position)
{
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    // A move leaves rect() as it was, and the children are placed relative to that, so they need
    // no mirroring.
    Changed(false);
}

void RectTransform::SetSizeDelta(glm::vec2 delta) { Place(anchorMin_, anchorMax_, delta, anchoredPosition()); }

// Solves the size formula for the delta: in a parent 800 wide with anchors at 0.25 and 0.75, a
// width of 500 needs 500 - 800 * 0.5 = 100. The result holds for the parent's current size; with
// anchors apart, the rect still follows later changes of it.
void RectTransform::SetSize(glm::vec2 size) { SetSizeDelta(size - parentSize() * (anchorMax_ - anchorMin_)); }

void RectTransform::Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 anchoredPosition)
{
    // Compared before the members are overwritten. Placing an element again with equal values
    // returns early and so marks no further rebuild.
    const bool resized = anchorMin != anchorMin_ || anchorMax != anchorMax_ || sizeDelta != sizeDelta_;
    if (!resized && anchoredPosition == this->anchoredPosition()) return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = {anchoredPosition, anchoredPosition_.z};
    Changed(resized);
}

void RectTransform::MarkLayoutDirty() const
{
    if (Canvas* root = canvas()) root->SetLayoutDirty();
}

Canvas* RectTransform::OwnRootCanvas() const
{
    // canvas() gives the outermost canvas, so a canvas nested under another one does not count as
    // a root here.
    Canvas* root = canvas();
    return root && root->gameObject() == gameObject() ? root : nullptr;
}

Canvas* RectTransform::ScreenCanvas() const
{
    Canvas* root = OwnRootCanvas();
    return root && !root->worldSpace() ? root : nullptr;
}

glm::vec2 RectTransform::parentSize() const
{
    // Pixels become canvas units: a 1920 by 1080 screen at scale factor 2 gives 960 by 540.
    if (Canvas* root = OwnRootCanvas()) return root->worldSpace() ? glm::vec2(0.0f) : Screen::size() / root->scaleFactor();
    if (RectTransform* parent = parentRect()) return parent->size();
    return glm::vec2(0.0f);
}

glm::vec2 RectTransform::size() const
{
    // A screen-space root ignores its anchors and size delta. A world-space root goes on to the
    // formula, where its parent size of 0 leaves just the size delta.
    if (ScreenCanvas()) return parentSize();
    return parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const
{
    glm::vec2 s = size();
    // The origin is the pivot: a 200 by 100 rect with pivot (0.5, 0.5) starts at (-100, -50), with
    // pivot (0, 1) at (0, -100).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

RectTransform* RectTransform::parentRect() const
{
    if (RectTransform* known = parentRect_.get()) return known;
    // A plain object between two elements passes the rectangle above it on.
    RectTransform* found = nullptr;
    for (Transform* t = transform()->parent(); t && !found; t = t->parent()) found = t->gameObject()->GetComponent<RectTransform>();
    parentRect_ = found;
    return found;
}

Canvas* RectTransform::canvas() const
{
    if (Canvas* known = canvas_.get()) return known;
    Canvas* found = nullptr;
    // The loop does not stop at the first canvas it meets, so the last one found, the outermost,
    // wins.
    for (GameObject* o = gameObject(); o; o = o->parentObject())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    canvas_ = found;
    return found;
}

glm::vec2 RectTransform::LocalPivotPosition() const
{
    glm::vec2 anchored(anchoredPosition_);
    RectTransform* parent = parentRect();
    if (!parent) return anchored;
    Rect area = parent->rect();
    // With a parent of 400 by 200 around a centred pivot, both anchors at (0, 1) give the point
    // (-200, 100); an anchored position of (60, -40) then puts the pivot at (-140, 60).
    return area.min() + area.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) + anchored;
}

glm::mat4 RectTransform::localToScreenMatrix() const
{
    if (Canvas* root = OwnRootCanvas()) {
        if (root->worldSpace()) return glm::mat4(1.0f);
        float f = root->scaleFactor();
        // Scales first, then moves the origin to the pivot's pixel: on a 1920 by 1080 screen with
        // a centred pivot and factor 2, the local point (10, 0) lands on (980, 540).
        return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(pivot_ * Screen::size(), 0.0f)), glm::vec3(f, f, 1.0f));
    }
    Transform* t = transform();
    // A point is scaled, then rotated, then moved, all about the pivot. The position comes from
    // the anchors rather than from the Transform, which holds a mirrored copy.
    glm::mat4 local =
        glm::translate(glm::mat4(1.0f), glm::vec3(LocalPivotPosition(), anchoredPosition_.z)) * glm::mat4_cast(t->localRotation());
    local = glm::scale(local, t->localScale());
    RectTransform* parent = parentRect();
    return parent ? parent->localToScreenMatrix() * local : local;
}

glm::vec3 RectTransform::worldPosition() const { return glm::vec3(localToScreenMatrix() * glm::vec4(0, 0, 0, 1)); }

std::array<glm::vec2, 4> RectTransform::screenCorners() const
{
    glm::mat4 m = localToScreenMatrix();
    Rect r = rect();
    auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 point) const
{
    return glm::vec2(glm::inverse(localToScreenMatrix()) * glm::vec4(point, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const { return rect().Contains(ScreenToLocal(point)); }

void RectTransform::SetScreenPosition(glm::vec2 point)
{
    // A root canvas is not placed by its anchored position, so there is nothing to move.
    if (OwnRootCanvas()) return;
    const glm::vec2 offset = point - glm::vec2(worldPosition());
    RectTransform* parent = parentRect();
    // The w of 0 makes this a direction: the parent's translation drops out, and just its rotation
    // and scale are undone. Under a parent scaled by 2, an offset of 20 pixels becomes 10 units.
    const glm::vec2 local = parent ? glm::vec2(glm::inverse(parent->localToScreenMatrix()) * glm::vec4(offset, 0.0f, 0.0f)) : offset;
    SetAnchoredPosition(anchoredPosition() + local);
}

void RectTransform::OnCreate()
{
    // Elements below may remember a rectangle further up from the time this object was a plain
    // one. They must forget it before Changed() mirrors them, or they would be placed in the wrong
    // parent.
    ForEachChildRect(transform(), [](RectTransform* child) { child->parentRect_.Reset(); });
    Changed(true);
}

void RectTransform::OnDestroyed() { MarkLayoutDirty(); }

// The fields bind the members directly and bypass the setters. Which one was written is not known
// here, so the rectangle is taken as resized.
void RectTransform::OnFieldWritten() { Changed(true); }

void RectTransform::OnTransformParentChanged()
{
    // Both lookups depend on the ancestors and are dropped first, so that Changed() mirrors into
    // the new parent and marks the new root canvas. Before creation that is all that happens;
    // OnCreate() does the rest.
    parentRect_.Reset();
    canvas_.Reset();
    if (created()) Changed(false);
}

void RectTransform::OnTransformChildrenChanged()
{
    if (created()) MarkLayoutDirty();
}

void RectTransform::Changed(bool resized)
{
    Mirror();
    if (resized) MirrorChildren();
    MarkLayoutDirty();
}

void RectTransform::Mirror()
{
    // A root canvas's Transform is left alone, so a world-space one keeps the place it was given
    // in the world.
    if (!OwnRootCanvas()) transform()->SetLocalPosition(glm::vec3(LocalPivotPosition(), anchoredPosition_.z));
}

void RectTransform::MirrorChildren()
{
    ForEachChildRect(transform(), [](RectTransform* rect) {
        rect->Mirror();
        // The child's own rectangle follows this one only where its anchors lie apart.
        if (rect->anchorMin_ != rect->anchorMax_) rect->MirrorChildren();
    });
}

template <class F> void RectTransform::ForEachChildRect(Transform* parent, const F& visit)
{
    // The search goes down through objects without a rectangle and stops at the first element on
    // each branch, the reverse of the way parentRect() climbs.
    for (Transform* child : parent->children())
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) visit(rect);
        else ForEachChildRect(child, visit);
}

void RectTransform::Register()
{
    TypeRegistry::Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

} // namespace engine
