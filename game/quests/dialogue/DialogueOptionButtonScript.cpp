/*
 * Registers the parts of an answer button and switches its two indicator objects. SetSelected
 * passes through SetKeyboardIndicator, so a change of selection in either direction also hides the
 * hint.
 */
#include "game/quests/dialogue/DialogueOptionButtonScript.h"

#include "engine/content/TypeRegistry.h"

void DialogueOptionButtonScript::Register()
{
    engine::TypeRegistry::Component<DialogueOptionButtonScript>("DialogueOptionButtonScript")
        .Field("selectedIndicator", &DialogueOptionButtonScript::selectedIndicator)
        .Field("controlKeyboardIndicator", &DialogueOptionButtonScript::controlKeyboardIndicator)
        .Field("text", &DialogueOptionButtonScript::text)
        .Method("SetSelected", &DialogueOptionButtonScript::SetSelected)
        .Method("SetKeyboardIndicator", &DialogueOptionButtonScript::SetKeyboardIndicator);
}

void DialogueOptionButtonScript::SetSelected(bool selected)
{
    // An indicator that is not assigned is skipped, so a button may go without one.
    if (selectedIndicator) selectedIndicator->SetActive(selected);
    SetKeyboardIndicator(false);
}

void DialogueOptionButtonScript::SetKeyboardIndicator(bool)
{
    if (controlKeyboardIndicator) controlKeyboardIndicator->SetActive(false);
}
