/*
 * Exposes the pointer handlers by name so that content can wire them; the values they send go
 * through the base class.
 */
#include "engine/input/OnScreenButton.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void OnScreenButton::Register()
{
    TypeRegistry::Component<OnScreenButton>("OnScreenButton")
        .Field("controlPath", &OnScreenButton::controlPath)
        .Method("OnPointerDown", &OnScreenButton::OnPointerDown)
        .Method("OnPointerUp", &OnScreenButton::OnPointerUp);
}

} // namespace engine
