#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Template;
class Transform;
} // namespace engine

namespace PedestrianSystem {

class Pedestrian;
class Waypoint;

// The town's walkers: their templates and pools, the limit of walkers at once, timed spawning at
// hidden spawn points, and the waypoint graph under it (its children).
class PedestrianSystemManager : public engine::Behaviour {
public:
    // Who spawns the walkers.
    enum class SpawnType { SPAWNER = 0, AUTO = 1 };

    // Adds the type to the content registry.
    static void Register();

    // AUTO spawns on a timer; SPAWNER leaves spawning to spawner volumes.
    SpawnType spawnType = SpawnType::SPAWNER;
    // Shortest wait between timed spawns, in seconds.
    float timeDelayMin = 3.0f;
    // Longest wait between timed spawns, in seconds.
    float timeDelayMax = 5.0f;
    // Seconds to the next timed spawn.
    float spawnCountdown = 0.0f;
    // Template of a new waypoint (authoring).
    std::shared_ptr<engine::Template> waypoint;
    // The walkers that are spawned.
    std::vector<std::shared_ptr<engine::Template>> pedestrians;
    // Further walker templates; pooled, not spawned.
    std::vector<std::shared_ptr<engine::Template>> pedestrianSiangOnly;
    // Walkers at once.
    int maxSpawnLimit = 3;
    // Walkers now spawned.
    int curPedestiansSpawnedAmount = 0;
    // The walkers now spawned.
    std::vector<engine::Ref<Pedestrian>> spawned;
    // The graph's waypoint objects.
    std::vector<engine::Ref<engine::GameObject>> waypointObjects;
    // Waypoints with isSpawnPoint that are no stop places, collected at start.
    std::vector<engine::Ref<Waypoint>> spawnPoints;
    // Parent of spawned walkers.
    engine::Ref<engine::Transform> PedestrianParent;
    // What blocks the player's sight of a spawn point.
    int layerMaskForRaycast = -1;
    // The player, taken at start.
    engine::Ref<engine::Transform> player;

    // A template of the walkers chosen uniformly, or null without any.
    std::shared_ptr<engine::Template> Get_Pedestrian() const;
    // True while fewer walkers than the limit are out.
    bool CanSpawnPedi() const { return curPedestiansSpawnedAmount < maxSpawnLimit; }
    // Counts a walker in.
    void PedestrianSpawned(Pedestrian* walker);
    // Counts a walker out, when it is counted in.
    void DespawnPedestrian(Pedestrian* walker);
    // Takes a walker from the pool to the waypoint and sends it on (nothing at the limit); the walker, or null.
    Pedestrian* SpawnAt(Waypoint& w);
    // Spawns at a spawn point the player cannot see, when there is one.
    void SpawnAtHiddenPoint();
    // Fills the waypoint list with the manager's direct children in order.
    void GetWaypoints();
    // Appends a waypoint 5 units past the last and closes the ring through it (needs one waypoint).
    void AddWaypoint();
    // Destroys the last waypoint and closes the ring without it (never the first two).
    void RemoveLastWaypoint();

protected:
    // Runs once at start: registers the walkers' pools, starts the countdown, collects the spawn points and finds the player.
    void OnStart() override;
    // Runs every frame with AUTO: counts down and spawns at a hidden spawn point.
    void OnUpdate() override;

private:
    // True when something blocks the line from the point to the player at the height of 1.
    bool HiddenFromPlayer(const Waypoint& point) const;
    // A random wait from the delay range.
    float NextDelay() const;
};

} // namespace PedestrianSystem
