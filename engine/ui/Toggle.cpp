/*
 * Keeps an on/off state and the enabled flag of a graphic in step. A click runs through Flip and
 * SetIsOn to SetIsOnWithoutNotify, which stores the state and calls ShowState.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void Toggle::SetIsOn(bool on)
{
    // An equal value stops here, so listeners hear real changes only, and by then isOn_ and the
    // graphic are already up to date.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    isOn_ = on;
    ShowState();
}

void Toggle::Flip()
{
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    graphic_ = graphic;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& event)
{
    if (event.button == PointerButton::Left) Flip();
}

void Toggle::OnCreate()
{
    // Registered fields bind straight to the members, past the setters, so the graphic is matched
    // to isOn_ here.
    Selectable::OnCreate();
    ShowState();
}

void Toggle::ShowState()
{
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::Register()
{
    auto type = TypeRegistry::Component<Toggle>("Toggle")
                    .Field("isOn", &Toggle::isOn_)
                    .Field("graphic", &Toggle::graphic_)
                    .Field("onValueChanged", &Toggle::onValueChanged)
                    .Method("SetIsOn", &Toggle::SetIsOn)
                    .Method("Flip", &Toggle::Flip)
                    .Method("SetInteractable", &Toggle::SetInteractable);
    Describe(type);
}

} // namespace engine
