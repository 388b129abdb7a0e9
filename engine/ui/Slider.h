#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set left to right by pressing or dragging along the
// slider while it is interactable. The fill rect's right anchor and the handle's anchors follow the value.
class Slider final : public Selectable, public PointerDownHandler, public DragHandler {
public:
    // Adds the type to the content registry.
    static void Register();
    // Raised with the new value when it changes ("onValueChanged").
    EventList<float> onValueChanged;

    // The value.
    float value() const { return value_; }
    // Sets the value (clamped, rounded with whole numbers); raises onValueChanged only when it changes.
    void SetValue(float value);
    // Sets the value the same way without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    // Sets the value from a fraction of the range (raises onValueChanged on a change).
    void SetNormalizedValue(float fraction);
    // The lowest value.
    float minValue() const { return minValue_; }
    // The highest value.
    float maxValue() const { return maxValue_; }
    // Sets the range (swapped when reversed); the value is clamped into it without notifying.
    void SetRange(float min, float max);
    // Whether the value is rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    // Sets whether the value is rounded to whole numbers.
    void SetWholeNumbers(bool whole);
    // The rect whose right anchor follows the value, or null.
    RectTransform* fillRect() const { return fillRect_.get(); }
    // Sets the fill rect.
    void SetFillRect(RectTransform* rect);
    // The rect whose anchors sit at the value, or null.
    RectTransform* handleRect() const { return handleRect_.get(); }
    // Sets the handle rect.
    void SetHandleRect(RectTransform* rect);
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

protected:
    void OnCreate() override;

private:
    float Valid(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& event);
    void ShowValue();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
