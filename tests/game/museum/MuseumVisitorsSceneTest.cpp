/*
 * Checks on the real museum that visitors can walk from the spawn points to the entrance, back
 * out, and on to the tours of open rooms. Paths are asked from the navigation mesh directly, so no
 * visitor has to be spawned, and buying a room must change both the walkable ground and the
 * spawner's own data.
 */
#include "MuseumSceneTest.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"

#include <glm/geometric.hpp>

namespace {

// True when a path leads from one point to within half a metre of the other.
bool Reaches(glm::vec3 from, glm::vec3 to)
{
    engine::NavMeshPath path;
    // Finding a path is not enough: its last corner is compared with the goal, so one that stops
    // short, as at a shut door, does not count.
    if (!engine::NavMesh::CalculatePath(from, to, path) || path.corners.empty()) return false;
    glm::vec3 end = path.corners.back() - to;
    // Height is left out of the distance, so a waypoint placed above the floor can still be
    // reached.
    end.y = 0.0f;
    return glm::length(end) < 0.5f;
}

// The museum's visitors in the real scene: their paths from the road into the hall and into the rooms.
class MuseumVisitorsSceneTest : public MuseumSceneTest {
protected:
    static CustomerSpawnerScript* Spawner() { return CustomerSpawnerScript::Instance(); }
    static glm::vec3 TourStart(const std::string& roomID)
    {
        // Takes the first waypoint of the room's tour, so the entry must have at least one.
        for (const StoreInitialWaypoints& entry : Spawner()->storeInitialWaypoints)
            if (entry.roomID == roomID) return entry.initialWaypoints.front()->transform()->position();
        ADD_FAILURE() << "no tour of " << roomID;
        return glm::vec3(0.0f);
    }
    static glm::vec3 Entrance() { return Spawner()->storeEntranceWaypoint->transform()->position(); }
};

TEST_F(MuseumVisitorsSceneTest, VisitorsWalkFromEverySpawnPointInAndOutAgain)
{
    CustomerSpawnerScript* spawner = Spawner();
    EXPECT_FALSE(spawner->IsMuseumOpen()) << "a run starts closed";
    ASSERT_FALSE(spawner->spawnPoints.empty());
    for (const engine::Ref<engine::Transform>& point : spawner->spawnPoints) {
        EXPECT_TRUE(Reaches(point->position(), Entrance())) << point->gameObject()->name();
        EXPECT_TRUE(Reaches(Entrance(), point->position())) << point->gameObject()->name();
    }
    EXPECT_TRUE(Reaches(Entrance(), TourStart("room-hall")));
    EXPECT_TRUE(spawner->storeInitialWaypoints.front().isUnlocked);
}

TEST_F(MuseumVisitorsSceneTest, ABoughtRoomIsOpenToVisitorsAtOnceAndAfterARestart)
{
    EXPECT_FALSE(Reaches(Entrance(), TourStart("room-west-wing"))) << "the wing's door is shut";
    GameManager::Instance()->AddCurrency(CurrencyType::Lp, 500.0f, false);
    ASSERT_TRUE(MuseumUnlockSingletonManager::Instance()->UnlockRoom("room-west-wing"));
    // Two frames run after the purchase before paths are asked for again.
    Frames(2);
    EXPECT_TRUE(Reaches(Entrance(), TourStart("room-west-wing")));
    EXPECT_TRUE(Spawner()->storeInitialWaypoints[1].isUnlocked);
    EXPECT_EQ(Spawner()->maxSpawnedCustomers, 15);

    Launch();
    EXPECT_TRUE(Reaches(Entrance(), TourStart("room-west-wing"))) << "the saved room is open at load";
    // The annex was never bought, so it shows that the restart opens the saved rooms and not the
    // whole museum.
    EXPECT_FALSE(Reaches(Entrance(), TourStart("room-south-annex")));
}

} // namespace
