#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// A selection of quests as the rows of a quest list change it (the cheat panel implements it).
class QuestSelection : public engine::Behaviour {
public:
    // Appends a quest to the selection.
    virtual void AddSelectedQuest(const std::string& questID) = 0;
    // Removes the first occurrence of a quest from the selection.
    virtual void RemoveSelectedQuest(const std::string& questID) = 0;
};
