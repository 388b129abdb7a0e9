/*
 * Scrolls a content rect by drag or by normalised position, and tells callers what running scroll
 * views cut away. OnDrag and SetAxis measure the content in the viewport's space, work out an
 * allowed offset there and pass it to MoveContent, which shifts the anchored position and raises
 * onValueChanged. The scroll position is not stored: normalizedPosition measures it from the two
 * rects at each call.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {
// A screen-space offset in a rect's own space.
glm::vec2 ScreenOffsetIn(const RectTransform* rect, glm::vec2 offset)
{
    // The fourth component is 0, so the translation drops out and only rotation and scale apply:
    // at scale 2, an offset of 10 pixels becomes 5.
    return glm::vec2(glm::inverse(rect->localToScreenMatrix()) * glm::vec4(offset, 0.0f, 0.0f));
}
} // namespace

RectTransform* ScrollRect::viewport() const { return viewport_ ? viewport_.get() : RectTransform::Of(gameObject()); }

glm::vec2 ScrollRect::normalizedPosition() const
{
    if (!content_) return glm::vec2(0.0f);
    Rect view = viewport()->rect();
    Rect area = ContentInViewport();
    glm::vec2 position(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = area.size()[axis] - view.size()[axis];
        // Content that fits has nothing to scroll and reports 1 when it starts below or left of
        // the viewport's near edge, else 0. Otherwise, content 300 high in a viewport of 100 hides
        // 200, and with its bottom 50 below the viewport's the result is 0.25.
        position[axis] =
            hidden <= 0.0f ? (view.min()[axis] > area.min()[axis] ? 1.0f : 0.0f) : (view.min()[axis] - area.min()[axis]) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position)
{
    // Each axis that can scroll raises its own event, so the first one may carry the new x with
    // the old y.
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }

void ScrollRect::SetAxis(int axis, float position)
{
    if (!content_) return;
    Rect view = viewport()->rect();
    Rect area = ContentInViewport();
    float hidden = area.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) return;
    glm::vec2 offset(0.0f);
    // Position 0 lines up the near edges, 1 the far ones. With the viewport starting at 0, 200
    // hidden and position 0.25, the content's edge belongs at -50; if it is at -200, the offset is
    // 150.
    offset[axis] = view.min()[axis] - std::clamp(position, 0.0f, 1.0f) * hidden - area.min()[axis];
    MoveContent(offset);
}

void ScrollRect::OnDrag(const PointerEventData& event)
{
    if (!content_ || event.button != PointerButton::Left) return;
    glm::vec2 offset = ScreenOffsetIn(viewport(), event.delta);
    Rect view = viewport()->rect();
    Rect area = ContentInViewport();
    const bool moves[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = area.size()[axis] - view.size()[axis];
        if (!moves[axis] || hidden <= 0.0f) {
            offset[axis] = 0.0f;
            continue;
        }
        // The content's near edge stays between the viewport's far edge minus its size and its near edge.
        float lowest = view.max()[axis] - area.size()[axis];
        // Content of 300 in a viewport from 0 to 100 has -200 as its lowest edge: from -190, a
        // drag of -30 is cut to -10. The check on hidden above keeps the clamp bounds in order.
        float moved = std::clamp(area.min()[axis] + offset[axis], lowest, view.min()[axis]);
        offset[axis] = moved - area.min()[axis];
    }
    // A drag that is blocked completely raises no event.
    if (offset != glm::vec2(0.0f)) MoveContent(offset);
}

namespace {
// The running scroll view of the object, or null.
const ScrollRect* RunningScroll(const GameObject* object)
{
    const auto* scroll = object->GetComponent<ScrollRect>();
    return scroll && scroll->isActiveAndEnabled() ? scroll : nullptr;
}

// The screen bounds of a rect.
Rect ScreenBounds(const RectTransform& rect)
{
    const auto corners = rect.screenCorners();
    glm::vec2 low = corners[0], high = corners[0];
    // Corners of a rotated rect come in no fixed order, so the bounds are taken over all of them.
    for (glm::vec2 c : corners) low = glm::min(low, c), high = glm::max(high, c);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
} // namespace

bool ScrollRect::ClipsOut(const GameObject* object, glm::vec2 point)
{
    for (const GameObject* up = object ? object->parentObject() : nullptr; up; up = up->parentObject())
        if (const ScrollRect* scroll = RunningScroll(up); scroll && !scroll->viewport()->ContainsScreenPoint(point)) return true;
    return false;
}

bool ScrollRect::HidesWhole(const GameObject* object)
{
    auto* own = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!own) return false;
    const Rect box = ScreenBounds(*own);
    for (const GameObject* up = object->parentObject(); up; up = up->parentObject()) {
        const ScrollRect* scroll = RunningScroll(up);
        if (!scroll) continue;
        const Rect view = ScreenBounds(*scroll->viewport());
        // Touching edges count as outside. With rotated rects the bounds may overlap although the
        // shapes don't, so an object can be kept needlessly but not hidden wrongly.
        if (box.xMax() <= view.xMin() || box.xMin() >= view.xMax() || box.yMax() <= view.yMin() || box.yMin() >= view.yMax()) return true;
    }
    return false;
}

void ScrollRect::OnCreate() { RectTransform::Of(gameObject()); }

void ScrollRect::MoveContent(glm::vec2 offset)
{
    // The offset goes from viewport space through screen space into the space of the content's
    // parent, where anchored positions are measured; the two may differ in scale or rotation.
    glm::vec2 screen(viewport()->localToScreenMatrix() * glm::vec4(offset, 0.0f, 0.0f));
    RectTransform* parent = content_->parentRect();
    glm::vec2 local = parent ? ScreenOffsetIn(parent, screen) : screen;
    content_->SetAnchoredPosition(content_->anchoredPosition() + local);
    onValueChanged.Invoke(normalizedPosition());
}

Rect ScrollRect::ContentInViewport() const
{
    glm::vec2 low(0.0f), high(0.0f);
    bool first = true;
    for (glm::vec2 corner : content_->screenCorners()) {
        glm::vec2 p = viewport()->ScreenToLocal(corner);
        // The first corner seeds the bounds; starting from zero would stretch them to the origin.
        low = first ? p : glm::min(low, p);
        high = first ? p : glm::max(high, p);
        first = false;
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void ScrollRect::Register()
{
    TypeRegistry::Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
}

} // namespace engine
