/*
 * Restores limited battle cup items by clearing stray copies and handing out the missing ones.
 * Execute only opens a confirmation window, whose callback runs ResetItems. That method gets the
 * claimed items from EntitledItems, sorts out which ones the player does not carry, checks the bag
 * for room, and only then lets RemoveCopies delete anything. Saved records and live scene objects
 * are both cleaned, and one save at the end stores the result.
 */
#include "game/museum/shop/InteractionResetSpecialLimitedItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/shop/ShopNotices.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/ui/UIUtilityManager.h"

#include <algorithm>

void InteractionResetSpecialLimitedItem::Execute()
{
    TriggerEventBaseClass::Execute();
    UIUtilityManager* ui = UIUtilityManager::Instance();
    if (!ui) return;
    ui->ShowPopUpWindow2Btns(
        "general-alert", glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), "popup-confirm-reset-limited-item", nullptr,
        [self = engine::Ref<InteractionResetSpecialLimitedItem>(this)] {
            // The window may be answered after this trigger is gone, so the callback tests its
            // reference before using it.
            if (self) self->ResetItems();
        },
        {}, "general_ok", "general_no", true);
}

std::vector<std::shared_ptr<BuildSystem::BuildItem>> InteractionResetSpecialLimitedItem::EntitledItems() const
{
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> entitled;
    if (!OfflineDataManager::HasInstance()) return entitled;
    const auto& cups = OfflineDataManager::Instance()->battleMonsterDataList;
    for (const BattleCupLimitedItemToReset& entry : battleCupItemToReset) {
        // A cup without a save record counts as not claimed, just like one whose record has
        // isRewardClaimed off.
        const bool claimed = std::any_of(cups.begin(), cups.end(), [&](const BattleMonsterCupSaveData& cup) {
            return cup.cupNameID == entry.cupNameID && cup.isRewardClaimed;
        });
        // An entry with no item set is dropped here, so callers can dereference each returned
        // pointer.
        if (claimed && entry.item) entitled.push_back(entry.item);
    }
    return entitled;
}

// Expects the data manager to exist, which ResetItems checks first. The bag and the hand are left
// alone, because a copy carried there is the one the player keeps.
void InteractionResetSpecialLimitedItem::RemoveCopies(const BuildSystem::BuildItem& item)
{
    const std::string& id = item.ItemID();
    OfflineDataManager* store = OfflineDataManager::Instance();
    // The saved lists cover every scene with a record, including scenes that are not loaded now.
    for (ItemGroundedWithSceneName& scene : store->groundItemsList)
        std::erase_if(scene.groundItemList, [&](const ItemGroundedWithPropertiesSaveData& record) { return record.ItemID == id; });
    for (ChestSaveData& chest : store->chestDataList)
        std::erase_if(chest.ListChestItem, [&](const ItemDataWithPropertiesSaveData& record) { return record.ItemID == id; });
    if (auto* storage = engine::Object::FindObjectOfType<PlacedObjectStorage>(false); storage && storage->objectParent) {
        for (PickablesScript* pickable : storage->objectParent->gameObject()->GetComponentsInChildren<PickablesScript>(true)) {
            // The storage's own object is skipped even if it carries a matching pickable, since
            // destroying it would take the whole storage along.
            if (pickable->gameObject() == storage->gameObject() || !pickable->itemToPlace || pickable->itemToPlace->ItemID() != id)
                continue;
            // Off at once, so a save in this frame no longer lists it.
            pickable->gameObject()->SetActive(false);
            engine::Object::Destroy(pickable->gameObject());
        }
    }
    for (Chest* chest : engine::Object::FindObjectsOfType<Chest>(true)) {
        int count = 0;
        // HasItem reports the amount through count, so the whole stock of this item leaves the
        // chest and not just one piece.
        if (chest->HasItem(id, count)) chest->DestroyItem(id, ItemChangeSource::System, count);
    }
}

void InteractionResetSpecialLimitedItem::ResetItems()
{
    if (!OfflineDataManager::HasInstance()) return;
    InventoryManager* inventory = InventoryManager::Instance();
    const auto entitled = EntitledItems();
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> toAdd;
    // An item already in the bag or the hand is not added again. With three claimed items and one
    // of them in the bag, toAdd holds two.
    for (const auto& item : entitled)
        if (!inventory->HasItem(item, InventoryType::GlobalBag) && !inventory->HasItem(item, InventoryType::Hand)) toAdd.push_back(item);
    // The room check asks for one slot per missing item, two in that example, and must stay ahead
    // of the removal. Otherwise a full bag would cost the player the copies on the ground and in
    // chests.
    if (!toAdd.empty() && inventory->CheckInventoryIsFull(InventoryType::GlobalBag, nullptr, static_cast<int>(toAdd.size())))
        return ShopNotices::Banner("reset-limited-item-popup-not-enough-inventory-slot");
    // Runs over all claimed items and not just toAdd, so spare copies of a carried item disappear
    // as well.
    for (const auto& item : entitled) RemoveCopies(*item);
    // Shown both when no cup reward is claimed and when each claimed item is already carried.
    if (toAdd.empty()) ShopNotices::Banner("reset-limited-item-popup-no-item-to-reset");
    for (const auto& item : toAdd) {
        int leftover = 0;
        inventory->AddItem(item, leftover, {}, InventoryType::GlobalBag, ItemChangeSource::System, 1, true);
    }
    OfflineDataManager::Instance()->SaveInventory(false, false);
}

void InteractionResetSpecialLimitedItem::Register()
{
    engine::TypeRegistry::Component<InteractionResetSpecialLimitedItem>("InteractionResetSpecialLimitedItem")
        .Base<TriggerEventBaseClass>()
        .Field("battleCupItemToReset", &InteractionResetSpecialLimitedItem::battleCupItemToReset)
        .Method("ResetItems", &InteractionResetSpecialLimitedItem::ResetItems);
}
