#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

// One answer button of the dialogue box.
class DialogueOptionButtonScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Shown while the answer is selected.
    engine::Ref<engine::GameObject> selectedIndicator;
    // The keyboard hint of the answer.
    engine::Ref<engine::GameObject> controlKeyboardIndicator;
    // The answer's text.
    engine::Ref<LocalisedTextLabel> text;

    // Shows the selection as the flag says and hides the keyboard hint.
    void SetSelected(bool selected);
    // Hides the keyboard hint, whatever the flag.
    void SetKeyboardIndicator(bool shown);
};
