/*
 * Picks where a pedestrian walks next on a linked chain of nodes. GetNextWaypoint does any
 * teleport and chooses the following node, then hands over to that node's GetNextWaypointOrStop,
 * which walks along the chain and either reserves a stop place or settles on a plain node. The
 * reservation lives in stoppedPedestrian on the node and stays there until RemoveStoppedPed clears
 * it.
 */
#include "game/museum/pedestrians/Waypoint.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/museum/pedestrians/PedestrianSystemManager.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"

#include <unordered_set>

namespace PedestrianSystem {

engine::Transform* Waypoint::GetNextWaypoint(engine::Transform* walker)
{
    // The jump goes to nextWaypoint even when the target chosen below comes from the visitor
    // spawner.
    if (IsTeleport && nextWaypoint && walker) walker->SetPosition(nextWaypoint->transform()->position());
    // The museum entrance leads on to a tour start of an open room.
    Waypoint* candidate = isCustomerStoreEntrancePoint && CustomerSpawnerScript::HasInstance()
                              ? CustomerSpawnerScript::Instance()->GetRandomInitialWaypoint()
                              : nextWaypoint.get();
    // The search starts at the candidate, not at this node, so a stop place is never offered again
    // to the walker leaving it.
    return candidate ? candidate->GetNextWaypointOrStop(walker ? walker->gameObject() : nullptr) : nullptr;
}

engine::Transform* Waypoint::GetNextWaypointOrStop(engine::GameObject* walker)
{
    // Each node is looked at once, so a ring of stop places ends instead of circling.
    std::unordered_set<const Waypoint*> seen;
    Waypoint* w = this;
    while (w && w->canPedestrianStopHere) {
        if (!seen.insert(w).second) return nullptr;
        // A taken or switched-off place is passed over without a roll. With a chance of 30, a roll
        // of 12 stops the walker here and a roll of 75 sends the search on.
        if (!w->stoppedPedestrian && !w->isSkipIdlePos && w->pedestrianStopChance >= static_cast<float>(engine::Random::Range(0, 100))) {
            w->stoppedPedestrian = walker;
            return w->transform();
        }
        w = w->nextWaypoint.get();
    }
    return w ? w->transform() : nullptr;
}

float Waypoint::PedestrianStopDur() const { return engine::Random::Range(pedestrianStopRandomDur.x, pedestrianStopRandomDur.y); }

void Waypoint::Instatiate_Pedestrian()
{
    if (manager) manager->SpawnAt(*this);
}

void Waypoint::Register()
{
    engine::TypeRegistry::Component<Waypoint>("PedestrianSystem::Waypoint")
        .Field("manager", &Waypoint::manager)
        .Field("nextWaypoint", &Waypoint::nextWaypoint)
        .Field("IsTeleport", &Waypoint::IsTeleport)
        .Field("isSpawnPoint", &Waypoint::isSpawnPoint)
        .Field("canPedestrianStopHere", &Waypoint::canPedestrianStopHere)
        .Field("pedestrianStopChance", &Waypoint::pedestrianStopChance)
        .Field("pedestrianStopRandomDur", &Waypoint::pedestrianStopRandomDur)
        .Field("isCustomerStoreEntrancePoint", &Waypoint::isCustomerStoreEntrancePoint)
        .Field("isCustomerStoreExitPoint", &Waypoint::isCustomerStoreExitPoint)
        .Field("isSkipIdlePos", &Waypoint::isSkipIdlePos);
}

} // namespace PedestrianSystem
