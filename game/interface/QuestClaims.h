#pragma once
#include "game/interface/Registration.h"

#include <string>
#include <vector>

// Quests as the layers beneath the quest manager see them: the list and claiming. The quest manager
// implements it and registers while it lives.
class QuestClaims : public Registration<QuestClaims> {
public:
    // One quest of the list.
    struct Quest {
        // The quest's ID.
        std::string questID;
        // True once the quest was claimed.
        bool claimed = false;
    };

    virtual ~QuestClaims() = default;
    // Every quest of the manager, in its order (a new list).
    virtual std::vector<Quest> ListQuests() const = 0;
    // Claims the quest: marks it claimed, grants its rewards and saves.
    virtual void ClaimCompletedQuest(const std::string& questID) = 0;
};
