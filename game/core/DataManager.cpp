/*
 * Resolves IDs to content paths and loads build items on demand. Initialisation turns the
 * registered lists into hash tables and then empties the lists, so later lookups go through the
 * tables alone.
 */
#include "game/core/DataManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/data/BuildItem.h"

#include <array>

void DataManager::Register()
{
    auto type = engine::TypeRegistry::Component<DataManager>("DataManager");
    Singleton<DataManager>::Describe(type);
    type.Field("listBuildItemDataPath", &DataManager::listBuildItemDataPath)
        .Field("listMiniQuestDataPath", &DataManager::listMiniQuestDataPath);
}

void DataManager::OnSingletonInit()
{
    Singleton<DataManager>::OnSingletonInit();
    DataIDPath::AddAll(listBuildItemDataPath, buildItemPathById, "DataManager item list");
    // Has to run between AddAll and clear, because it reads both the filled table and the list in
    // its original order.
    RefuseRepeatedItemIDs();
    DataIDPath::AddAll(listMiniQuestDataPath, miniQuestPathById, "DataManager mini-quest list");
    listBuildItemDataPath.clear();
    listMiniQuestDataPath.clear();
}

void DataManager::RefuseRepeatedItemIDs()
{
    std::unordered_map<std::string, std::string> pathByItemID;
    for (const DataIDPath& entry : listBuildItemDataPath) {
        auto listed = buildItemPathById.find(entry.ID);
        // Passes over an entry that lost its ID to an earlier one with another path, since the
        // table does not hold it.
        if (listed == buildItemPathById.end() || listed->second != entry.Path) continue;
        std::string why;
        auto item = engine::Assets::Load<BuildSystem::BuildItem>(entry.Path, why);
        // An item that does not load stays in the table; GetBuildItemData reports it when it is
        // asked for.
        if (!item) continue;
        // Different list IDs can lead to the same item id: if "a" and "b" both load an item called
        // "gem", "a" is recorded and "b" is refused.
        auto [first, added] = pathByItemID.try_emplace(item->ItemID(), entry.Path);
        if (added) continue;
        engine::Log::Error("DataManager item list: the item id '{}' is defined by '{}' and again by '{}'; the second is refused",
                           item->ItemID(), first->second, entry.Path);
        buildItemPathById.erase(listed);
    }
}

std::shared_ptr<BuildSystem::BuildItem> DataManager::GetBuildItemData(const std::string& id) const
{
    auto path = PathOf(buildItemPathById, id);
    // An unknown ID gives null without a log line, unlike a listed path that fails to load.
    if (!path) return nullptr;
    std::string why;
    auto item = engine::Assets::Load<BuildSystem::BuildItem>(*path, why);
    if (!item) engine::Log::Error("item '{}': no item at '{}' ({})", id, *path, why);
    return item;
}

std::string DataManager::MonsterTierRomanNumerals(int tier)
{
    static const std::array<const char*, 5> numerals{"I", "II", "III", "IV", "V"};
    // Tier 4 reads index 3, "IV"; 0 or 6 falls outside the table and gives "-".
    return tier >= 1 && tier <= 5 ? numerals[tier - 1] : "-";
}

std::optional<std::string> DataManager::PathOf(const std::unordered_map<std::string, std::string>& table, const std::string& id)
{
    auto found = table.find(id);
    if (found == table.end()) return std::nullopt;
    return found->second;
}
