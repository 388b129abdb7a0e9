/*
 * Keeps the pickables lying in a scene across visits. On start, once the game is initialised, it
 * clears authored pickables that the saved record replaces or lists as taken, then recreates the
 * saved ones under its own transform. When a save is collected, it walks its children for the
 * current list and compares the pickables beside it with the parents noted at load. The loading
 * step must therefore run before the collecting step can notice a taken pickable.
 */
#include "game/player/held/PlacedObjectStorage.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/SaveListMerge.h"
#include "game/core/utility/ScenePath.h"
#include "game/data/BuildItem.h"
#include "game/data/SavedModel.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/SaveParticipants.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"

#include <algorithm>

namespace {

// Objects below this height fell out of the world.
constexpr float kLostHeight = -1000000.0f;

} // namespace

void PlacedObjectStorage::OnCreate()
{
    SceneInstance<PlacedObjectStorage>::OnCreate();
    objectParent = transform();
    saveJoin_.Join(SaveParticipantKey::GroundItems, this);
}

void PlacedObjectStorage::OnStart()
{
    // The wait may outlast this object, so the callback holds a Ref and does nothing once the
    // storage is destroyed.
    GameManager::WaitUntilInitialize([self = engine::Ref<PlacedObjectStorage>(this)] {
        if (self) self->LoadForThisScene();
    });
}

void PlacedObjectStorage::LoadForThisScene()
{
    if (!OfflineDataManager::HasInstance()) return;
    const OfflineDataManager* store = OfflineDataManager::Instance();
    const std::string scene = gameObject()->scene()->name();
    // An entry counts even when its list is empty: a player who cleared the scene gets it back
    // empty, not with the authored pickables again.
    const bool saved = std::any_of(store->groundItemsList.begin(), store->groundItemsList.end(),
                                   [&](const ItemGroundedWithSceneName& entry) { return entry.sceneName == scene; });
    if (saveGroundObjInThisScene && saved) RemoveAuthoredPickables();
    if (saveGroundObjInThisScene) FindPickablesBeside(store->GetListItemGroundThisScene(scene + kTakenSuffix));
    LoadListGroundedItem(store->GetListItemGroundThisScene(scene));
}

// Splits the pickables outside the storage into those already taken, which are destroyed, and
// those still in place, which are remembered with their parent for NoteTakenPickables.
void PlacedObjectStorage::FindPickablesBeside(std::vector<ItemGroundedWithPropertiesSaveData> taken)
{
    taken_ = std::move(taken);
    beside_.clear();
    // What the player holds hangs under the hand's parent, which need not sit below the hand's own object.
    std::vector<engine::Transform*> handParents;
    for (PickupPlaceScript* hand : engine::Object::FindObjectsOfType<PickupPlaceScript>(true))
        if (hand->objectParent) handParents.push_back(hand->objectParent.get());
    for (PickablesScript* pickable : engine::Object::FindObjectsOfType<PickablesScript>(true)) {
        engine::GameObject* object = pickable->gameObject();
        const bool mine = objectParent && object->transform()->IsChildOf(objectParent.get());
        // Held objects are left out; otherwise something carried in the hand would be noted as
        // authored here and later be listed as taken.
        const bool held = object->GetComponentInParent<PickupPlaceScript>() ||
                          std::any_of(handParents.begin(), handParents.end(),
                                      [object](engine::Transform* parent) { return object->transform()->IsChildOf(parent); });
        if (object->scene() != gameObject()->scene() || mine || held) continue;
        if (!pickable->itemToPlace || pickable->itemToPlace->dontSaveObject) continue;
        const std::string path = ScenePath::Of(*object);
        // Records in the taken list carry the scene path in ItemPropeties. Path and item ID must
        // both match, so a different item now standing at the same path is kept.
        const bool gone = std::any_of(taken_.begin(), taken_.end(), [&](const ItemGroundedWithPropertiesSaveData& record) {
            return record.ItemPropeties == path && record.ItemID == pickable->itemToPlace->itemID;
        });
        if (gone) {
            engine::Object::Destroy(object);
            continue;
        }
        beside_.push_back({engine::Ref<PickablesScript>(pickable), object->transform()->parent(), path, pickable->itemToPlace->itemID});
    }
}

void PlacedObjectStorage::NoteTakenPickables()
{
    // A pickable counts as taken once it is destroyed or hangs under another parent. Its entry
    // leaves beside_ as it joins taken_, so repeated saves list it only once.
    std::erase_if(beside_, [this](const Beside& entry) {
        if (entry.pickable && entry.pickable->transform()->parent() == entry.parent) return false;
        // Position and angles stay empty because FindPickablesBeside compares just the ID and the
        // path.
        taken_.push_back({entry.itemID, {}, {}, entry.path});
        return true;
    });
}

void PlacedObjectStorage::RemoveAuthoredPickables()
{
    if (!objectParent) return;
    // The search can return a component on the storage's own object, which must survive.
    for (PickablesScript* pickable : objectParent->gameObject()->GetComponentsInChildren<PickablesScript>(true))
        if (pickable->gameObject() != gameObject()) engine::Object::Destroy(pickable->gameObject());
}

std::pair<std::string, std::vector<ItemGroundedWithPropertiesSaveData>> PlacedObjectStorage::SaveListGroundedItem()
{
    // The empty scene name tells CollectInto to leave the saved record untouched.
    if (!saveGroundObjInThisScene) return {};
    std::vector<ItemGroundedWithPropertiesSaveData> list;
    // Inactive or disabled pickables are left out, as are items marked as not to be saved and
    // objects that fell out of the world.
    for (PickablesScript* pickable : gameObject()->GetComponentsInChildren<PickablesScript>()) {
        if (!pickable->isActiveAndEnabled() || pickable->gameObject() == gameObject()) continue;
        const auto& item = pickable->itemToPlace;
        if (!item || item->dontSaveObject) continue;
        engine::Transform* t = pickable->transform();
        if (t->position().y < kLostHeight) continue;
        auto* properties = pickable->gameObject()->GetComponent<IItemProperties>();
        // The pose is stored relative to the parent, matching the local setters used on load. An
        // object without a property component stores an empty string.
        list.push_back(
            {item->itemID, t->localPosition(), t->localEulerAngles(), properties ? properties->GetItemProperties() : std::string{}});
    }
    // The scene name is returned even with no objects, which lets an emptied scene be told apart
    // from one never saved.
    return {gameObject()->scene()->name(), std::move(list)};
}

void PlacedObjectStorage::LoadListGroundedItem(const std::vector<ItemGroundedWithPropertiesSaveData>& list)
{
    if (!saveGroundObjInThisScene || list.empty()) return;
    for (const auto& record : list) {
        auto item = DataManager::Instance()->GetBuildItemData(record.ItemID);
        auto prefab = item ? item->Prefab() : nullptr;
        // One record without an item or template is logged and skipped, so the rest of the list
        // still loads.
        if (!prefab) {
            engine::Log::Warning("PlacedObjectStorage: the placed item '{}' has no item or template; it is left out", record.ItemID);
            continue;
        }
        if (record.LocalPosition.y < kLostHeight) continue;
        engine::GameObject* made = prefab->Instantiate(objectParent.get());
        if (!made) continue;
        made->transform()->SetLocalPosition(record.LocalPosition);
        made->transform()->SetLocalEulerAngles(record.LocalEulerAngle);
        if (auto* pickable = made->GetComponent<PickablesScript>()) {
            pickable->OnLoadedAsPlacedItem.Invoke();
            pickable->ReportPlaced();
        }
        if (auto* properties = made->GetComponent<IItemProperties>()) properties->SetItemProperties(record.ItemPropeties);
        // A recreated object starts kinematic, so gravity and contacts do not push it out of its
        // saved pose.
        if (auto* body = made->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    }
}

engine::Transform* PlacedObjectStorage::GroundParent() { return HasInstance() ? Instance()->objectParent.get() : nullptr; }

bool PlacedObjectStorage::ShouldShowPopUpWarning() const
{
    return !saveGroundObjInThisScene && objectParent && objectParent->childCount() > 0;
}

void PlacedObjectStorage::CollectInto(SavedModel& model)
{
    auto [sceneName, list] = SaveListGroundedItem();
    // With saving off the store keeps the scene's earlier list.
    if (sceneName.empty()) return;
    // Must come before taken_ is read below, so that pickables taken since the last save are
    // included in this one.
    NoteTakenPickables();
    std::vector<ItemGroundedWithSceneName> entries{ItemGroundedWithSceneName{sceneName, std::move(list)}};
    // For a scene named "Town" the second entry is keyed "Town#taken". taken_ is copied, not
    // moved, because later saves from this scene need the full list again.
    if (!taken_.empty()) entries.push_back(ItemGroundedWithSceneName{sceneName + kTakenSuffix, taken_});
    SaveListMerge::ByKey(model.groundItemsList, std::move(entries), &ItemGroundedWithSceneName::sceneName);
}

void PlacedObjectStorage::Register()
{
    engine::TypeRegistry::Component<PlacedObjectStorage>("PlacedObjectStorage")
        .Field("saveGroundObjInThisScene", &PlacedObjectStorage::saveGroundObjInThisScene);
}
