/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle rect. A
 * pointer position becomes a fraction of the slider's width, then a value, and ends in Set like
 * the public setters do. Set stores, shows and notifies only on a change.
 */
#include "engine/ui/Slider.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// An empty range reads as 0 and avoids a division by zero.
float Slider::normalizedValue() const { return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_); }

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f)); }

void Slider::SetRange(float min, float max)
{
    if (min > max) std::swap(min, max);
    minValue_ = min;
    maxValue_ = max;
    Set(value_, false);
    // Set returns early when the value stays, yet the fraction may differ: 5 moves from 0.5 to
    // 0.25 when 0..10 becomes 0..20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool whole)
{
    wholeNumbers_ = whole;
    Set(value_, false);
    ShowValue();
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect_ = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect_ = rect;
    ShowValue();
}

void Slider::OnPointerDown(const PointerEventData& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event); }

void Slider::OnCreate()
{
    Selectable::OnCreate();
    // Registered fields are bound straight to the members, bypassing SetRange, so the order that
    // std::clamp requires is restored here.
    if (minValue_ > maxValue_) std::swap(minValue_, maxValue_);
    value_ = Valid(value_);
    ShowValue();
}

float Slider::Valid(float value) const
{
    // NaN would pass through the clamp; infinities of either sign also become the minimum.
    if (!std::isfinite(value)) value = minValue_;
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    value = Valid(value);
    // Compared after Valid, so 1.4 on a whole-number slider already at 1 changes nothing.
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(const PointerEventData& event)
{
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    Rect area = rectTransform()->rect();
    if (area.width <= 0.0f) return;
    // In a rect from x -50 with width 100, a local x of -20 gives 0.3.
    SetNormalizedValue((rectTransform()->ScreenToLocal(event.position).x - area.x) / area.width);
}

void Slider::ShowValue()
{
    float f = normalizedValue();
    if (fillRect_) fillRect_->SetAnchors({0.0f, fillRect_->anchorMin().y}, {f, fillRect_->anchorMax().y});
    if (handleRect_) handleRect_->SetAnchors({f, handleRect_->anchorMin().y}, {f, handleRect_->anchorMax().y});
}

void Slider::Register()
{
    auto type = TypeRegistry::Component<Slider>("Slider")
                    .Field("minValue", &Slider::minValue_)
                    .Field("maxValue", &Slider::maxValue_)
                    .Field("wholeNumbers", &Slider::wholeNumbers_)
                    .Field("value", &Slider::value_)
                    .Field("fillRect", &Slider::fillRect_)
                    .Field("handleRect", &Slider::handleRect_)
                    .Field("onValueChanged", &Slider::onValueChanged)
                    .Method("SetValue", &Slider::SetValue)
                    .Method("SetInteractable", &Slider::SetInteractable);
    Describe(type);
}

} // namespace engine
