/*
 * Turns left clicks into the onClick event; pointer clicks and direct presses share one check.
 */
#include "engine/ui/Button.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

bool Button::Press()
{
    // A button that is not interactable returns false and leaves onClick uninvoked.
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData& event)
{
    if (event.button == PointerButton::Left) Press();
}

void Button::Register()
{
    auto type = TypeRegistry::Component<Button>("Button")
                    .Field("onClick", &Button::onClick)
                    .Method("Press", &Button::Press)
                    .Method("SetInteractable", &Button::SetInteractable);
    Describe(type);
}

} // namespace engine
