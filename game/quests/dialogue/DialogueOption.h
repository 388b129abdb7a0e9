#pragma once
#include <string>

// One answer the dialogue box offers.
struct DialogueOption {
    // Adds the type to the content registry.
    static void Register();

    // Localisation id of the answer's text.
    std::string textStringID;
    // The id of the cutscene line this answer leads to.
    std::string nextDialogueID;
};
