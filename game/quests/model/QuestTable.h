#pragma once
#include "engine/content/ContentValue.h"
#include "engine/content/DataAsset.h"
#include "engine/content/LoadContext.h"
#include "game/quests/model/QuestNPC.h"

#include <vector>

// The quest definitions of a game, authored as one data asset.
class QuestTable : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();

    // Every definition; lookups take the first of an ID.
    std::vector<QuestNPC> quests;

    // The first definition of the quest whose next-links lead back to itself, or null when the links end.
    static const QuestNPC* FindCycle(const std::vector<QuestNPC>& definitions);
};

// Reads a list of quest definitions and refuses one whose next-links run in a circle.
void ReadField(std::vector<QuestNPC>& out, const engine::ContentValue& j, engine::LoadContext& c);
