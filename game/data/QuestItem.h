#pragma once
#include "game/data/ItemData.h"

// The definition kind of quest items; no fields of its own.
class QuestItem : public ItemData {
public:
    // Adds the type to the content registry.
    static void Register();
};
