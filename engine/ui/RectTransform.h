#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Canvas;

// The rectangle of a UI element, a component next to its Transform. The parent's rectangle (the nearest
// ancestor element's, as a plain object between passes it on; the screen, for a root canvas) and the
// anchors place it: rect size = parent size * (anchorMax - anchorMin) + sizeDelta; the pivot sits at
// the anchor point (anchors mixed by the pivot) plus the anchored position. The element keeps the Transform's rotation and scale; its
// Transform local position mirrors the pivot's place in the parent (z = anchored z), updated by the setters here. World (screen) positions
// are pixels: a root canvas spans the screen, scaled by its scale factor. A world-space root canvas is its own size delta instead, its
// Transform left to place it in the world, and the "screen" of the elements on it is its plane in canvas units from its pivot. A change
// of the rectangle marks its root canvas's layout for a rebuild.
class RectTransform final : public Component {
public:
    // Adds the type to the content registry.
    static void Register();
    // The object's rect transform, added when it has none (null for no object).
    static RectTransform* Of(GameObject* object);

    // Lower-left anchor as a fraction of the parent rect.
    glm::vec2 anchorMin() const { return anchorMin_; }
    // Sets the lower-left anchor; the anchored position stays.
    void SetAnchorMin(glm::vec2 anchor);
    // Upper-right anchor as a fraction of the parent rect.
    glm::vec2 anchorMax() const { return anchorMax_; }
    // Sets the upper-right anchor; the anchored position stays.
    void SetAnchorMax(glm::vec2 anchor);
    // Sets both anchors.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // The pivot as a fraction of the own rect (0.5, 0.5 is the centre).
    glm::vec2 pivot() const { return pivot_; }
    // Sets the pivot; the anchored position stays (the rect moves around the pivot).
    void SetPivot(glm::vec2 pivot);
    // The pivot's offset from the anchor point (x, y).
    glm::vec2 anchoredPosition() const { return {anchoredPosition_.x, anchoredPosition_.y}; }
    // Sets x and y of the anchored position; z stays.
    void SetAnchoredPosition(glm::vec2 position);
    // The anchored position with z.
    glm::vec3 anchoredPosition3D() const { return anchoredPosition_; }
    // Sets the anchored position with z.
    void SetAnchoredPosition3D(glm::vec3 position);
    // Size beyond what the anchors span.
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Sets the size beyond what the anchors span.
    void SetSizeDelta(glm::vec2 delta);
    // Sets sizeDelta so that the rect has this size under the current anchors.
    void SetSize(glm::vec2 size);
    // Sets the anchors, the size beyond them and x and y of the anchored position at once (a layout group places a child so).
    void Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 anchoredPosition);
    // Marks the layout of the root canvas this element is drawn on for a rebuild at the canvas's next late update.
    void MarkLayoutDirty() const;

    // The rect in the element's own space (origin at the pivot).
    Rect rect() const;
    // Width and height of the rect.
    glm::vec2 size() const;
    // The nearest ancestor's rect transform (plain objects between are passed over), or null.
    RectTransform* parentRect() const;
    // The size of the parent rect (the screen over the scale factor for a screen-space root canvas; 0 for a world-space one or
    // without either).
    glm::vec2 parentSize() const;
    // The root canvas this element is drawn on (its own or its nearest root ancestor's), or null.
    Canvas* canvas() const;
    // Matrix from the element's own space to screen pixels.
    glm::mat4 localToScreenMatrix() const;
    // The pivot in screen pixels (z: the summed anchored z).
    glm::vec3 worldPosition() const;
    // The rect's corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec2, 4> screenCorners() const;
    // True when the screen point lies on the element's rect.
    bool ContainsScreenPoint(glm::vec2 point) const;
    // A screen point in the element's own space.
    glm::vec2 ScreenToLocal(glm::vec2 point) const;
    // Moves the element so that its pivot lies on the screen point (a dragged picture follows the pointer so).
    void SetScreenPosition(glm::vec2 point);

    void OnFieldWritten() override;

protected:
    void OnCreate() override;
    void OnDestroyed() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    // The canvas on the element when it is a root canvas, else null.
    Canvas* OwnRootCanvas() const;
    // The canvas on the element when it is a screen-space root canvas (which spans the screen), else null.
    Canvas* ScreenCanvas() const;
    glm::vec2 LocalPivotPosition() const;
    void Mirror();
    void MirrorChildren();
    // Visits the elements whose parent rectangle this transform's would be: the children's, through plain objects.
    template <class F> static void ForEachChildRect(Transform* parent, const F& visit);
    // Mirrors the element and, when its rectangle changed (resized), its children; marks the layout dirty.
    void Changed(bool resized);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec3 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    // The parent's rect transform and the root canvas as last looked up; empty reads as not known (looked up again).
    mutable Ref<RectTransform> parentRect_;
    mutable Ref<Canvas> canvas_;

    friend class Canvas;
};

} // namespace engine
