#pragma once
#include "engine/core/Behaviour.h"

// Marks a lootbox screen's object; it has no fields and no behaviour.
class LootboxConfig : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
};
