/*
 * Turns a left click, or a direct call to Press, into a click sound followed by the onClick
 * listeners, provided the button is interactable.
 */
#include "game/ui/widgets/ButtonWithSound.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/audio/AudioManager.h"

void ButtonWithSound::Register()
{
    auto type = engine::TypeRegistry::Component<ButtonWithSound>("ButtonWithSound")
                    .Field("onClick", &ButtonWithSound::onClick)
                    .Field("clickSound", &ButtonWithSound::clickSound)
                    .Method("Press", &ButtonWithSound::Press)
                    .Method("SetInteractable", &ButtonWithSound::SetInteractable);
    Describe(type);
}

bool ButtonWithSound::Press()
{
    if (!IsInteractable()) return false;
    // An empty clickSound or a missing AudioManager only leaves the click silent; the listeners
    // still run.
    if (!clickSound.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(clickSound);
    onClick.Invoke();
    return true;
}

void ButtonWithSound::OnPointerClick(const engine::PointerEventData& event)
{
    if (event.button == engine::PointerButton::Left) Press();
}
