/*
 * Checks collider shapes: closest points, bounds, changes made while the game runs, a broken mesh
 * and a collider that belongs to a parent's body. Tests build objects with the PhysicsTest
 * helpers, run fixed steps where movement matters, then read positions, bounds and physics
 * queries. Most numbers are compared with a tolerance, because a simulated body settles close to
 * its resting height and not exactly on it.
 */
#include "PhysicsTest.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using ColliderTest = PhysicsTest;

TEST_F(ColliderTest, ClosestPointLiesOnTheSurfaceOrIsThePointInside)
{
    engine::BoxCollider* box = Box("Box", {0, 0, 0}, {2, 2, 2});
    box->transform()->SetEulerAngles({0, 45, 0});
    auto* sphere = Object("Sphere", {5, 0, 0})->AddComponent<engine::SphereCollider>();
    auto* capsule = Object("Capsule", {0, 0, 5})->AddComponent<engine::CapsuleCollider>();
    struct Case {
        engine::Collider* collider;
        glm::vec3 point, expected;
    };
    const float d = std::sqrt(2.0f); // the rotated box's corner lies on the x axis
    // Outside points land on the surface, inside points come back unchanged. The sphere's radius
    // is 0.5, so (5, 3, 0) gives (5, 0.5, 0). The capsule is 2 high with radius 0.5, so its top is
    // at y = 1 and its side at x = 0.5.
    const Case cases[] = {{box, {3, 0, 0}, {d, 0, 0}},       {box, {0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}},
                          {sphere, {5, 3, 0}, {5, 0.5f, 0}}, {sphere, {5.1f, 0, 0}, {5.1f, 0, 0}},
                          {capsule, {0, 4, 5}, {0, 1, 5}},   {capsule, {2, 0.2f, 5}, {0.5f, 0.2f, 5}}};
    for (const Case& c : cases) {
        // No step has run yet, so the query must already see the positions and the rotation set
        // above.
        const glm::vec3 p = engine::Physics::ClosestPoint(c.point, c.collider);
        EXPECT_NEAR(glm::length(p - c.expected), 0.0f, 1e-4f) << c.collider->name() << " " << c.point.x << "," << c.point.y;
    }
}

TEST_F(ColliderTest, BoundsFollowSizeCentreAndScale)
{
    engine::BoxCollider* box = Box("Box", {1, 0, 0}, {2, 2, 2});
    box->SetCenter({0, 1, 0});
    box->transform()->SetLocalScale({2, 1, 1});
    Steps(1);
    const engine::Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-3f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-3f);
    // Extents are half sizes: 2 / 2 times the scale of 2 gives 2 along x, while y stays at 1.
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-3f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-3f);
    box->SetEnabled(false);
    // A disabled collider reports empty bounds, not its last ones.
    EXPECT_EQ(box->bounds().extents, glm::vec3(0));
}

TEST_F(ColliderTest, CapsuleHeightChangesAtRunTime)
{
    Floor();
    engine::GameObject* player = Object("Player", {0, 1, 0});
    auto* capsule = player->AddComponent<engine::CapsuleCollider>();
    auto* body = player->AddComponent<engine::Rigidbody>();
    // Keeps the capsule upright. If it tipped over, the heights below would measure a lying
    // capsule.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    Steps(30);
    EXPECT_NEAR(body->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(capsule->bounds().max().y, 2.0f, 0.03f);

    capsule->SetHeight(1.25f); // crouch: the body drops until the shorter capsule rests on the floor
    // The new shape counts at once, without a step: half of 1.25 is 0.625.
    EXPECT_NEAR(capsule->bounds().extents.y, 0.625f, 0.01f);
    // The probe spans y = 1.5 to 2.2. The body is still centred near 1, so the capsule's top at
    // about 1.625 touches it. After the drop the top is near 1.25 and the probe finds nothing.
    EXPECT_TRUE(engine::Physics::OverlapCapsule({0, 1.8f, 0}, {0, 1.9f, 0}, 0.3f).size() == 1);
    Steps(30);
    EXPECT_NEAR(body->position().y, 0.625f, 0.02f);
    EXPECT_TRUE(engine::Physics::OverlapCapsule({0, 1.8f, 0}, {0, 1.9f, 0}, 0.3f).empty());

    capsule->SetCenter({0, 0.5f, 0});
    EXPECT_NEAR(capsule->bounds().center.y, body->position().y + 0.5f, 0.01f);
}

TEST_F(ColliderTest, TriggerFlagChangesAtRunTime)
{
    Floor();
    engine::Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
    auto* sphere = ball->GetComponent<engine::SphereCollider>();
    Steps(10);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
    // The ball already rests on the floor, so the change has to end a contact that exists, not
    // just prevent new ones.
    sphere->SetIsTrigger(true);
    Steps(20);
    EXPECT_LT(ball->position().y, 0.0f);
}

TEST_F(ColliderTest, BrokenMeshIsReportedAndLeavesNoShape)
{
    LogCapture log;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 2 needs a third vertex and the mesh has two, so the collider must refuse it.
    mesh->subMeshes = {{0, 1, 2}};
    auto* collider = Object("Broken", {0, 0, 0})->AddComponent<engine::MeshCollider>();
    collider->SetMesh(mesh);
    Steps(1);
    EXPECT_TRUE(log.HasError("sub-mesh 0 uses vertex 2 of 2"));
    EXPECT_FALSE(engine::Physics::Raycast({0.2f, 1, 0.1f}, {0, -1, 0}));
    // With no shape to measure against, the point asked about comes back unchanged.
    EXPECT_EQ(collider->ClosestPoint({3, 0, 0}), glm::vec3(3, 0, 0));
}

TEST_F(ColliderTest, ColliderBelowABodyMovesWithIt)
{
    engine::Rigidbody* ball = Ball("Ball", {0, 0, 0});
    ball->SetUseGravity(false);
    engine::GameObject* arm = Object("Arm", {2, 0, 0});
    arm->transform()->SetParent(ball->transform());
    auto* armBox = arm->AddComponent<engine::BoxCollider>();
    // The arm has no body of its own, so its box belongs to the nearest one above it, the ball.
    EXPECT_EQ(armBox->attachedRigidbody(), ball);
    ball->SetVelocity({0, 0, 1});
    Steps(50);
    engine::RaycastHit hit;
    // The ball moves along z, so a ray at z = 1 meets the box only if the box has travelled along.
    ASSERT_TRUE(engine::Physics::Raycast({2, 5, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), armBox);
    EXPECT_EQ(hit.rigidbody(), ball);
}
