#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/prefs/Preferences.h"
#include "game/museum/pedestrians/Pedestrian.h"
#include "game/museum/pedestrians/PedestrianSystemManager.h"
#include "game/museum/pedestrians/Waypoint.h"

#include <cstdio>
#include <map>
#include <unordered_set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using PedestrianSystem::Pedestrian;
using PedestrianSystem::PedestrianSystemManager;
using PedestrianSystem::Waypoint;

class PedestrianTownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("City"), nullptr);
        manager = engine::Object::FindObjectOfType<PedestrianSystemManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }

    PedestrianSystemManager* manager = nullptr;
};

TEST_F(PedestrianTownTest, TheGraphIsARingWithReachableStopPlacesAndHiddenSpawnPoints)
{
    engine::Loop::RunFrames(2, 1.0f / 60.0f);
    std::vector<Waypoint*> nodes;
    for (const auto& o : manager->waypointObjects) nodes.push_back(o->GetComponent<Waypoint>());
    ASSERT_GE(nodes.size(), 12u);
    int stops = 0;
    for (Waypoint* w : nodes) {
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->nextWaypoint.get(), nullptr) << w->name() << " ends the path";
        EXPECT_EQ(w->manager.get(), manager);
        EXPECT_FALSE(w->isSkipIdlePos) << w->name();
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(w->transform()->position(), hit, 0.3f)) << w->name() << " is off the walkable mesh";
        if (w->canPedestrianStopHere) ++stops;
        // Every node leads back to where the path goes round.
        std::unordered_set<const Waypoint*> seen;
        const Waypoint* at = w;
        while (at && seen.insert(at).second) at = at->nextWaypoint.get();
        EXPECT_NE(at, nullptr);
    }
    EXPECT_GE(stops, 5);
    EXPECT_GE(manager->spawnPoints.size(), 3u);
}

// Ten minutes of game time at 30 frames a second with the player at the square: walkers go round the
// town, out of the area around the player into the pool and back. None stands still longer than the
// longest stop (it leaves a 1 m circle within 15 s), the ones out for a whole minute walk a good way of
// it, and every walker is either out walking or waiting in the pool.
TEST_F(PedestrianTownTest, WalkersWalkTheTownForTenMinutesWithoutGettingStuckOrVanishing)
{
    constexpr float kFrame = 1.0f / 30.0f;
    constexpr int kFramesPerMinute = 60 * 30;
    constexpr int kStuckFrames = 15 * 30;
    engine::Loop::RunFrames(30, kFrame);
    ASSERT_GT(manager->curPedestiansSpawnedAmount, 0) << "walkers are out from the start";
    const std::size_t made = engine::Object::FindObjectsOfType<Pedestrian>(true).size();
    // A walker out: where it was last frame, how far it went this minute, and the circle it was last seen to leave.
    struct Track {
        glm::vec3 at{0.0f};
        float walked = 0.0f;
        bool wholeMinute = false;
        glm::vec3 anchor{0.0f};
        int framesAtAnchor = 0;
    };
    std::map<const Pedestrian*, Track> tracks;
    int spawns = 0;
    int wholeMinutes = 0;
    for (int minute = 0; minute < 10; ++minute) {
        for (auto& [p, track] : tracks) {
            track.walked = 0.0f;
            track.wholeMinute = true;
        }
        for (int f = 0; f < kFramesPerMinute; ++f) {
            engine::Loop::RunFrame(kFrame);
            std::map<const Pedestrian*, Track> now;
            for (const auto& ref : manager->spawned) {
                ASSERT_NE(ref.get(), nullptr) << "a counted walker vanished";
                const glm::vec3 at = ref->transform()->position();
                auto was = tracks.find(ref.get());
                if (was == tracks.end()) {
                    ++spawns;
                    now[ref.get()] = Track{at, 0.0f, false, at, 0};
                    continue;
                }
                Track t = was->second;
                t.walked += glm::distance(t.at, at);
                t.at = at;
                if (glm::distance(t.anchor, at) > 1.0f) {
                    t.anchor = at;
                    t.framesAtAnchor = 0;
                }
                ASSERT_LT(++t.framesAtAnchor, kStuckFrames) << ref->gameObject()->name() << " stuck at " << at.x << ", " << at.z << " in minute " << minute;
                now[ref.get()] = t;
            }
            tracks = std::move(now);
        }
        ASSERT_EQ(manager->curPedestiansSpawnedAmount, static_cast<int>(manager->spawned.size())) << "minute " << minute;
        ASSERT_LE(manager->curPedestiansSpawnedAmount, manager->maxSpawnLimit);
        ASSERT_EQ(engine::Object::FindObjectsOfType<Pedestrian>(true).size(), made) << "walkers come from and go back to the pool";
        for (const auto& [p, track] : tracks) {
            EXPECT_TRUE(p->gameObject()->activeInHierarchy());
            if (!track.wholeMinute) continue;
            ++wholeMinutes;
            EXPECT_GT(track.walked, 20.0f) << p->gameObject()->name() << " at " << track.at.x << ", " << track.at.z << " in minute " << minute;
        }
    }
    EXPECT_GT(spawns, 20) << "walkers went back to the pool and came out again";
    std::printf("town walkers: %d spawns, %d whole minutes out\n", spawns, wholeMinutes);
}

} // namespace
