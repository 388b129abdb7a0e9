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
#include "game/data/BuildItem.h"
#include "game/data/SavedModel.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/SaveParticipants.h"
#include "game/player/held/PickablesScript.h"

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
    GameManager::WaitUntilInitialize([self = engine::Ref<PlacedObjectStorage>(this)] {
        if (self) self->LoadForThisScene();
    });
}

void PlacedObjectStorage::LoadForThisScene()
{
    if (!OfflineDataManager::HasInstance()) return;
    const OfflineDataManager* store = OfflineDataManager::Instance();
    const std::string scene = gameObject()->scene()->name();
    const bool saved = std::any_of(store->groundItemsList.begin(), store->groundItemsList.end(),
                                   [&](const ItemGroundedWithSceneName& entry) { return entry.sceneName == scene; });
    if (saveGroundObjInThisScene && saved) RemoveAuthoredPickables();
    LoadListGroundedItem(store->GetListItemGroundThisScene(scene));
}

void PlacedObjectStorage::RemoveAuthoredPickables()
{
    if (!objectParent) return;
    for (PickablesScript* pickable : objectParent->gameObject()->GetComponentsInChildren<PickablesScript>(true))
        if (pickable->gameObject() != gameObject()) engine::Object::Destroy(pickable->gameObject());
}

std::pair<std::string, std::vector<ItemGroundedWithPropertiesSaveData>> PlacedObjectStorage::SaveListGroundedItem()
{
    if (!saveGroundObjInThisScene) return {};
    std::vector<ItemGroundedWithPropertiesSaveData> list;
    for (PickablesScript* pickable : gameObject()->GetComponentsInChildren<PickablesScript>()) {
        if (!pickable->isActiveAndEnabled() || pickable->gameObject() == gameObject()) continue;
        const auto& item = pickable->itemToPlace;
        if (!item || item->dontSaveObject) continue;
        engine::Transform* t = pickable->transform();
        if (t->position().y < kLostHeight) continue;
        auto* properties = pickable->gameObject()->GetComponent<IItemProperties>();
        list.push_back(
            {item->itemID, t->localPosition(), t->localEulerAngles(), properties ? properties->GetItemProperties() : std::string{}});
    }
    return {gameObject()->scene()->name(), std::move(list)};
}

void PlacedObjectStorage::LoadListGroundedItem(const std::vector<ItemGroundedWithPropertiesSaveData>& list)
{
    if (!saveGroundObjInThisScene || list.empty()) return;
    for (const auto& record : list) {
        auto item = DataManager::Instance()->GetBuildItemData(record.ItemID);
        auto prefab = item ? item->Prefab() : nullptr;
        if (!prefab) {
            engine::Log::Warning("PlacedObjectStorage: the placed item '{}' has no item or template; it is left out", record.ItemID);
            continue;
        }
        if (record.LocalPosition.y < kLostHeight) continue;
        engine::GameObject* made = prefab->Instantiate(objectParent.get());
        if (!made) continue;
        made->transform()->SetLocalPosition(record.LocalPosition);
        made->transform()->SetLocalEulerAngles(record.LocalEulerAngle);
        if (auto* pickable = made->GetComponent<PickablesScript>()) pickable->OnLoadedAsPlacedItem.Invoke();
        // The museum's rating bonus of placed decorations joins with the popularity manager.
        if (auto* properties = made->GetComponent<IItemProperties>()) properties->SetItemProperties(record.ItemPropeties);
        if (auto* body = made->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    }
}

bool PlacedObjectStorage::ShouldShowPopUpWarning() const
{
    return !saveGroundObjInThisScene && objectParent && objectParent->childCount() > 0;
}

void PlacedObjectStorage::CollectInto(SavedModel& model)
{
    auto [sceneName, list] = SaveListGroundedItem();
    // With saving off the store keeps the scene's earlier list.
    if (sceneName.empty()) return;
    SaveListMerge::ByKey(model.groundItemsList, {ItemGroundedWithSceneName{std::move(sceneName), std::move(list)}},
                         &ItemGroundedWithSceneName::sceneName);
}

void PlacedObjectStorage::Register()
{
    engine::TypeRegistry::Component<PlacedObjectStorage>("PlacedObjectStorage")
        .Field("saveGroundObjInThisScene", &PlacedObjectStorage::saveGroundObjInThisScene);
}
