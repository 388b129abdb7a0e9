#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace PedestrianSystem {

class PedestrianSystemManager;

// A node of the walkers' path graph, on an object with a trigger collider tagged "Waypoint".
class Waypoint : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The manager that spawns walkers here.
    engine::Ref<PedestrianSystemManager> manager;
    // The next node; none ends the path.
    engine::Ref<Waypoint> nextWaypoint;
    // A walker leaving this node is moved to the next node at once.
    bool IsTeleport = false;
    // A hidden spawn point for timed spawning.
    bool isSpawnPoint = false;
    // A stop place.
    bool canPedestrianStopHere = false;
    // Percent chance of stopping here when free.
    float pedestrianStopChance = 0.0f;
    // Seconds a stop lasts, from x to y.
    glm::vec2 pedestrianStopRandomDur{0.0f, 0.0f};
    // The walker that holds this stop place, or none.
    engine::Ref<engine::GameObject> stoppedPedestrian;
    // The museum entrance.
    bool isCustomerStoreEntrancePoint = false;
    // The museum exit.
    bool isCustomerStoreExitPoint = false;
    // The stop place is switched off.
    bool isSkipIdlePos = false;

    // The walker's next target after this node (teleporting it first when this node teleports; from the museum
    // entrance a tour start chosen by the visitor spawner); none at the end of the path.
    engine::Transform* GetNextWaypoint(engine::Transform* walker);
    // This node, or the first along the path that is no stop place, unless a free stop place on the way
    // reserves itself for the walker; none when the path ends or comes round before that.
    engine::Transform* GetNextWaypointOrStop(engine::GameObject* walker);
    // A random stop length from the range's ends.
    float PedestrianStopDur() const;
    // Frees the stop place.
    void RemoveStoppedPed() { stoppedPedestrian.Reset(); }
    // Spawns a walker of the manager here.
    void Instatiate_Pedestrian();
};

} // namespace PedestrianSystem
