/*
 * Keeps the contents of the scene's chests in a map by chest ID, apart from the chest objects, and
 * tracks the open one as an index into the chest list. Opening sets the index before the slot list
 * and the screen are told, and closing clears it after the slot list has let go. The chest list
 * fills on the first load or at start, whichever comes first, because saved records are matched
 * against it by ID.
 */
#include "game/items/inventory/ChestSceneInstance.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/save/SaveListMerge.h"
#include "game/core/utility/ScenePath.h"
#include "game/data/SavedModel.h"
#include "game/interface/SaveParticipants.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/inventory/UIChestItemSlots.h"
#include "game/ui/screens/GameUIScreensManager.h"

#include <algorithm>

namespace {

// The scene's chest slot list, also while its screen is hidden (it registers only once it has run).
UIChestItemSlots* ChestSlotList()
{
    // Null when the scene has no such list; both callers test for it.
    return UIChestItemSlots::HasInstance() ? UIChestItemSlots::Instance() : engine::Object::FindObjectOfType<UIChestItemSlots>(true);
}

} // namespace

void ChestSceneInstance::Register()
{
    engine::TypeRegistry::Component<ChestSceneInstance>("ChestSceneInstance")
        .Field("_listChest", &ChestSceneInstance::_listChest)
        .Method("CloseChest", &ChestSceneInstance::CloseChest);
}

void ChestSceneInstance::OnCreate()
{
    SceneInstance<ChestSceneInstance>::OnCreate();
    saveJoin_.Join(SaveParticipantKey::Chests, this);
    selectionJoin_.Join(this);
}

void ChestSceneInstance::OnStart()
{
    if (_listChest.empty()) CollectChestsInScene();
}

// The ID is the key, so it must be settled before the first call. A later chest with the same ID
// gets the container as first built, whatever its own slot count. Map entries stay in place, so
// the returned reference outlives later insertions.
ItemContainer& ChestSceneInstance::GetListChestItem(Chest& chest)
{
    auto [entry, made] = _chestItems.try_emplace(chest.ChestID());
    if (made) {
        // Bounded before the build, which takes its size from the chest.
        InventoryManager::BoundAuthoredAmount(chest._maxSlotAmount, "chest '" + chest.ChestID() + "'", "_maxSlotAmount", 1);
        entry->second.Build(chest.MaxSlotAmount());
    }
    entry->second.SetListener(&chest);
    return entry->second;
}

void ChestSceneInstance::OpenChest(Chest& chest)
{
    auto found = std::find_if(_listChest.begin(), _listChest.end(), [&](const engine::Ref<Chest>& c) { return c.get() == &chest; });
    // Set before the refresh below, so slot buttons that ask for their container already reach the
    // new chest.
    _selectedIndex = found == _listChest.end() ? -1 : static_cast<int>(found - _listChest.begin());
    // The slots follow the chest from here: a view still shown while it closes is not enabled again.
    if (UIChestItemSlots* slots = ChestSlotList()) {
        slots->SubscribeSlotEvents(true);
        slots->RefreshItemSlotPrefab(-1);
    }
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->OpenChestScreen();
}

void ChestSceneInstance::CloseChest()
{
    // Called while the index still stands, so the chest being left can still be looked up.
    if (UIChestItemSlots* slots = ChestSlotList()) slots->UnsubChestEvent();
    _selectedIndex = -1;
}

// The range check covers a list that shrank after the selection, and the entry itself may be an
// empty reference.
Chest* ChestSceneInstance::CurrChessSelected() const
{
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_listChest.size())) return nullptr;
    return _listChest[_selectedIndex].get();
}

std::vector<ChestSaveData> ChestSceneInstance::SaveListChest()
{
    std::vector<ChestSaveData> saved;
    for (const engine::Ref<Chest>& chest : _listChest)
        if (chest) saved.push_back(chest->SaveChestItems());
    return saved;
}

void ChestSceneInstance::LoadListChest(const std::vector<ChestSaveData>& saved)
{
    // A load may come before OnStart, which then finds the list filled.
    if (_listChest.empty()) CollectChestsInScene();
    for (const engine::Ref<Chest>& chest : _listChest) {
        // A chest without an ID would match any record whose ID is empty too. One without a record
        // keeps its contents.
        if (!chest || chest->ChestID().empty()) continue;
        auto record = std::find_if(saved.begin(), saved.end(), [&](const ChestSaveData& s) { return s.ChestID == chest->ChestID(); });
        if (record != saved.end()) chest->LoadChestItems(*record);
    }
}

void ChestSceneInstance::CollectChestsInScene()
{
    _listChest.clear();
    const std::string sceneName = gameObject()->scene() ? gameObject()->scene()->name() : std::string{};
    for (Chest* chest : engine::Object::FindObjectsOfType<Chest>(false)) {
        _listChest.emplace_back(chest);
        if (!chest->ChestID().empty()) continue;
        // Built from names and the path, so renaming the scene or moving the object gives a new ID
        // that older records no longer match.
        chest->SetChestID(sceneName + "_" + ScenePath::Of(*chest->gameObject()));
        engine::Log::Warning("chest '{}' has no ID; it is saved as '{}'", chest->gameObject()->name(), chest->ChestID());
    }
}

void ChestSceneInstance::LoadFrom(const SavedModel& model) { LoadListChest(model.chestDataList); }

void ChestSceneInstance::CollectInto(SavedModel& model)
{
    // Merged, not assigned, because the list here covers only this scene's chests.
    SaveListMerge::ByKey(model.chestDataList, SaveListChest(), &ChestSaveData::ChestID);
}
