/*
 * Turns the trigger events of one volume into spawns and removals. Waypoints that enter are listed
 * and those that leave are struck off; SpawnInside draws from that list when a removed walker is
 * to be replaced. Removal itself is left to Pedestrian::DestroyPedestrian, which also tells the
 * manager.
 */
#include "game/museum/pedestrians/PedestrianSpawner.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/museum/pedestrians/Pedestrian.h"
#include "game/museum/pedestrians/PedestrianSystemManager.h"
#include "game/museum/pedestrians/Waypoint.h"

#include <algorithm>

namespace PedestrianSystem {

namespace {

constexpr float kRespawnDelay = 1.0f;

} // namespace

void PedestrianSpawner::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag("Waypoint")) return;
    Waypoint* w = other->gameObject()->GetComponent<Waypoint>();
    if (!w) return;
    // The flag governs only the spawn; the waypoint is listed either way, so replacements can
    // still use it.
    if (instantiatePediOnEnter) w->Instatiate_Pedestrian();
    inTriggerWaypoints.emplace_back(w);
}

void PedestrianSpawner::OnTriggerExit(engine::Collider* other)
{
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    if (object->CompareTag("Waypoint")) {
        const Waypoint* w = object->GetComponent<Waypoint>();
        // References to destroyed waypoints are swept out along with the one leaving.
        std::erase_if(inTriggerWaypoints, [w](const engine::Ref<Waypoint>& in) { return !in || in.get() == w; });
        return;
    }
    if (!object->CompareTag("Pedestrian") || !destroyPediOnExit) return;
    // Searches the parents too, since the tagged collider may sit on a child of the walker.
    Pedestrian* walker = object->GetComponentInParent<Pedestrian>();
    // An exit raised while the walker is already being removed must not queue a second
    // replacement.
    if (!walker || walker->despawning) return;
    walker->DestroyPedestrian(pediSystemManager.get());
    // Tied to the spawner's object, because the walker's own tweens have just been cancelled.
    if (afterKillSpawnPedi) engine::Tween::DelayedCall(gameObject(), kRespawnDelay, [this] { SpawnInside(); });
}

void PedestrianSpawner::SpawnInside()
{
    // Waypoints can be destroyed during the delay, so dead references go before the draw and the
    // chosen entry can be used directly.
    std::erase_if(inTriggerWaypoints, [](const engine::Ref<Waypoint>& in) { return !in; });
    if (inTriggerWaypoints.empty()) return;
    // The upper bound is exclusive: three waypoints give index 0, 1 or 2.
    inTriggerWaypoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(inTriggerWaypoints.size())))]->Instatiate_Pedestrian();
}

void PedestrianSpawner::Register()
{
    engine::TypeRegistry::Component<PedestrianSpawner>("PedestrianSystem::PedestrianSpawner")
        .Field("instantiatePediOnEnter", &PedestrianSpawner::instantiatePediOnEnter)
        .Field("destroyPediOnExit", &PedestrianSpawner::destroyPediOnExit)
        .Field("afterKillSpawnPedi", &PedestrianSpawner::afterKillSpawnPedi)
        .Field("pediSystemManager", &PedestrianSpawner::pediSystemManager);
}

} // namespace PedestrianSystem
