/*
 * Keeps one record per planted plot, counts its remaining time down each frame and converts the
 * list to and from saved records. Plots are looked up by land ID and fertilizers by item ID.
 * Joining the save participants at singleton start ties LoadFrom and CollectInto to the saved
 * model.
 */
#include "game/items/farming/PlantSystem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/data/SavedModel.h"
#include "game/data/SeedItem.h"

#include <algorithm>

void PlantSystem::Register()
{
    auto type = engine::TypeRegistry::Component<PlantSystem>("PlantSystem");
    SingletonSceneSpecific<PlantSystem>::Describe(type);
    type.Field("fertilizer", &PlantSystem::fertilizer).Field("seedItem", &PlantSystem::seedItem);
}

void PlantSystem::OnSingletonInit()
{
    // The base's initialization runs before the system joins the save participants under the
    // Plants key.
    SingletonSceneSpecific<PlantSystem>::OnSingletonInit();
    saveJoin_.Join(SaveParticipantKey::Plants, this);
}

void PlantSystem::OnUpdate()
{
    const float step = engine::Time::deltaTime();
    // A clock stops once it is at or below zero, so it may end slightly negative: 0.01 left minus
    // a 0.02 step gives -0.01, which Plant::SetState still counts as Ripe.
    for (const auto& record : landDatas)
        if (record->currentDuration > 0.0f) record->currentDuration -= step;
}

std::shared_ptr<LandData> PlantSystem::GetLandData(const std::string& landID) const
{
    auto found = std::find_if(landDatas.begin(), landDatas.end(), [&](const auto& record) { return record->landID == landID; });
    return found != landDatas.end() ? *found : nullptr;
}

void PlantSystem::AddLandData(const std::shared_ptr<LandData>& record)
{
    // A null record or a second one for the same land ID is dropped silently, and the first stays.
    if (record && !GetLandData(record->landID)) landDatas.push_back(record);
}

void PlantSystem::RemoveLandData(const std::shared_ptr<LandData>& record) { std::erase(landDatas, record); }

const FertilizerData* PlantSystem::GetFertilizer(const std::shared_ptr<BuildSystem::BuildItem>& item) const
{
    if (!item) return nullptr;
    // Items match by ID, not by pointer, so a different object for the same item still finds its
    // entry.
    auto found = std::find_if(fertilizer.begin(), fertilizer.end(),
                              [&](const FertilizerData& entry) { return entry.item && entry.item->ItemID() == item->ItemID(); });
    // Points into the fertilizer vector, so the result must not be kept across a change to that
    // list.
    return found != fertilizer.end() ? &*found : nullptr;
}

std::vector<LandSaveData> PlantSystem::SavePlantProgress() const
{
    std::vector<LandSaveData> saved;
    for (const auto& record : landDatas)
        saved.push_back({record->landID, record->currentDuration, record->seedItem ? record->seedItem->ItemID() : std::string{}});
    return saved;
}

void PlantSystem::LoadPlantProgress(const std::vector<LandSaveData>& saved)
{
    if (loaded) return;
    // Set even when the saved list is empty, so a later call cannot append the plots a second
    // time.
    loaded = true;
    for (const LandSaveData& entry : saved) {
        // The default seed stands unless the saved ID resolves to a SeedItem. An empty ID keeps it
        // quietly; an unknown or non-seed ID also logs a warning.
        std::shared_ptr<SeedItem> seed = seedItem;
        if (!entry.seedItemID.empty()) {
            auto item = DataManager::Instance()->GetBuildItemData(entry.seedItemID);
            if (auto known = std::dynamic_pointer_cast<SeedItem>(item)) seed = known;
            else
                engine::Log::Warning("PlantSystem: plot '{}' saved the seed '{}', which is no seed; it grows the default seed",
                                     entry.landID, entry.seedItemID);
        }
        auto record = LandData::Make(entry.landID, seed);
        // Written after Make so that the saved remaining time is the one that counts.
        record->currentDuration = entry.currentDuration;
        landDatas.push_back(record);
    }
}

void PlantSystem::LoadFrom(const SavedModel& model) { LoadPlantProgress(model.landPlantList); }

void PlantSystem::CollectInto(SavedModel& model) { model.landPlantList = SavePlantProgress(); }
