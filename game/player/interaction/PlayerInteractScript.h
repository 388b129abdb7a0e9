#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/interaction/TriggerHolders.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine
class TriggerEventBaseClass;

// Lists the triggers the player can use now: the one the camera looks at and those of the volumes
// the player stands in; each listed trigger gets its own interaction button.
class PlayerInteractScript : public engine::Behaviour {
public:
    // The listed triggers, each once, in order of arrival.
    std::vector<engine::Ref<TriggerEventBaseClass>> triggerEventsList;
    // Raised with no trigger when the list is cleared or a trigger is dropped.
    engine::EventList<TriggerEventBaseClass*> OnTriggerEventChange;
    // Origin and direction of the ray.
    engine::Ref<engine::Transform> playerCamera;
    // What the ray can hit.
    int raycastLayerMask = -1;
    // Which hit layers count as interactable.
    int interactLayers = -1;
    // Ray length.
    float raycastDist = 4.0f;
    // The last ray result.
    engine::RaycastHit lastHit;
    // The object the ray targets now, or none.
    engine::Ref<engine::GameObject> rayTarget;

    // Holds the trigger of the collider's object for a volume contact.
    void TriggerEnter(engine::Collider* other);
    // Holds the object's trigger for a volume contact; true when the trigger is usable (listed now or kept by the ray).
    bool TriggerEnter(engine::GameObject* object);
    // Releases a volume contact's hold on the collider's object's trigger.
    void TriggerExit(engine::Collider* other);
    // Releases a volume contact's hold; the last hold gone drops the trigger with an animated button close.
    void TriggerExit(engine::GameObject* object);
    // Drops one trigger at once.
    void ClearTriggerEvent(TriggerEventBaseClass* trigger);
    // Drops every trigger at once.
    void ClearAllTriggerEvents();
    // Forgets the ray target when it is this object.
    void ClearObjectInteraction(engine::GameObject* object);
    // Forgets the ray target when it is a give-item trigger, so the ray looks at it again.
    void ClearGiveItemInteraction();
    // True when the layer's bit is set in the mask.
    static bool IsInLayerMask(int layer, std::uint32_t mask);
    // No effect.
    void Interact() {}
    // No effect.
    void ExitInteract() {}

    // True when the trigger is listed.
    bool IsListed(const TriggerEventBaseClass* trigger) const;

    // Registers the type, its fields and methods.
    static void Register();

protected:
    void OnUpdate() override;

private:
    void UpdateRay();
    bool Enter(engine::GameObject* object, TriggerHolders::Source source);
    void Exit(engine::GameObject* object, TriggerHolders::Source source);
    bool Remove(const TriggerEventBaseClass* trigger);
    void ForgetRayTarget();

    TriggerHolders holders_;
};
