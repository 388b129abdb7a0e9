#pragma once
#include "engine/core/Behaviour.h"

// What owns the dialogue box while a scripted dialogue plays: the box hands it the continue input and
// the chosen answers, and decides nothing about which line follows.
class DialogueRunner : public engine::Behaviour {
public:
    // True while the continue input may advance the dialogue.
    virtual bool IsDialogueSkippable() const = 0;
    // Advances the dialogue (the box's continue input, once the line is typed).
    virtual void SkipDialogue() = 0;
    // Takes the answer of this index (the box's answer buttons).
    virtual void ChooseDialogueOption(int index) = 0;
};
