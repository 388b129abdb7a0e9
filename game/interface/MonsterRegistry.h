#pragma once
#include "game/interface/Registration.h"

#include <memory>
#include <string>

class MonsterDataItem;

// The monster registry as item data and the inventory see it; the museum's monster manager
// implements it and registers while it lives.
class MonsterRegistry : public Registration<MonsterRegistry> {
public:
    virtual ~MonsterRegistry() = default;
    // The data of the registered monster, or null for an unknown or empty ID.
    virtual std::shared_ptr<MonsterDataItem> GetMonsterData(const std::string& monsterID) = 0;
};
