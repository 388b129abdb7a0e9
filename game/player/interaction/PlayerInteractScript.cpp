/*
 * Decides which triggers have a button, from two inputs: volume contacts reported from outside and
 * a camera ray cast in each update. Both go through Enter and Exit, which record holds in holders_
 * and change triggerEventsList, the buttons and the HUD panels only on the first hold and the last
 * release. The Clear methods bypass the hold count and drop triggers outright. rayTarget remembers
 * what the ray last accepted, so Enter and Exit run when the view changes, not on each update.
 */
#include "game/player/interaction/PlayerInteractScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameInputManager.h"
#include "game/player/interaction/InteractionButtonManager.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/TriggerEventBaseClass.h"
#include "game/player/interaction/TriggerHudPanels.h"

#include <algorithm>

namespace {

InteractionButtonManager* Buttons() { return InteractionButtonManager::HasInstance() ? InteractionButtonManager::Instance() : nullptr; }

} // namespace

bool PlayerInteractScript::IsListed(const TriggerEventBaseClass* trigger) const
{
    return std::any_of(triggerEventsList.begin(), triggerEventsList.end(),
                       [trigger](const engine::Ref<TriggerEventBaseClass>& t) { return t.get() == trigger; });
}

bool PlayerInteractScript::Remove(const TriggerEventBaseClass* trigger)
{
    auto found = std::find_if(triggerEventsList.begin(), triggerEventsList.end(),
                              [trigger](const engine::Ref<TriggerEventBaseClass>& t) { return t.get() == trigger; });
    if (found == triggerEventsList.end()) return false;
    triggerEventsList.erase(found);
    // Leftover holds go with the list entry, so a later contact starts counting from zero.
    holders_.Forget(trigger);
    return true;
}

void PlayerInteractScript::TriggerEnter(engine::Collider* other)
{
    if (other) Enter(other->gameObject(), TriggerHolders::Source::Volume);
}

bool PlayerInteractScript::TriggerEnter(engine::GameObject* object) { return Enter(object, TriggerHolders::Source::Volume); }

void PlayerInteractScript::TriggerExit(engine::Collider* other)
{
    if (other) Exit(other->gameObject(), TriggerHolders::Source::Volume);
}

void PlayerInteractScript::TriggerExit(engine::GameObject* object) { Exit(object, TriggerHolders::Source::Volume); }

bool PlayerInteractScript::Enter(engine::GameObject* object, TriggerHolders::Source source)
{
    TriggerEventBaseClass* trigger = object ? object->GetComponent<TriggerEventBaseClass>() : nullptr;
    if (!trigger) return false;
    // A trigger listed by one source is held by the other too, so it stays while either holds it.
    if (IsListed(trigger)) {
        holders_.Hold(trigger, source);
        // The ray gets true so that UpdateRay stores the object as rayTarget and can release this
        // hold later. A volume gets false because nothing new was listed, though its hold was
        // counted.
        return source == TriggerHolders::Source::Ray;
    }
    // A give-item trigger shows no button until the right item is held; the ray keeps it as its target.
    if (auto* give = dynamic_cast<OnTriggerGiveItem*>(trigger)) {
        OnTriggerGiveItem::Item item;
        engine::GameObject* held = nullptr;
        // Returns before listing or holding anything. The true result makes the object the
        // rayTarget, so the item is not checked again on each update; ClearGiveItemInteraction
        // forgets the target to allow a new check.
        if (!give->CheckItem(item, held)) return true;
    }
    triggerEventsList.emplace_back(trigger);
    holders_.Hold(trigger, source);
    if (InteractionButtonManager* buttons = Buttons()) buttons->SetInterationButton(trigger);
    trigger->OpenHud();
    return true;
}

void PlayerInteractScript::Exit(engine::GameObject* object, TriggerHolders::Source source)
{
    TriggerEventBaseClass* trigger = object ? object->GetComponent<TriggerEventBaseClass>() : nullptr;
    // Release must come last because it changes the holds. With the ray and one volume holding,
    // the ray's exit gets false and stops here; the volume's exit then gets true and drops the
    // trigger.
    if (!trigger || !IsListed(trigger) || !holders_.Release(trigger, source)) return;
    if (InteractionButtonManager* buttons = Buttons()) buttons->RemoveInterationButton(trigger, false, true);
    Remove(trigger);
    TriggerHudPanels::Close(trigger->HudKind());
    trigger->CloseExtraHud();
}

void PlayerInteractScript::ClearTriggerEvent(TriggerEventBaseClass* trigger)
{
    if (!trigger || !IsListed(trigger)) return;
    // Remaining holds are ignored here, unlike in Exit. rayTarget is left as it is, so the ray
    // does not list the trigger again while rayTarget is still that object.
    if (InteractionButtonManager* buttons = Buttons()) buttons->RemoveInterationButton(trigger, false, false);
    Remove(trigger);
    OnTriggerEventChange.Invoke(nullptr);
    TriggerHudPanels::Close(trigger->HudKind());
}

void PlayerInteractScript::ClearAllTriggerEvents()
{
    bool money = false;
    bool reward = false;
    // Walking a copy keeps the loop valid even if a call made inside it changes triggerEventsList.
    const auto listed = triggerEventsList;
    for (const auto& trigger : listed) {
        if (!trigger) continue;
        if (InteractionButtonManager* buttons = Buttons()) buttons->RemoveInterationButton(trigger.get(), false, false);
        money = money || trigger->HudKind() == TriggerHud::Money;
        reward = reward || trigger->HudKind() == TriggerHud::MinigameReward;
    }
    triggerEventsList.clear();
    holders_.Clear();
    OnTriggerEventChange.Invoke(nullptr);
    // With no target stored, the next ray treats the object in view as new and can list its
    // trigger again.
    rayTarget.Reset();
    // Every panel whose kind was listed closes, not just the first kind found.
    if (money) TriggerHudPanels::Close(TriggerHud::Money);
    if (reward) TriggerHudPanels::Close(TriggerHud::MinigameReward);
}

void PlayerInteractScript::ClearObjectInteraction(engine::GameObject* object)
{
    if (rayTarget && rayTarget.get() == object) ForgetRayTarget();
}

void PlayerInteractScript::ClearGiveItemInteraction()
{
    if (rayTarget && rayTarget->GetComponent<OnTriggerGiveItem>()) ForgetRayTarget();
}

// Callers must check that rayTarget is set, as it is dereferenced here at once.
void PlayerInteractScript::ForgetRayTarget()
{
    // The trigger stays listed until the ray finds it again or another source lets it go.
    if (auto* trigger = rayTarget->GetComponent<TriggerEventBaseClass>()) holders_.Release(trigger, TriggerHolders::Source::Ray);
    rayTarget.Reset();
}

// The range test comes first because shifting a 32-bit value by a negative count or by 32 or more
// is undefined. For example, layer 3 gives bit 8, so mask 8 matches and mask 4 does not.
bool PlayerInteractScript::IsInLayerMask(int layer, std::uint32_t mask) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

void PlayerInteractScript::OnUpdate() { UpdateRay(); }

void PlayerInteractScript::UpdateRay()
{
    // Leaving here keeps rayTarget and its hold, so the current button stays while the player may
    // not act.
    if (GameInputManager::HasInstance() && !GameInputManager::Instance()->MayPlayerAct()) return;
    if (!playerCamera) return;
    engine::RaycastHit hit;
    // raycastLayerMask decides what stops the ray, and interactLayers is tested only on the hit.
    // An object on another layer therefore blocks the view of a trigger behind it.
    const bool hasHit = engine::Physics::Raycast(playerCamera->position(), playerCamera->forward(), hit, raycastDist,
                                                 static_cast<std::uint32_t>(raycastLayerMask), engine::QueryTriggerInteraction::Collide);
    lastHit = hit;
    engine::GameObject* object = hasHit ? hit.gameObject() : nullptr;
    if (object && object != rayTarget.get()) {
        // The ray drops only its own hold; a trigger a volume holds keeps its button.
        if (rayTarget) Exit(rayTarget.get(), TriggerHolders::Source::Ray);
        rayTarget.Reset();
        // When Enter returns false, rayTarget stays empty and the same object is tried again on
        // the next update.
        if (IsInLayerMask(object->layer(), static_cast<std::uint32_t>(interactLayers)) && Enter(object, TriggerHolders::Source::Ray))
            rayTarget = object;
    } else if (!object && rayTarget) {
        Exit(rayTarget.get(), TriggerHolders::Source::Ray);
        rayTarget.Reset();
    }
}

void PlayerInteractScript::Register()
{
    engine::TypeRegistry::Component<PlayerInteractScript>("PlayerInteractScript")
        .Field("OnTriggerEventChange", &PlayerInteractScript::OnTriggerEventChange)
        .Field("playerCamera", &PlayerInteractScript::playerCamera)
        .Field("raycastLayerMask", &PlayerInteractScript::raycastLayerMask)
        .Field("interactLayers", &PlayerInteractScript::interactLayers)
        .Field("raycastDist", &PlayerInteractScript::raycastDist)
        .Method("ClearAllTriggerEvents", &PlayerInteractScript::ClearAllTriggerEvents)
        .Method("ClearGiveItemInteraction", &PlayerInteractScript::ClearGiveItemInteraction)
        .Method("Interact", &PlayerInteractScript::Interact)
        .Method("ExitInteract", &PlayerInteractScript::ExitInteract);
}
