#pragma once
#include "engine/core/Behaviour.h"

#include <string>

class QuestSelection;

// One row of a quest list as the list sees it (the cheat panel's rows implement it).
class QuestRow : public engine::Behaviour {
public:
    // Shows the quest, not selected, and reports its selection to the owner.
    virtual void Show(QuestSelection* owner, const std::string& questID) = 0;
    // The quest shown (empty while the row is idle).
    virtual const std::string& questID() const = 0;
    // Empties the row and switches its object off.
    virtual void ResetComponent() = 0;
};
