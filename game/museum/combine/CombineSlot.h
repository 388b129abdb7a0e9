#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class MonsterCombineScript;
class PickablesScript;

// One slot of the combination altar: its trigger volume takes the pickable put into it and reports
// it to the altar under the slot's index.
class CombineSlot : public engine::Behaviour, public engine::PhysicsListener {
public:
    // The altar the slot reports to.
    engine::Ref<MonsterCombineScript> combineScript;
    // Effect object shown when the slot's item is used.
    engine::Ref<engine::GameObject> particleObj;
    // The slot's place in the altar's slot array.
    int index = 0;
    // The pickable lying in the slot, or none.
    engine::Ref<PickablesScript> _pickableScript;

    // Runs when a collider enters the volume: a pickable other than the slot's own takes the slot over (not while the altar works).
    void OnTriggerEnter(engine::Collider* other) override;
    // Runs when a collider leaves the volume: the slot's own pickable is forgotten (not while the altar works).
    void OnTriggerExit(engine::Collider* other) override;

    // Makes the pickable the slot's item and reports it to the altar.
    void RegisterSlotItem(PickablesScript* pickable);
    // The transform of the slot's item, or null.
    engine::Transform* GetItem() const;
    // The slot's item can no longer be picked up; its scale is kept for RestoreItem.
    void PrepareSummon();
    // Gives the slot's item back as it was before PrepareSummon: its tweens end, its scale returns, it can be picked up.
    void RestoreItem();
    // Shows the effect object, destroys the slot's item and forgets it.
    void UseItemForSummon();
    // Forgets the slot's item and empties the altar's entry.
    void ResetQueueItem();
    // Destroys the slot item's object, when there is one.
    void DestroyItem();

    // Adds the type to the content registry.
    static void Register();

private:
    // True while the altar runs a combination.
    bool AltarBusy() const;

    glm::vec3 itemScale_{1.0f};
};
