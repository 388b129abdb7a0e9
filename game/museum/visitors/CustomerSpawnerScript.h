#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/museum/visitors/RatingBasedCustomer.h"
#include "game/museum/visitors/StoreInitialWaypoints.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Transform;
}

class CustomerScript;

// The museum's visitors: holds whether the museum is open and, while it is, spawns visitors from
// the groups the popularity level allows, up to the number the open rooms allow at once; and
// chooses where each tour begins among the open rooms.
class CustomerSpawnerScript : public SceneInstance<CustomerSpawnerScript> {
public:
    // Adds the type to the content registry.
    static void Register();

    // Where visitors appear.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    // Visitors allowed at once; overwritten from the unlock manager's currMaxCust.
    int maxSpawnedCustomers = 10;
    // Seconds between spawns, from x to y.
    glm::vec2 custSpawnMinMaxDelay{5.0f, 15.0f};
    // Visitor groups by popularity level.
    std::vector<RatingBasedCustomer> customersToSpawn;
    // Parent of spawned visitors.
    engine::Ref<engine::Transform> spawnedCustomerParent;
    // The live visitors.
    std::vector<engine::Ref<CustomerScript>> currentlySpawnedCustomers;
    // The museum entrance, first target of every visitor.
    engine::Ref<PedestrianSystem::Waypoint> storeEntranceWaypoint;
    // The first waypoints of each room's tour.
    std::vector<StoreInitialWaypoints> storeInitialWaypoints;
    // Raised when the museum becomes open.
    engine::EventList<> OnMuseumOpened;
    // Raised when the museum becomes closed.
    engine::EventList<> OnMusemClosed;

    // Whether the museum is open.
    bool IsMuseumOpen() const { return isMuseumOpen_; }
    // Stores the state, raises the opened or closed event and writes it to the save store's flag.
    void SetIsMuseumOpen(bool open);
    // A tour start of an open room chosen uniformly (the first entry's when none is open); null without any.
    PedestrianSystem::Waypoint* GetRandomInitialWaypoint() const;
    // Forgets a visitor that is gone.
    void DespawnCustomer(CustomerScript* customer);
    // Marks the room's tour entry open and takes the unlock manager's capacity.
    void RoomUnlockedListener(const std::string& roomID);
    // Copies every entry's state and the capacity from the unlock manager.
    void RefreshUnlockedRooms();
    // Spawns one visitor at a random spawn point from the groups the level allows; the visitor, or null
    // (also, with an error, without an entrance waypoint).
    CustomerScript* SpawnCustomer();
    // The mean of the spawn delay's two ends.
    float MeanSpawnDelay() const { return (custSpawnMinMaxDelay.x + custSpawnMinMaxDelay.y) * 0.5f; }
    // Seconds to wait for the next spawn.
    float nextSpawnDelay() const { return nextSpawnDelay_; }
    // Seconds counted since the last spawn.
    float spawnTimer() const { return spawnTimer_; }

protected:
    // Runs when the scene starts it: pools the visitor templates, draws the first spawn delay, gives the
    // passive income the mean spawn delay and, once the game manager has loaded, follows the room purchases and takes the saved open state.
    void OnStart() override;
    // Runs every frame while open and below the limit: counts toward the next spawn.
    void OnUpdate() override;
    // Runs when the spawner is switched off: stops following the room purchases.
    void OnDisable() override;

private:
    // Follows the room purchases, refreshes the rooms and takes the saved open state.
    void OnGameInitialized();
    // A delay drawn from the spawn delay's ends.
    float DrawDelay() const;

    bool isMuseumOpen_ = false;
    // Drawn at start and after each spawn.
    float nextSpawnDelay_ = 0.0f;
    float spawnTimer_ = 0.0f;
    // Its listener on the room purchases.
    engine::Connection roomJoin_;
};
