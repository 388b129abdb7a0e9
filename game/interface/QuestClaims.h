#pragma once
#include <string>
#include <vector>

// Quests as the layers beneath the quest manager see them: the list and claiming. The quest manager
// implements it and registers its implementation.
class QuestClaims {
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
    virtual std::vector<Quest> GetAllQuestDatas() const = 0;
    // Claims the quest: marks it claimed, grants its rewards and saves.
    virtual void ClaimCompletedQuest(const std::string& questID) = 0;

    // Makes the implementation the one in use (null: none).
    static void Register(QuestClaims* implementation);
    // The implementation in use, or null when no quest manager registered one.
    static QuestClaims* Registered();
};
