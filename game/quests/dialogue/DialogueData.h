#pragma once
#include "engine/content/EventList.h"
#include "game/quests/model/NPCIconData.h"

#include <memory>
#include <string>

// One line of the dialogue box: its text, its speaker and the events of its start and end.
struct DialogueData {
    // Adds the type to the content registry.
    static void Register();

    DialogueData() = default;
    // A line of the speaker; both event lists start empty.
    explicit DialogueData(std::shared_ptr<NPCIconData> speaker) : NPCData(std::move(speaker)) {}

    // Localisation id of the line's text.
    std::string dialogueStringID;
    // The speaker, whose name is shown; may be empty.
    std::shared_ptr<NPCIconData> NPCData;
    // Raised when the line is shown.
    engine::EventList<> onDialogueStart;
    // Raised when the line is left.
    engine::EventList<> onDialogueEnd;
};
