#include "game/items/RegisterGameItemsTypes.h"

#include "game/items/BagItemSlotButtonScript.h"
#include "game/items/BuilderObjectUI.h"
#include "game/items/BuilderUI.h"
#include "game/items/CameraCrop.h"
#include "game/items/Chest.h"
#include "game/items/ChestItemSlotButtonScript.h"
#include "game/items/ChestSceneInstance.h"
#include "game/items/ChildRandomizer.h"
#include "game/items/HotbarButtonScript.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryTab.h"
#include "game/items/InventoryUIScript.h"
#include "game/items/LookAtCamScript.h"
#include "game/items/MaterialRandomizer.h"
#include "game/items/MeshColorFollower.h"
#include "game/items/MeshColorRandomizer.h"
#include "game/items/MeshColorRandomizerPaketan.h"
#include "game/items/MeshRandomizer.h"
#include "game/items/MeshTextureRandomizer.h"
#include "game/items/ObjectPlacer.h"
#include "game/items/ObjectRemover.h"
#include "game/items/ObjectSelector.h"
#include "game/items/PaintApplyMaterialModel.h"
#include "game/items/PaintCanScript.h"
#include "game/items/PaintColorManager.h"
#include "game/items/PaintTextureColor.h"
#include "game/items/PaintableSurfaceManager.h"
#include "game/items/PaintableSurfaceScript.h"
#include "game/items/ParticleLoopInterval.h"
#include "game/items/PivotHelper.h"
#include "game/items/RandomColorManager.h"
#include "game/items/UIBagItemSlots.h"
#include "game/items/UIChestItemSlots.h"
#include "game/items/UIHandItemSlots.h"
#include "game/items/UISwapItemSlot.h"

void RegisterGameItemsTypes()
{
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
    BuildSystem::ObjectPlacer::Register();
    BuildSystem::PivotHelper::Register();
    BuildSystem::ObjectRemover::Register();
    BuildSystem::ObjectSelector::Register();
    BuildSystem::BuilderUI::Register();
    BuildSystem::BuilderObjectUI::Register();
    PaintTextureColor::Register();
    PaintColorManager::Register();
    PaintableSurfaceScript::Register();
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
    LookAtCamScript::Register();
    ParticleLoopInterval::Register();
    CameraCrop::Register();
}
