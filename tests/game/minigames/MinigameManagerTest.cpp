/*
 * Plays and stops minigames on one host and checks which of five colliders are on after each step.
 * SetUp builds the host and its lists, and each test then drives MinigamePlayed and
 * MinigameStopPlayed and compares a snapshot from Enabled with an expected row, in which place i
 * is collider i. The tests share no state, since the fixture is built anew for each and the engine
 * loop is shut down after it.
 */
#include "game/minigames/host/MinigameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/physics/BoxCollider.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// A host with a fishing record of two colliders, a treasure-hunt record of one, and two general interaction colliders.
class MinigameManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = engine::GameObject::Create("Minigames")->AddComponent<MinigameManager>();
        for (int i = 0; i < 5; ++i) colliders.push_back(engine::GameObject::Create("Collider")->AddComponent<engine::BoxCollider>());
        // Collider 3 stands both in a second fishing record and in the general list, so it goes
        // off with any game and must still come back once.
        host->minigames = {{MinigameID::MinigameFishing, {colliders[0], colliders[1]}},
                           {MinigameID::MinigameTreasureHunt, {colliders[2]}},
                           {MinigameID::MinigameFishing, {colliders[3]}}};
        host->generalInteractions = {colliders[3], colliders[4]};
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    std::vector<bool> Enabled() const
    {
        std::vector<bool> out;
        for (engine::BoxCollider* c : colliders) out.push_back(c->enabled());
        return out;
    }

    MinigameManager* host = nullptr;
    std::vector<engine::BoxCollider*> colliders;
};

TEST_F(MinigameManagerTest, APlayedGameSwitchesItsFirstRecordAndTheGeneralCollidersOffAndBack)
{
    for (MinigameID id : {MinigameID::MinigameFishing, MinigameID::MinigameTreasureHunt}) {
        host->MinigamePlayed(id);
        const bool fishing = id == MinigameID::MinigameFishing;
        // Fishing gives {off, off, on, off, off}, the treasure hunt {on, on, off, off, off}.
        EXPECT_EQ(Enabled(), (std::vector<bool>{!fishing, !fishing, fishing, false, false}));
        host->MinigameStopPlayed(id);
        EXPECT_EQ(Enabled(), std::vector<bool>(5, true)) << "all back after each game";
    }
    host->MinigamePlayed(MinigameID::MinigameObstacleCourse);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, false, false})) << "an id without a record switches the general list only";
    host->MinigameStopPlayed(MinigameID::MinigameObstacleCourse);
    EXPECT_EQ(Enabled(), std::vector<bool>(5, true));
}

TEST_F(MinigameManagerTest, StoppingGivesEachColliderTheStateItHadBeforeTheGame)
{
    colliders[1]->SetEnabled(false); // a quest switched it off
    colliders[4]->SetEnabled(false);
    host->MinigamePlayed(MinigameID::MinigameFishing);
    // Had the second call remembered the states afresh, it would have stored "off" for colliders 0
    // and 3, and the stop would leave them off. One stop ends both calls.
    host->MinigamePlayed(MinigameID::MinigameFishing); // cast again while played
    host->MinigameStopPlayed(MinigameID::MinigameFishing);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true, true, false}));

    host->MinigameStopPlayed(MinigameID::MinigameFishing);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true, true, false})) << "a game not played changes nothing";
}

TEST_F(MinigameManagerTest, TheGeneralCollidersStayOffUntilTheLastGameStops)
{
    host->MinigamePlayed(MinigameID::MinigameFishing);
    host->MinigamePlayed(MinigameID::MinigameTreasureHunt);
    host->MinigameStopPlayed(MinigameID::MinigameFishing);
    // Colliders 0 and 1 are back with their own game, while 2 to 4 wait for the treasure hunt.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false, false}));
    host->MinigameStopPlayed(MinigameID::MinigameTreasureHunt);
    EXPECT_EQ(Enabled(), std::vector<bool>(5, true));
}

TEST_F(MinigameManagerTest, ADestroyedColliderIsSkipped)
{
    host->minigames[0].objectToDisable.emplace_back(); // an empty entry
    host->MinigamePlayed(MinigameID::MinigameFishing);
    engine::Object::Destroy(colliders[0]->gameObject());
    // Enabled reads through these raw pointers, so the destroyed collider has to leave the list
    // first.
    colliders.erase(colliders.begin());
    engine::Loop::RunFrames(1, 1.0f / 60.0f);
    host->MinigameStopPlayed(MinigameID::MinigameFishing);
    EXPECT_EQ(Enabled(), std::vector<bool>(4, true));
}

} // namespace
