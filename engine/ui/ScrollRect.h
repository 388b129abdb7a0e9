#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace engine {

// Scrolls its content rect inside its viewport (its own rect when none is set) by dragging; the
// content never moves past its edges. Normalised positions run from 0 (left, bottom) to 1 (right, top).
class ScrollRect final : public Behaviour, public DragHandler {
public:
    // Adds the type to the content registry.
    static void Register();
    // Raised with the normalised position after it changes ("onValueChanged").
    EventList<glm::vec2> onValueChanged;

    // The scrolled rect.
    RectTransform* content() const { return content_.get(); }
    // Sets the scrolled rect.
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible window (its own rect when none is set).
    RectTransform* viewport() const;
    // The normalised position (x, y).
    glm::vec2 normalizedPosition() const;
    // Moves the content to a normalised position (clamped to 0..1 per axis).
    void SetNormalizedPosition(glm::vec2 position);
    // The normalised vertical position (1: top).
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    // Moves to a normalised vertical position.
    void SetVerticalNormalizedPosition(float y);
    // The normalised horizontal position (0: left).
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    // Moves to a normalised horizontal position.
    void SetHorizontalNormalizedPosition(float x);
    void OnDrag(const PointerEventData& event) override;

    // True when a running scroll view above the object (not the object itself) has a viewport that
    // leaves the screen point out: its content is cut to the viewport, for drawing and for hits.
    static bool ClipsOut(const GameObject* object, glm::vec2 point);
    // True when a running scroll view above the object has a viewport that leaves the object's whole rect out.
    static bool HidesWhole(const GameObject* object);

protected:
    void OnCreate() override;

private:
    void MoveContent(glm::vec2 offset);
    Rect ContentInViewport() const;
    void SetAxis(int axis, float position);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

} // namespace engine
