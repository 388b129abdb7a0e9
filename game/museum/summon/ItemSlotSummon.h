#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <glm/vec3.hpp>

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class Transform;
} // namespace engine
class PickablesScript;
class SummonAreaScript;

// One pad of the summoning altar: its trigger volume takes the pickable laid on it as the slot's item
// and reports it to the altar; items entering or leaving are ignored while the altar summons.
class ItemSlotSummon : public engine::Behaviour, public engine::PhysicsListener {
public:
    // The altar the slot reports to.
    engine::Ref<SummonAreaScript> summonScript;
    // Effect object shown when the slot's item is used.
    engine::Ref<engine::GameObject> particleObj;
    // Sound played when the slot's item is used.
    engine::Ref<engine::AudioSource> _audio;
    // The slot's place in the altar's slot list.
    int index = 0;

    // The transform of the slot's item, or null.
    engine::Transform* GetItem() const;
    // The slot's item, or null.
    PickablesScript* item() const { return item_.get(); }
    // The slot's item can no longer be picked up.
    void PrepareSummon();
    // Shows the effect, plays the sound, destroys the item's object and forgets it.
    void UseItemForSummon();
    // Shows the effect, plays the sound and shrinks the item out of sight; it stays until consumed.
    void ShrinkForSummon();
    // Destroys the item's object and forgets it, without effect or sound.
    void ConsumeItem();
    // After a summon cut short: the item comes back to its size and can be picked up again.
    void RestoreItem();
    // Forgets the item and empties the altar's entry of the slot.
    void ResetQueueItem();
    // Forgets the item without telling the altar.
    void ForgetItem();

    // Runs when a collider enters the volume: a new pickable becomes the slot's item.
    void OnTriggerEnter(engine::Collider* other) override;
    // Runs when a collider leaves the volume: the slot's own item leaving empties the slot.
    void OnTriggerExit(engine::Collider* other) override;

    // Registers the type and its fields.
    static void Register();

private:
    bool Ignoring() const;
    // Shows the effect and plays the sound.
    void ShowUsed();

    engine::Ref<PickablesScript> item_;
    // The item's scale before it was shrunk.
    glm::vec3 itemScale_{1.0f};
};
