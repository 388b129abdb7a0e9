/*
 * Loads a scene from the test's content folder, checks that bodies, colliders and materials carry
 * the values expected from its files, then runs physics on it. The fixture sets the content root
 * and installs the scene files first, since LoadScene finds the scene through them.
 */
#include "PhysicsTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

class PhysicsContentTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/physics/content");
        engine::SceneFiles::Install();
    }
};

TEST_F(PhysicsContentTest, SceneFilesPlaceBodiesAndColliders)
{
    // ASSERT ends the test here on failure, because the lines below use the found objects without
    // a null check.
    ASSERT_NE(engine::SceneManager::LoadScene("Drop"), nullptr);
    auto* crate = engine::GameObject::Find("Crate");
    auto* body = crate->GetComponent<engine::Rigidbody>();
    auto* box = crate->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(box->center(), glm::vec3(0, 0.25f, 0));
    ASSERT_NE(box->material(), nullptr);
    EXPECT_EQ(box->material()->bounceCombine, engine::PhysicsMaterialCombine::Maximum);

    auto* pill = engine::GameObject::Find("Pill");
    auto* capsule = pill->GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_TRUE(pill->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(pill->GetComponent<engine::SphereCollider>()->isTrigger());
    // Direction 2 lays the capsule along z, so half its length is looked for in extents.z.
    EXPECT_NEAR(capsule->bounds().extents.z, 0.75f, 1e-3f);

    // The crate falls through the water trigger onto the mesh ground.
    auto* zone = engine::GameObject::Find("Zone")->AddComponent<ReportLog>();
    // The log is added before the first step, so the crate's entry into the zone can't be missed.
    Steps(100);
    EXPECT_NEAR(body->position().y, 0.0f, 0.05f);
    EXPECT_EQ(zone->Take(), (std::vector<std::string>{"TriggerEnter Crate", "TriggerStay Crate", "TriggerExit Crate"}));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({1.5f, 1, -1.5f}, {0, -1, 0}, hit));
    // Triangles count from 0, so this is the second one of the mesh ground.
    EXPECT_EQ(hit.triangleIndex, 1);
}
