/*
 * Collects required items by reacting to physics callbacks. Entering and staying share one path,
 * which filters by layer and item ID, records the object and takes it off the pickable layer. That
 * layer change keeps later callbacks from counting it again. The callback that fills the last slot
 * raises OnComplete, and DestroyAllPlacedItems empties the circle.
 */
#include "game/quests/story/TriggerDetectorSummonAreaCh0.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/data/BuildItem.h"
#include "game/player/held/PickablesScript.h"

#include <algorithm>

void TriggerDetectorSummonAreaCh0::Register()
{
    engine::TypeRegistry::Component<TriggerDetectorSummonAreaCh0>("TriggerDetectorSummonAreaCh0")
        .Field("requiredItems", &TriggerDetectorSummonAreaCh0::requiredItems)
        .Field("OnComplete", &TriggerDetectorSummonAreaCh0::OnComplete)
        .Method("DestroyAllPlacedItems", &TriggerDetectorSummonAreaCh0::DestroyAllPlacedItems);
}

// Compares counts, so repeated IDs work: with two "a" required and one placed, 1 < 2 accepts
// another, and after that 2 < 2 refuses. An ID that isn't required gives 0 < 0 and is refused.
bool TriggerDetectorSummonAreaCh0::IsStillMissing(const std::string& itemID) const
{
    const auto required = std::count(requiredItems.begin(), requiredItems.end(), itemID);
    const auto placed = std::count_if(placedItems.begin(), placedItems.end(), [&itemID](const engine::Ref<engine::GameObject>& object) {
        const auto* pickable = object ? object->GetComponent<PickablesScript>() : nullptr;
        return pickable && pickable->itemToPlace && pickable->itemToPlace->ItemID() == itemID;
    });
    return placed < required;
}

void TriggerDetectorSummonAreaCh0::OnTriggerEnter(engine::Collider* other)
{
    // Destroyed objects are dropped before the size test, so they don't hold a slot. A full circle
    // returns on the next line, which keeps OnComplete from being raised again on every physics
    // step.
    std::erase_if(placedItems, [](const engine::Ref<engine::GameObject>& object) { return !object; });
    if (!other || placedItems.size() >= requiredItems.size()) return;
    engine::GameObject* object = other->gameObject();
    if (object->layer() != kPickableLayer) return;
    const auto* pickable = object->GetComponent<PickablesScript>();
    if (!pickable || !pickable->itemToPlace || !IsStillMissing(pickable->itemToPlace->ItemID())) return;
    placedItems.emplace_back(object);
    object->SetLayer(0);
    object->transform()->SetParent(nullptr);
    if (placedItems.size() == requiredItems.size()) OnComplete.Invoke();
}

void TriggerDetectorSummonAreaCh0::OnTriggerExit(engine::Collider* other)
{
    // A taken object sits on layer 0 and keeps its slot when it leaves; one that is pickable again
    // gives its slot back.
    if (!other || other->gameObject()->layer() != kPickableLayer) return;
    std::erase_if(placedItems, [object = other->gameObject()](const engine::Ref<engine::GameObject>& placed) { return placed == object; });
}

void TriggerDetectorSummonAreaCh0::DestroyAllPlacedItems()
{
    for (const auto& object : placedItems)
        if (object) engine::Object::Destroy(object.get());
    placedItems.clear();
}
