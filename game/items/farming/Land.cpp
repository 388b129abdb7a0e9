/*
 * Runs one plot through its cycle of empty, growing and ripe. PlantSeed creates a record, files it
 * with PlantSystem and binds it through SetLand, which also serves records that already exist.
 * While the plot grows, OnUpdate reads the record's remaining time to refresh the countdown and
 * the plant's stage, and FertilizePlant shortens that time. UpdatePlantProgress sets ripe_, which
 * stops both updates and opens the way for HarvestPlant to empty the plot again.
 */
#include "game/items/farming/Land.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/SeedItem.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/farming/LandData.h"
#include "game/items/farming/Plant.h"
#include "game/items/farming/PlantSystem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <cmath>
#include <cstdio>

void Land::SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object) object->SetActive(active);
}

bool Land::PlantSeed(const std::shared_ptr<BuildSystem::BuildItem>& item)
{
    // The cast gives null for a null item as well as for one that is not a seed, so both are
    // refused.
    auto seed = std::dynamic_pointer_cast<SeedItem>(item);
    if (!seed || plantedSeed_) return false;
    auto record = LandData::Make(landID, seed);
    PlantSystem::Instance()->AddLandData(record);
    SetLand(record);
    return true;
}

bool Land::FertilizePlant(const std::shared_ptr<BuildSystem::BuildItem>& item)
{
    if (!landData_ || ripe_) return false;
    const FertilizerData* entry = PlantSystem::Instance()->GetFertilizer(item);
    if (!entry) return false;
    // Not clamped: 100 s left and a value of 30 leave 70, while 20 s left would become -10. The
    // update that follows lets the plot turn ripe within this call.
    landData_->currentDuration -= entry->fertilizerValue;
    UpdatePlantProgress();
    return true;
}

void Land::HarvestPlant()
{
    if (!ripe_ || !landData_) return;
    InventoryManager* inventory = InventoryManager::Instance();
    // Room is checked before the roll, so a full bag costs the player neither the roll nor the
    // plant.
    if (inventory->CheckInventoryIsFull(InventoryType::GlobalBag, nullptr, 1)) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner("popup-inventory-full", {}, true, {}, 3.0f);
        if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX("duck");
        return;
    }
    auto harvested = landData_->seedItem ? landData_->seedItem->RollHarvest() : nullptr;
    if (!harvested) return;
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX("buy-item");
    int leftover = 0;
    inventory->AddItem(harvested, nullptr, leftover, InventoryType::GlobalBag, ItemChangeSource::System, 1, true);
    SetActive(PlantInfoUI, false);
    SetActive(ripesInfoText, false);
    SetActive(timerInfoText, true);
    // The record is handed over for removal while landData_ still points to it; the resets come
    // after.
    PlantSystem::Instance()->RemoveLandData(landData_);
    landData_.reset();
    plantedSeed_.reset();
    ripe_ = false;
    if (plant) {
        plant->ResetState(Plant::PlantState::Unplanted);
        plant->SetPlantModel(Plant::PlantState::Unplanted);
    }
    // Reads plantedSeed_ and ripe_, so it has to wait until both are cleared; earlier it would
    // offer the harvest again.
    SetActiveInteraction();
    for (const char* id : {"achievement-plant-1", "achievement-plant-2", "achievement-plant-3"})
        GameSignals::achievementProgress.Raise(id, 1);
}

void Land::SetLand(const std::shared_ptr<LandData>& record)
{
    if (record) {
        if (plant) plant->growDuration = record->growDuration;
        plantedSeed_ = record->seedItem;
        landData_ = record;
        // The growing texts are set before UpdatePlantProgress, which swaps them for the ripe text
        // when the record has already run out. In the reverse order the countdown would cover a
        // ripe plot.
        SetActive(ripesInfoText, false);
        SetActive(timerInfoText, true);
        SetActive(PlantInfoUI, true);
        UpdatePlantProgress();
    } else {
        landData_.reset();
        plantedSeed_.reset();
        if (plant) {
            plant->ResetState(Plant::PlantState::Unplanted);
            plant->SetPlantModel(Plant::PlantState::Unplanted);
        }
        ripe_ = false;
        SetActive(PlantInfoUI, false);
    }
    SetActiveInteraction();
}

void Land::UpdatePlantProgress()
{
    if (!plant || !landData_) return;
    plant->SetState(landData_->currentDuration);
    // The model is replaced when the stage changes, not every frame. The second test builds it
    // when the stages agree but no model exists yet.
    if (plant->currentState != plant->shownState() || !plant->model()) plant->SetPlantModel(plant->currentState);
    // The ripe_ test lets the switch below happen once per planting.
    if (plant->currentState != Plant::PlantState::Ripe || ripe_) return;
    ripe_ = true;
    SetActive(timerInfoText, false);
    SetActive(ripesInfoText, true);
    SetActiveInteraction();
}

void Land::SetActiveInteraction()
{
    const bool planted = plantedSeed_ != nullptr;
    SetActive(plantingInteraction, !planted);
    SetActive(harvestInteraction, planted && ripe_);
    SetActive(fertilizerInteraction, planted && !ripe_);
}

std::string Land::FormatRemaining(float remaining)
{
    // For 125.7 s, minutes are floor(2.095) = 2 and seconds floor(5.7) = 5, giving "02:05". At
    // -0.4 both floors are -1 and are raised to 0, giving "00:00".
    const double minutes = std::max(0.0, std::floor(remaining / 60.0));
    const double seconds = std::max(0.0, std::floor(std::fmod(static_cast<double>(remaining), 60.0)));
    char text[32] = {};
    std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, seconds);
    return text;
}

void Land::UpdatePlantInfo()
{
    if (ripe_ || !plantedSeed_ || !landData_ || !durationCounter) return;
    if (engine::Label* label = durationCounter->label()) label->SetText(FormatRemaining(landData_->currentDuration));
}

void Land::OnUpdate()
{
    UpdatePlantInfo();
    // Skipped once ripe, so the stage is no longer recomputed until the plot is harvested or bound
    // again.
    if (landData_ && !ripe_) UpdatePlantProgress();
}

void Land::Register()
{
    engine::TypeRegistry::Component<Land>("Land")
        .Field("landID", &Land::landID)
        .Field("plant", &Land::plant)
        .Field("PlantInfoUI", &Land::PlantInfoUI)
        .Field("durationCounter", &Land::durationCounter)
        .Field("ripesInfoText", &Land::ripesInfoText)
        .Field("timerInfoText", &Land::timerInfoText)
        .Field("plantingInteraction", &Land::plantingInteraction)
        .Field("harvestInteraction", &Land::harvestInteraction)
        .Field("fertilizerInteraction", &Land::fertilizerInteraction)
        .Method("HarvestPlant", &Land::HarvestPlant)
        .Method("SetActiveInteraction", &Land::SetActiveInteraction);
}
