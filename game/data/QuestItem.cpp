/*
 * Registers QuestItem as a content asset with the fields ItemData::Describe adds.
 */
#include "game/data/QuestItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void QuestItem::Register()
{
    auto type = engine::TypeRegistry::Asset<QuestItem>("QuestItem");
    ItemData::Describe(type);
}
