#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace BuildSystem {
class BuildItem;
}
struct LandData;
class LocalisedTextLabel;
class Plant;
class SeedItem;

// A farm plot: plants a seed, takes fertilizer, shows the stage and the countdown, and harvests into the bag.
class Land : public engine::Behaviour {
public:
    // Identifies the plot across scenes and saves.
    std::string landID;
    // The stage model.
    engine::Ref<Plant> plant;
    // The info panel above the plot.
    engine::Ref<engine::GameObject> PlantInfoUI;
    // The countdown label.
    engine::Ref<LocalisedTextLabel> durationCounter;
    // The "ripe" text.
    engine::Ref<engine::GameObject> ripesInfoText;
    // The countdown text.
    engine::Ref<engine::GameObject> timerInfoText;
    // The planting interaction.
    engine::Ref<engine::GameObject> plantingInteraction;
    // The harvest interaction.
    engine::Ref<engine::GameObject> harvestInteraction;
    // The fertilizer interaction.
    engine::Ref<engine::GameObject> fertilizerInteraction;

    // The plot's record while planted, or null.
    const std::shared_ptr<LandData>& landData() const { return landData_; }
    // True once ripe.
    bool ripe() const { return ripe_; }
    // The planted seed, or null.
    const std::shared_ptr<SeedItem>& plantedSeed() const { return plantedSeed_; }

    // Plants the item when it is a seed and the plot is empty; true when it was planted.
    bool PlantSeed(const std::shared_ptr<BuildSystem::BuildItem>& item);
    // Takes a known fertilizer's seconds off a growing plot; true when it was used.
    bool FertilizePlant(const std::shared_ptr<BuildSystem::BuildItem>& item);
    // Rolls the ripe plot's harvest into the bag and empties the plot; a full bag or an empty roll keeps it ripe.
    void HarvestPlant();
    // Binds the plot to its record (null: unplanted) and shows its state.
    void SetLand(const std::shared_ptr<LandData>& record);
    // Sets the plant's stage from the remaining time; a changed stage shows its model, and ripe shows the harvest.
    void UpdatePlantProgress();
    // Switches on the one interaction that fits: planting when empty, harvest when ripe, fertilizer while growing.
    void SetActiveInteraction();
    // Writes the countdown while growing.
    void UpdatePlantInfo();
    // "mm:ss" of the remaining seconds, each part floored and at least 0.
    static std::string FormatRemaining(float remaining);

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs every frame: the countdown, and the stage while growing.
    void OnUpdate() override;

private:
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

    std::shared_ptr<LandData> landData_;
    std::shared_ptr<SeedItem> plantedSeed_;
    bool ripe_ = false;
};
