/*
 * Builds small scenes of boxes, balls and meshes and checks what the static Physics queries report
 * about them: rays, sphere and capsule casts, and overlaps. A test places its colliders through
 * the PhysicsTest helpers, runs at least one step, then queries and compares names, distances and
 * normals with values worked out from the geometry. Layer masks and the trigger rule decide which
 * colliders a query may see. The global trigger setting is shared state, so the test that changes
 * it sets it back before going on.
 */
#include "PhysicsTest.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <memory>

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

namespace {

// Overlap results are compared as sorted names, so no test depends on the order in which colliders
// come back. A collider reported twice would show up twice and fail the comparison.
std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders)
{
    std::vector<std::string> names;
    for (auto* c : colliders) names.push_back(c->gameObject()->name());
    std::sort(names.begin(), names.end());
    return names;
}

// Two unit quads side by side on the ground (x from 0 to 2), one per sub-mesh.
std::shared_ptr<engine::Mesh> TwoQuads()
{
    auto mesh = std::make_shared<engine::Mesh>();
    // Vertices 2 and 3 form the shared edge at x = 1, so six vertices serve both quads.
    mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 1}, {2, 0, 0}};
    // Triangles are numbered through both lists: 0 and 1 belong to sub-mesh 0, 2 and 3 to sub-mesh
    // 1.
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}, {3, 2, 4, 3, 4, 5}};
    return mesh;
}

} // namespace

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaycastReportsPointNormalDistanceAndCollider)
{
    engine::BoxCollider* box = Box("Crate", {0, 0, 5}, {2, 2, 2});
    Steps(1);
    RaycastHit hit;
    // The direction has length 2, yet the distance must be 4 world units: the box's front face is
    // at 5 - 1 = 4. This fails if distances are measured in multiples of the direction vector.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider.get(), box);
    EXPECT_EQ(hit.triangleIndex, -1);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // The face at 4 lies just beyond the limit of 3.9. The next call has no direction at all and
    // must report a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(QueryTest, RaycastHonoursTheLayerMaskAndTheTriggerRule)
{
    Box("Near", {0, 0, 2}, {1, 1, 1}, 3);
    engine::BoxCollider* zone = Box("Zone", {0, 0, 4}, {1, 1, 1});
    zone->SetIsTrigger(true);
    Box("Far", {0, 0, 6}, {1, 1, 1});
    Box("Hidden", {0, 0, 1}, {0.5f, 0.5f, 0.5f}, engine::Layers::IgnoreRaycast);
    Steps(1);
    struct Case {
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        bool global;
        std::string expected;
    };
    const std::uint32_t notNear = engine::Layers::kDefaultRaycast & ~engine::Layers::Mask(3);
    // UseGlobal follows the global switch, while Ignore and Collide override it. The last two rows
    // set the switch to the opposite of what the query asks, so obeying the switch by mistake
    // gives the wrong name.
    const Case cases[] = {{engine::Layers::kDefaultRaycast, QueryTriggerInteraction::UseGlobal, true, "Near"},
                          {engine::Layers::kAll, QueryTriggerInteraction::UseGlobal, true, "Hidden"},
                          {notNear, QueryTriggerInteraction::UseGlobal, true, "Zone"},
                          {notNear, QueryTriggerInteraction::UseGlobal, false, "Far"},
                          {notNear, QueryTriggerInteraction::Ignore, true, "Far"},
                          {notNear, QueryTriggerInteraction::Collide, false, "Zone"}};
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.global);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, c.mask, c.triggers));
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    }
    // The last case left the switch off, which would drop Zone from the list of four below.
    Physics::SetQueriesHitTriggers(true);
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10, engine::Layers::kAll);
    ASSERT_EQ(all.size(), 4u);
    // Hits must come nearest first: Hidden, Near, Zone, Far.
    EXPECT_EQ(all[0].collider->gameObject()->name(), "Hidden");
    EXPECT_EQ(all[3].collider->gameObject()->name(), "Far");
    EXPECT_LT(all[1].distance, all[2].distance);
}

TEST_F(QueryTest, RaycastOnAMeshGivesTheTriangleAndItsSubMesh)
{
    auto* collider = Object("Ground", {0, 0, 0})->AddComponent<engine::MeshCollider>();
    collider->SetMesh(TwoQuads());
    Steps(1);
    struct Case {
        glm::vec3 at;
        int triangle;
        int subMesh;
    };
    // The diagonal of each quad splits it by comparing z with the x offset inside the quad. At
    // (1.2, 0.7) the offset is 0.2, less than 0.7, so the ray meets triangle 2; at (1.8, 0.2) it
    // is 0.8, so it meets triangle 3.
    const Case cases[] = {{{0.2f, 1, 0.7f}, 0, 0}, {{0.8f, 1, 0.2f}, 1, 0}, {{1.2f, 1, 0.7f}, 2, 1}, {{1.8f, 1, 0.2f}, 3, 1}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.at, {0, -1, 0}, hit));
        EXPECT_EQ(hit.triangleIndex, c.triangle) << c.at.x << "," << c.at.z;
        EXPECT_EQ(collider->mesh()->SubMeshOfTriangle(hit.triangleIndex), c.subMesh);
        // Either facing of the normal is accepted, so the test does not depend on the winding of
        // the triangles.
        EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-4f);
        EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);
    }
}

TEST_F(QueryTest, SphereCastSkipsWhatItTouchesAtTheStart)
{
    Box("Start", {0, 0, 0}, {2, 2, 2});
    Box("Wall", {0, 0, 5}, {2, 2, 1});
    Steps(1);
    RaycastHit hit;
    // The sphere begins inside Start, which spans -1 to 1, and that box must not be returned as a
    // hit at distance 0.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f); // the sphere's front reaches the wall at z = 4.5
    EXPECT_NEAR(hit.point.z, 4.5f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // With the limit below 4.0 neither box counts: Start is skipped and Wall is out of reach.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3.9f));
}

TEST_F(QueryTest, GroundProbeSphereCastFindsTheFloorBelowABody)
{
    Floor();
    engine::Rigidbody* body = Ball("Player", {0, 0.5f, 0}, engine::Layers::Player);
    Steps(5);
    RaycastHit hit;
    // From 0.2 above the body's bottom, as the controller probes.
    ASSERT_TRUE(Physics::SphereCast({0, 0.7f, 0}, 0.5f, {0, -1, 0}, hit, 0.75f, engine::Layers::Mask(0)));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
    // The sphere's lowest point starts at 0.7 - 0.5 = 0.2 above the ground, which is the whole
    // distance it can travel.
    EXPECT_NEAR(hit.distance, 0.2f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The probe starts overlapping the player's own ball, so even a mask that selects just that
    // layer finds nothing.
    EXPECT_FALSE(Physics::SphereCast({0, 0.7f, 0}, 0.5f, {0, -1, 0}, hit, 0.75f, engine::Layers::Mask(engine::Layers::Player)));
    (void)body;
}

TEST_F(QueryTest, CapsuleCastSweepsTheWholeCapsule)
{
    Box("Shelf", {0, 1.8f, 3}, {2, 0.2f, 0.2f}); // only the capsule's top half passes under it
    Steps(1);
    RaycastHit hit;
    // The capsule covers y from 0 to 2 and the shelf y from 1.7 to 1.9, so the upper end is what
    // hits it.
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Shelf");
    // A sphere at the capsule's lower end reaches up to y = 1.0 and passes under the shelf, which
    // proves that the hit above came from sweeping the full height.
    EXPECT_FALSE(Physics::SphereCast({0, 0.5f, 0}, 0.5f, {0, 0, 1}, hit, 10));
}

TEST_F(QueryTest, OverlapsFindTouchingCollidersOnTheMask)
{
    Box("A", {0, 0, 0}, {1, 1, 1});
    Box("B", {2, 0, 0}, {1, 1, 1});
    Box("C", {0, 0, 3}, {1, 1, 1}, 5);
    engine::BoxCollider* zone = Box("Zone", {0, 3, 0}, {1, 1, 1});
    zone->SetIsTrigger(true);
    Steps(1);
    // A ends at x = 0.5 and B begins at 1.5. A radius of 0.6 around x = 1 reaches from 0.4 to 1.6
    // and touches both, while 0.4 stops short of both.
    EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 0.6f)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 0.4f)), (std::vector<std::string>{}));
    // The second argument holds half extents: the box covers z from 0 to 3 and meets A and C. Read
    // as a full size it would span 0.75 to 2.25 and find neither.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 1.5f}, {0.2f, 0.2f, 1.5f})), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 1.5f}, {0.2f, 0.2f, 1.5f}, glm::identity<glm::quat>(), ~engine::Layers::Mask(5))),
              (std::vector<std::string>{"A"}));
    // Triggers are included by default here, as the global switch is on; passing Ignore leaves
    // just the solid box.
    EXPECT_EQ(Names(Physics::OverlapCapsule({0, 0, 0}, {0, 3, 0}, 0.2f)), (std::vector<std::string>{"A", "Zone"}));
    EXPECT_EQ(Names(Physics::OverlapCapsule({0, 0, 0}, {0, 3, 0}, 0.2f, engine::Layers::kAll, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"A"}));
}

TEST_F(QueryTest, QueriesSeeCollidersOfBodies)
{
    engine::Rigidbody* ball = Ball("Ball", {0, 0, 3});
    // Without gravity the ball stays on the ray during the step, so its near side remains at 3 -
    // 0.5 = 2.5.
    ball->SetUseGravity(false);
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody(), ball);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 2.4f}, 0.2f)), (std::vector<std::string>{"Ball"}));
}
