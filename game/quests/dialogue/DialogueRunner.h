#pragma once
#include "engine/core/Behaviour.h"

#include <string>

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
    // The id of the story this dialogue belongs to; empty when it belongs to none.
    virtual const std::string& StoryID() const
    {
        static const std::string none;
        return none;
    }
};
