#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <vector>

namespace PedestrianSystem {

class PedestrianSystemManager;
class Waypoint;

// A trigger volume around the player: waypoints entering it spawn walkers, walkers leaving it go back
// to the pool and are replaced at a waypoint inside it.
class PedestrianSpawner : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();

    // A waypoint entering the volume spawns a walker.
    bool instantiatePediOnEnter = true;
    // A walker leaving the volume is removed.
    bool destroyPediOnExit = true;
    // A removed walker is replaced a second later.
    bool afterKillSpawnPedi = true;
    // The manager the walkers count with.
    engine::Ref<PedestrianSystemManager> pediSystemManager;
    // The waypoints inside the volume.
    std::vector<engine::Ref<Waypoint>> inTriggerWaypoints;

    // Runs when a collider enters the volume: a waypoint spawns a walker and is remembered.
    void OnTriggerEnter(engine::Collider* other) override;
    // Runs when a collider leaves the volume: a waypoint is forgotten, a walker is removed and replaced.
    void OnTriggerExit(engine::Collider* other) override;

private:
    // A waypoint inside the volume, chosen uniformly, spawns a walker.
    void SpawnInside();
};

} // namespace PedestrianSystem
