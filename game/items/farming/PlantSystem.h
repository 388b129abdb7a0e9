#pragma once
#include "game/core/SingletonSceneSpecific.h"
#include "game/data/LandSaveData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/items/farming/FertilizerData.h"
#include "game/items/farming/LandData.h"

#include <memory>
#include <string>
#include <vector>

class SeedItem;

// The persistent owner of every planted plot: runs their clocks in every scene where it lives and is
// the participant of the plots in the saved record.
class PlantSystem : public SingletonSceneSpecific<PlantSystem>, public SaveParticipant {
public:
    // The planted plots of all scenes.
    std::vector<std::shared_ptr<LandData>> landDatas;
    // The fertilizers and what each takes off.
    std::vector<FertilizerData> fertilizer;
    // The seed of a restored plot whose record names no seed that is known.
    std::shared_ptr<SeedItem> seedItem;
    // Set by the first load.
    bool loaded = false;

    // The first record with the land ID, or null.
    std::shared_ptr<LandData> GetLandData(const std::string& landID) const;
    // Appends the record unless one with its land ID is present.
    void AddLandData(const std::shared_ptr<LandData>& record);
    // Removes the record.
    void RemoveLandData(const std::shared_ptr<LandData>& record);
    // The fertilizer entry of the item, or null.
    const FertilizerData* GetFertilizer(const std::shared_ptr<BuildSystem::BuildItem>& item) const;
    // One saved record per planted plot, in list order, with its seed's item ID.
    std::vector<LandSaveData> SavePlantProgress() const;
    // Only the first call loads: one record per saved one, growing its saved seed (the default seed when
    // the saved ID is empty or names no seed), with its saved remaining time.
    void LoadPlantProgress(const std::vector<LandSaveData>& saved);

    // Loads the plots from the saved records.
    void LoadFrom(const SavedModel& model) override;
    // Replaces the saved plots with the planted ones.
    void CollectInto(SavedModel& model) override;

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnSingletonInit() override;
    // Runs every frame: every growing plot loses the frame time.
    void OnUpdate() override;

private:
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
