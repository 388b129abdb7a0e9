/*
 * Registers the item types with the engine by calling each type's own static Register, which
 * supplies its names and fields. Each type header included below has one matching call, so a new
 * type needs both its include and its call. The calls are grouped by area, from inventory and
 * building through paint, randomizers and farming to paintings.
 */
#include "game/items/RegisterGameItemsTypes.h"

#include "game/items/CameraCrop.h"
#include "game/items/LookAtCamScript.h"
#include "game/items/ParticleLoopInterval.h"
#include "game/items/build/BuilderObjectUI.h"
#include "game/items/build/BuilderUI.h"
#include "game/items/build/ObjectPlacer.h"
#include "game/items/build/ObjectRemover.h"
#include "game/items/build/ObjectSelector.h"
#include "game/items/build/PivotHelper.h"
#include "game/items/farming/FertilizerData.h"
#include "game/items/farming/Land.h"
#include "game/items/farming/LandManager.h"
#include "game/items/farming/OnTriggerHarvest.h"
#include "game/items/farming/OnTriggerLandItem.h"
#include "game/items/farming/Plant.h"
#include "game/items/farming/PlantSystem.h"
#include "game/items/inventory/BagItemSlotButtonScript.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/ChestItemSlotButtonScript.h"
#include "game/items/inventory/ChestSceneInstance.h"
#include "game/items/inventory/HotbarButtonScript.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/inventory/InventoryTab.h"
#include "game/items/inventory/InventoryUIScript.h"
#include "game/items/inventory/UIBagItemSlots.h"
#include "game/items/inventory/UIChestItemSlots.h"
#include "game/items/inventory/UIHandItemSlots.h"
#include "game/items/inventory/UISwapItemSlot.h"
#include "game/items/paint/PaintApplyMaterialModel.h"
#include "game/items/paint/PaintCanScript.h"
#include "game/items/paint/PaintColorManager.h"
#include "game/items/paint/PaintTextureColor.h"
#include "game/items/paint/PaintableSurfaceManager.h"
#include "game/items/paint/PaintableSurfaceScript.h"
#include "game/items/paintings/LukisanData.h"
#include "game/items/paintings/LukisanManager.h"
#include "game/items/paintings/LukisanScript.h"
#include "game/items/paintings/OnTriggerBuyLukisan.h"
#include "game/items/randomizers/ChildRandomizer.h"
#include "game/items/randomizers/MaterialRandomizer.h"
#include "game/items/randomizers/MeshColorFollower.h"
#include "game/items/randomizers/MeshColorRandomizer.h"
#include "game/items/randomizers/MeshColorRandomizerPaketan.h"
#include "game/items/randomizers/MeshRandomizer.h"
#include "game/items/randomizers/MeshTextureRandomizer.h"
#include "game/items/randomizers/RandomColorManager.h"

void RegisterGameItemsTypes()
{
    // This call also registers the enums InventoryType, ItemChangeSource and ItemSortType, so
    // leaving it out would lose more than the component.
    InventoryManager::Register();
    Chest::Register();
    ChestSceneInstance::Register();
    BagItemSlotButtonScript::Register();
    ChestItemSlotButtonScript::Register();
    HotbarButtonScript::Register();
    UISwapItemSlot::Register();
    UIBagItemSlots::Register();
    UIChestItemSlots::Register();
    UIHandItemSlots::Register();
    InventoryTab::Register();
    InventoryUIScript::Register();
    // The building types live in the BuildSystem namespace and need the qualifier, unlike the
    // other types here.
    BuildSystem::ObjectPlacer::Register();
    BuildSystem::PivotHelper::Register();
    BuildSystem::ObjectRemover::Register();
    BuildSystem::ObjectSelector::Register();
    BuildSystem::BuilderUI::Register();
    BuildSystem::BuilderObjectUI::Register();
    PaintTextureColor::Register();
    PaintColorManager::Register();
    PaintableSurfaceScript::Register();
    // PaintCanScript and PaintApplyMaterialModel both register the fields paintID, mesh and
    // matIdx, but each under its own type name, so neither call covers the other.
    PaintCanScript::Register();
    PaintApplyMaterialModel::Register();
    PaintableSurfaceManager::Register();
    ChildRandomizer::Register();
    MeshRandomizer::Register();
    MaterialRandomizer::Register();
    MeshColorRandomizer::Register();
    MeshColorFollower::Register();
    MeshColorRandomizerPaketan::Register();
    MeshTextureRandomizer::Register();
    RandomColorManager::Register();
    // LookAtCamScript, ParticleLoopInterval and CameraCrop have their headers directly in the
    // items folder, not in one of the area folders.
    LookAtCamScript::Register();
    ParticleLoopInterval::Register();
    CameraCrop::Register();
    FertilizerData::Register();
    PlantSystem::Register();
    Plant::Register();
    Land::Register();
    LandManager::Register();
    OnTriggerHarvest::Register();
    OnTriggerLandItem::Register();
    LukisanData::Register();
    LukisanManager::Register();
    LukisanScript::Register();
    OnTriggerBuyLukisan::Register();
}
