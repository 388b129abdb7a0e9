/*
 * Draws one container slot as an icon plus an optional tier label, and forwards drag events to
 * UISwapItemSlot. The slot's record is found through the container on request, using the inventory
 * type a subclass supplies and the slot index, so no record pointer is held here. SetData is given
 * a record and updates icon and label together; a jar's property text supplies both its monster's
 * icon and its tier.
 */
#include "game/items/inventory/BaseItemSlotButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/DataManager.h"
#include "game/core/ItemDataRuntime.h"
#include "game/core/MonsterCaptured.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/MonsterRegistry.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/inventory/UISwapItemSlot.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// Tests the record and its item before reading the bag type, so a null or empty record simply
// counts as no jar.
bool IsJar(const ItemDataRuntime* record) { return record && record->ItemData && record->ItemData->GetItemBagType() == ItemBagType::Jar; }

// The second "|"-part of a property text as a whole number; none without one or when it is no number.
std::optional<int> TierOf(const std::string& properties)
{
    if (properties.find('|') == std::string::npos) return std::nullopt;
    const std::string part = MonsterCaptured::TierTextOf(properties);
    int tier = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), tier);
    // The whole part must be digits with an optional minus: "3" gives 3, while "3a" stops parsing
    // after the 3 and gives none.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return tier;
}

} // namespace

ItemContainer* BaseItemSlotButtonScript::SlotContainer() const
{
    // Null while no inventory manager exists, which RuntimeItemData passes on as a missing record.
    return InventoryManager::HasInstance() ? InventoryManager::Instance()->GetContainer(ItemSlotType()) : nullptr;
}

ItemDataRuntime* BaseItemSlotButtonScript::RuntimeItemData() const
{
    ItemContainer* container = SlotContainer();
    return container ? container->At(_itemSlotIndex) : nullptr;
}

bool BaseItemSlotButtonScript::IsRuntimeItemDataNull() const
{
    const ItemDataRuntime* record = RuntimeItemData();
    return !record || record->IsEmpty();
}

void BaseItemSlotButtonScript::SetData(const engine::Sprite& sprite, int)
{
    if (!_itemImage) return;
    _itemImage->SetSprite(sprite);
    // An empty sprite hides the icon's object, which is how an empty slot loses its picture.
    _itemImage->gameObject()->SetActive(!sprite.empty());
}

void BaseItemSlotButtonScript::SetData(const ItemDataRuntime* record)
{
    engine::Sprite sprite;
    // IsSpecialItemSprite fills the sprite itself when it returns true; otherwise the item's own
    // icon is used. A missing or empty record skips both and leaves the sprite empty.
    if (record && !record->IsEmpty() && !IsSpecialItemSprite(record, sprite)) sprite = record->ItemData->ItemSprite();
    SetData(sprite, 1);
    UpdateMonsterTierText(record);
}

void BaseItemSlotButtonScript::UpdateMonsterTierText(const ItemDataRuntime* record)
{
    if (!_monsterTierText) return;
    // Only a jar with property text is parsed; any other record, null included, has no tier, which
    // clears and hides the label.
    std::optional<int> tier = IsJar(record) && !record->ItemProperties.empty() ? TierOf(record->ItemProperties) : std::nullopt;
    _monsterTierText->SetText(tier ? DataManager::MonsterTierRomanNumerals(*tier) : std::string());
    _monsterTierText->gameObject()->SetActive(tier.has_value());
}

void BaseItemSlotButtonScript::SetActiveItem(bool show)
{
    // Only showing is refused for an empty slot; hiding goes through whatever the slot holds.
    if (show && IsRuntimeItemDataNull()) return;
    if (_itemImage) _itemImage->gameObject()->SetActive(show);
    if (_monsterTierText) _monsterTierText->gameObject()->SetActive(show);
}

bool BaseItemSlotButtonScript::IsSpecialItemSprite(const ItemDataRuntime* record, engine::Sprite& sprite)
{
    // Cleared first, so a false result leaves no earlier picture in the caller's sprite.
    sprite = {};
    if (!IsJar(record) || record->ItemProperties.empty()) return false;
    MonsterRegistry* monsters = MonsterRegistry::Registered();
    std::shared_ptr<MonsterDataItem> monster =
        monsters ? monsters->GetMonsterData(MonsterCaptured::MonsterIDOf(record->ItemProperties)) : nullptr;
    // Without a registry, or with a monster ID it does not know, the caller falls back to the
    // jar's own icon.
    if (!monster) return false;
    sprite = monster->ItemSprite();
    return true;
}

void BaseItemSlotButtonScript::OnBeginDrag(const engine::PointerEventData&)
{
    // This button becomes the source of the swap; OnDrop later passes the button under the pointer
    // as the target.
    if (isDraggable) UISwapItemSlot::Instance()->OnBeginDrag(this);
}

void BaseItemSlotButtonScript::OnDrag(const engine::PointerEventData& event)
{
    if (isDraggable) UISwapItemSlot::Instance()->OnDrag(event.position);
}

void BaseItemSlotButtonScript::OnEndDrag(const engine::PointerEventData&)
{
    if (isDraggable) UISwapItemSlot::Instance()->OnEndDrag();
}

void BaseItemSlotButtonScript::OnDrop(const engine::PointerEventData&)
{
    // The flag tested is the target's own, so a button with dragging off takes no drops either.
    if (isDraggable) UISwapItemSlot::Instance()->OnDrop(this);
}

void BaseItemSlotButtonScript::OnPointerDown(const engine::PointerEventData&) {}
