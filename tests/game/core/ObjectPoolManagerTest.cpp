/*
 * Checks object pools from registration through spawning, give-back and reuse, against live engine
 * objects. Each test gets a fresh manager and street object and registers a pool by name. Objects
 * then move between the manager's inactive pool parent, where they wait, and the street, where
 * they are spawned. Reusing pools hand out a fixed ring, while plain pools lend objects out and
 * grow when empty. The loop is shut down after each test, so nothing carries over.
 */
#include "game/core/utility/ObjectPoolManager.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"

#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class ObjectPoolManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }
    static void Frame() { engine::Loop::RunFrame(1.0f / 60.0f); }

    // The template sits at (5, 5, 5) so that a spawn without a position can be told apart: the
    // placement test expects local position 0, which shows the template's own offset is
    // overridden.
    std::shared_ptr<engine::Template> pedestrian = std::make_shared<engine::Template>(
        "Town/Pedestrian", "Town/Pedestrian.json", nlohmann::json{{"name", "Pedestrian"}, {"transform", {{"position", {5, 5, 5}}}}});
    ObjectPoolManager* pools = engine::GameObject::Create("Pools")->AddComponent<ObjectPoolManager>();
    engine::Transform* street = engine::GameObject::Create("Street")->transform();

    std::vector<engine::GameObject*> Spawn(const std::string& name, int count)
    {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < count; ++i) out.push_back(pools->SpawnFromPool(name, true, street));
        return out;
    }
    // The idle objects under the pool parent.
    std::vector<engine::GameObject*> Idle()
    {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : pools->GetOrCreatePoolParent()->children()) out.push_back(t->gameObject());
        return out;
    }
};

TEST_F(ObjectPoolManagerTest, RegisterFillsAHiddenPoolUnderAnInactiveParent)
{
    pools->RegisterPool(pedestrian, 3, false);
    ASSERT_TRUE(pools->IsPoolExists("Pedestrian"));
    const auto idle = Idle();
    ASSERT_EQ(idle.size(), 3u);
    engine::Transform* parent = pools->GetOrCreatePoolParent();
    EXPECT_EQ(parent->gameObject()->name(), "Parent Object Pool");
    EXPECT_EQ(parent->parent(), pools->transform());
    EXPECT_FALSE(parent->gameObject()->activeSelf());
    for (engine::GameObject* o : idle) {
        EXPECT_EQ(o->name(), "Pedestrian");
        EXPECT_FALSE(o->activeSelf());
    }

    // The explicit name equals the one the first call took from the template. The larger size and
    // the reuse flag must both be dropped, so the count stays 3 rather than 5 or 8.
    pools->RegisterPool("Pedestrian", pedestrian, 5, true);
    EXPECT_EQ(Idle().size(), 3u) << "a second registration of the name is ignored";
}

TEST_F(ObjectPoolManagerTest, SpawnPlacesTheObjectUnderTheParent)
{
    pools->RegisterPool("Walker", pedestrian, 1, false);
    engine::GameObject* plain = pools->SpawnFromPool("Walker", true, street);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform()->parent(), street);
    EXPECT_TRUE(plain->activeInHierarchy());
    EXPECT_EQ(plain->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(plain->transform()->localScale(), glm::vec3(1.0f));

    // The single pooled object is already out, so this spawn has to create one. It also passes
    // false for activation, and the new object must carry the pool's name, "Walker", not the
    // template's "Pedestrian".
    engine::GameObject* placed = pools->SpawnFromPool("Walker", false, street, glm::vec3(1, 2, 3), glm::vec3(0, 90, 0), glm::vec3(2));
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, plain) << "the emptied pool grows";
    EXPECT_EQ(placed->name(), "Walker");
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_EQ(placed->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(placed->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(placed->transform()->localScale(), glm::vec3(2));

    EXPECT_EQ(pools->SpawnFromPool("Nobody", true, street), nullptr);
}

TEST_F(ObjectPoolManagerTest, ReusingPoolHandsOutItsRingInTurn)
{
    pools->RegisterPool(pedestrian, 3, true);
    // The ring has to be read before anything is spawned, while its objects still sit under the
    // pool parent. The expectations rely on child order being hand-out order.
    const auto ring = Idle();
    const auto spawned = Spawn("Pedestrian", 5);
    // With three objects, spawns four and five wrap round to ring[0] and ring[1]. The next turn
    // therefore belongs to ring[2], then ring[0].
    EXPECT_EQ(spawned, (std::vector<engine::GameObject*>{ring[0], ring[1], ring[2], ring[0], ring[1]}));
    pools->BackToPool(ring[2]);
    EXPECT_EQ(Spawn("Pedestrian", 2), (std::vector<engine::GameObject*>{ring[2], ring[0]}))
        << "a give-back does not queue a ring object a second time";
}

TEST_F(ObjectPoolManagerTest, PlainPoolGrowsAndTakesObjectsBackOnce)
{
    pools->RegisterPool(pedestrian, 2, false);
    const auto first = Spawn("Pedestrian", 3);
    EXPECT_NE(first[2], first[0]);
    EXPECT_NE(first[2], first[1]);
    EXPECT_EQ(first[2]->name(), "Pedestrian");

    // The same object is given back twice. Were it queued twice, both of the next two spawns would
    // return first[0].
    pools->BackToPool(first[0]);
    pools->BackToPool(first[0]);
    EXPECT_FALSE(first[0]->activeSelf());
    EXPECT_EQ(first[0]->transform()->parent(), pools->GetOrCreatePoolParent());
    const auto next = Spawn("Pedestrian", 2);
    EXPECT_EQ(next[0], first[0]);
    EXPECT_NE(next[1], first[0]) << "queued once only";
}

TEST_F(ObjectPoolManagerTest, RenamedObjectIsHiddenButNotQueued)
{
    pools->RegisterPool(pedestrian, 1, false);
    engine::GameObject* taken = pools->SpawnFromPool("Pedestrian", true, street);
    // The rename breaks the tie between object and pool: the give-back still hides it and moves it
    // under the pool parent, but the following spawn must build another object.
    taken->SetName("Guide");
    pools->BackToPool(taken);
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_EQ(taken->transform()->parent(), pools->GetOrCreatePoolParent());
    EXPECT_NE(pools->SpawnFromPool("Pedestrian", true, street), taken);
}

TEST_F(ObjectPoolManagerTest, DestroyedIdleObjectIsSkipped)
{
    pools->RegisterPool(pedestrian, 2, false);
    const auto idle = Idle();
    engine::Object::Destroy(idle[0]);
    // The frame runs before the spawn, so the pool is asked while its first entry is already
    // destroyed. It must pass over that entry to idle[1], then grow once nothing is left.
    Frame();
    EXPECT_EQ(pools->SpawnFromPool("Pedestrian", true, street), idle[1]);
    engine::GameObject* grown = pools->SpawnFromPool("Pedestrian", true, street);
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(grown->destroyed());
}

TEST_F(ObjectPoolManagerTest, DeclaredPoolsFillAtStartExceptEmptyOnes)
{
    // The list must be set before the first frame, which fills the pools. "Ghost" has size 0 and
    // gets no pool, and the first "Car" wins, leaving 2 idle objects rather than 4 or 6.
    pools->_listPrePoolObject = {{"Car", pedestrian, 2, false, {}}, {"Ghost", pedestrian, 0, false, {}}, {"Car", pedestrian, 4, true, {}}};
    LogCapture log;
    Frame();
    EXPECT_TRUE(pools->IsPoolExists("Car"));
    EXPECT_FALSE(pools->IsPoolExists("Ghost"));
    EXPECT_EQ(pools->SpawnFromPool("Ghost", true, street), nullptr);
    EXPECT_EQ(Idle().size(), 2u) << "the second 'Car' is reported and left out";
    EXPECT_TRUE(log.HasError("Car"));
}

} // namespace
