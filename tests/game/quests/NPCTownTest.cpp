/*
 * Loads the authored city scene and checks its two NPCs against it: first that their parts are
 * linked and that they and their spots lie on the navigation mesh, then that both can walk to
 * their spots and take up the exact pose there. NPCs and spots are looked up by name, and the two
 * name lists are paired by index. Time advances by hand in frames of a sixtieth of a second, so
 * the walks do not depend on the speed of the machine.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/prefs/Preferences.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestUtility.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// The town as authored, with its two NPCs and the spots they are sent to.
class NPCTownTest : public ::testing::Test {
protected:
    // The content root and the scene file support must be in place before the scene is loaded. The
    // two frames let the scene's objects start up before a test reads them.
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("City"), nullptr);
        engine::Loop::RunFrames(2, 1.0f / 60.0f);
    }
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }

    // Gives null both for a missing object and for one without the controller, so a test can
    // report the NPC's name instead of crashing.
    static NPCControllerScript* Controller(const char* name)
    {
        engine::GameObject* npc = engine::GameObject::Find(name);
        return npc ? npc->GetComponent<NPCControllerScript>() : nullptr;
    }
    static engine::Transform* Spot(const char* name)
    {
        engine::GameObject* spot = engine::GameObject::Find(name);
        return spot ? spot->transform() : nullptr;
    }
};

// Index i in one list belongs to index i in the other: each NPC is sent to the spot that carries
// its name.
const char* const kNPCs[] = {"Wulan", "Harun"};
const char* const kSpots[] = {"Wulan Spot", "Harun Spot"};

TEST_F(NPCTownTest, EachNPCHasItsPiecesAndStandsOnTheTownsMesh)
{
    for (int i = 0; i < 2; ++i) {
        NPCControllerScript* npc = Controller(kNPCs[i]);
        ASSERT_NE(npc, nullptr) << kNPCs[i];
        ASSERT_NE(npc->navAgent.get(), nullptr) << kNPCs[i];
        ASSERT_NE(npc->animator.get(), nullptr) << kNPCs[i];
        // Asks for the parameters by name, as a renamed one in the authored animator would
        // otherwise go unnoticed here.
        for (const char* parameter : {"speed", "talking", "talkingRandom"}) EXPECT_TRUE(npc->animator->HasParameter(parameter)) << kNPCs[i];
        const NPCQuestUtility* utility = npc->questUtility.get();
        ASSERT_NE(utility, nullptr) << kNPCs[i];
        EXPECT_NE(utility->interactionTrigger.get(), nullptr) << kNPCs[i];
        ASSERT_NE(utility->canvas.get(), nullptr) << kNPCs[i];
        EXPECT_NE(utility->canvas->availableQuestMarker.get(), nullptr) << kNPCs[i];
        EXPECT_NE(utility->canvas->onProgressQuestMarker.get(), nullptr) << kNPCs[i];
        EXPECT_NE(utility->canvas->finishedQuestMarker.get(), nullptr) << kNPCs[i];
        ASSERT_NE(utility->cameraLookTarget.get(), nullptr) << kNPCs[i];
        EXPECT_GT(utility->cameraLookTarget->position().y, npc->transform()->position().y + 1.0f) << "at the head: " << kNPCs[i];
        ASSERT_NE(Spot(kSpots[i]), nullptr) << kSpots[i];
        // Start and goal both need mesh within 0.3 units, since a walk needs a valid point at
        // either end.
        for (const engine::Transform* at : {npc->transform(), Spot(kSpots[i])}) {
            engine::NavMeshHit hit;
            EXPECT_TRUE(engine::NavMesh::SamplePosition(at->position(), hit, 0.3f)) << at->gameObject()->name() << " is off the mesh";
        }
    }
}

// Both walk the whole way along the mesh (no settle across the town) and settle into their spot's exact pose.
TEST_F(NPCTownTest, SentToTheirSpotsBothWalkThereAndSettleIntoTheSpotsPose)
{
    int arrivals[2] = {0, 0};
    // -1 stands for a walk that has not ended; a real distance cannot be negative, so it doubles
    // as the check that the walk did end.
    float walkEndedAt[2] = {-1.0f, -1.0f}; // distance to the spot when the walk ended
    for (int i = 0; i < 2; ++i)
        Controller(kNPCs[i])->MoveToTarget(Spot(kSpots[i]), {}, 3.0f, true, false, [&arrivals, i] { ++arrivals[i]; });
    // At most 2400 frames, or 40 simulated seconds, and fewer once two arrivals have been counted.
    // An NPC that gets stuck therefore fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 60 * 40 && arrivals[0] + arrivals[1] < 2; ++frame) {
        engine::Loop::RunFrame(1.0f / 60.0f);
        // Notes the distance only on the first frame in which the NPC is idle, before settling
        // into the pose can hide how far the walk itself came.
        for (int i = 0; i < 2; ++i)
            if (walkEndedAt[i] < 0.0f && Controller(kNPCs[i])->State() == NPCState::Idle)
                walkEndedAt[i] = glm::distance(Controller(kNPCs[i])->transform()->position(), Spot(kSpots[i])->position());
    }
    // One more second lets the movement come to rest, and would also bring out an arrival that is
    // reported twice.
    engine::Loop::RunFrames(60, 1.0f / 60.0f);
    for (int i = 0; i < 2; ++i) {
        NPCControllerScript* npc = Controller(kNPCs[i]);
        const engine::Transform* spot = Spot(kSpots[i]);
        EXPECT_EQ(arrivals[i], 1) << kNPCs[i];
        EXPECT_GE(walkEndedAt[i], 0.0f) << kNPCs[i];
        // The walk has to end near the stopping distance. A larger value would mean that the rest
        // of the way was covered by settling instead of walking.
        EXPECT_LT(walkEndedAt[i], npc->targetMinDist + 0.2f) << kNPCs[i];
        EXPECT_EQ(npc->State(), NPCState::Idle) << kNPCs[i];
        EXPECT_FLOAT_EQ(npc->animator->GetFloat("speed"), 0.0f) << kNPCs[i];
        EXPECT_LT(glm::distance(npc->transform()->position(), spot->position()), 1e-3f) << kNPCs[i];
        // A quaternion and its negative are the same rotation, hence the absolute value. Above
        // 0.9999 the two poses differ by less than about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(npc->transform()->rotation(), spot->rotation())), 0.9999f) << kNPCs[i];
        EXPECT_TRUE(npc->questUtility->interactionTrigger->activeSelf()) << kNPCs[i];
        EXPECT_TRUE(npc->questUtility->canvas->gameObject()->activeSelf()) << kNPCs[i];
    }
}

} // namespace
