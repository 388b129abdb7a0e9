#pragma once
#include "engine/content/Assets.h"
#include "game/core/DataIDPath.h"
#include "game/core/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace BuildSystem {
class BuildItem;
}

// Maps item IDs to their item templates and mini-quest IDs to their data, and loads them on request.
class DataManager : public Singleton<DataManager> {
public:
    // Adds the type to the content registry.
    static void Register();

    // Item ID to template path, as authored; emptied at creation.
    std::vector<DataIDPath> listBuildItemDataPath;
    // Mini-quest ID to data path, as authored; emptied at creation.
    std::vector<DataIDPath> listMiniQuestDataPath;

    // The item registered for the ID, asked of the asset store on every call; null for an unregistered ID
    // or when no item lies at its path.
    std::shared_ptr<BuildSystem::BuildItem> GetBuildItemData(const std::string& id) const;
    // The mini-quest data registered for the ID as T; null for an unregistered ID or another kind of asset.
    template <class T> std::shared_ptr<T> GetMiniQuestData(const std::string& id) const
    {
        auto path = PathOf(miniQuestPathById, id);
        return path ? engine::Assets::Load<T>(*path) : nullptr;
    }
    // "I" to "V" for the tiers 1 to 5; "-" for any other value.
    static std::string MonsterTierRomanNumerals(int tier);

protected:
    void OnSingletonInit() override;

private:
    // Unregisters each listed item whose template declares the item id of an earlier one, naming both files.
    void RefuseRepeatedItemIDs();
    static std::optional<std::string> PathOf(const std::unordered_map<std::string, std::string>& table, const std::string& id);

    std::unordered_map<std::string, std::string> buildItemPathById;
    std::unordered_map<std::string, std::string> miniQuestPathById;
};
