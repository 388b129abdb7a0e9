/*
 * Builds vertex and index data for the primitive shapes and for triangle meshes, and checks their
 * size, normals, winding and submesh ranges. Build takes a type, a size and a centre; FromMesh
 * takes a mesh with index lists. Both return MeshData, whose one index list is divided among the
 * submeshes. Input that makes no valid shape comes back with no indices.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/physics/Mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using engine::MeshData;
using engine::PrimitiveType;

// Front faces wind clockwise seen from outside: the face normal cross(b - a, c - a) agrees with the vertex normals.
void ExpectOutwardFaces(const MeshData& m, const char* what)
{
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product's length is twice the triangle's area; near zero it has no dependable
        // direction to compare.
        if (glm::length(face) < 1e-6f) continue; // the poles' slivers
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << what << " triangle " << i / 3;
    }
}

TEST(PrimitiveMeshesTest, EveryShapeSpansItsSizeAroundItsCentreWithOutwardFaces)
{
    struct Case {
        PrimitiveType type;
        glm::vec3 size, low, high;
        const char* name;
    };
    const glm::vec3 centre{1, 2, 3};
    // low and high are offsets from the centre, which lies off the origin so that a builder
    // ignoring it fails. The capsule's height of 3 includes its round ends, hence 1.5 up and down.
    const Case cases[] = {
        {PrimitiveType::Box, {2, 4, 6}, {-1, -2, -3}, {1, 2, 3}, "box"},
        {PrimitiveType::Sphere, {2, 2, 2}, {-1, -1, -1}, {1, 1, 1}, "sphere"},
        {PrimitiveType::Capsule, {1, 3, 1}, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}, "capsule"},
        {PrimitiveType::Cylinder, {2, 1, 2}, {-1, -0.5f, -1}, {1, 0.5f, 1}, "cylinder"},
        {PrimitiveType::Plane, {4, 0, 2}, {-2, 0, -1}, {2, 0, 1}, "plane"},
    };
    for (const Case& c : cases) {
        const MeshData m = engine::PrimitiveMeshes::Build(c.type, c.size, centre);
        ASSERT_FALSE(m.indices.empty()) << c.name;
        ASSERT_EQ(m.subMeshes.size(), 1u);
        // Starts inside out, so the first vertex replaces both corners.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const auto& v : m.vertices) {
            low = glm::min(low, v.position), high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], centre[axis] + c.low[axis], 1e-3f) << c.name << " axis " << axis;
            EXPECT_NEAR(high[axis], centre[axis] + c.high[axis], 1e-3f) << c.name << " axis " << axis;
        }
        ExpectOutwardFaces(m, c.name);
    }
    EXPECT_TRUE(engine::PrimitiveMeshes::Build(PrimitiveType::None, {1, 1, 1}).indices.empty());
}

TEST(PrimitiveMeshesTest, TriangleMeshesKeepTheirSubMeshesAndRefuseBadIndices)
{
    engine::Mesh floor;
    floor.vertices = {{-3, 0, -5}, {3, 0, -5}, {3, 0, 0}, {-3, 0, 0}};
    // Two triangles of one rectangle, both wound to face up: for 0, 2, 1 the cross product of (6,
    // 0, 5) and (6, 0, 0) is (0, 30, 0).
    floor.subMeshes = {{0, 2, 1}, {0, 3, 2}};
    const MeshData m = engine::PrimitiveMeshes::FromMesh(floor);
    ASSERT_EQ(m.subMeshes.size(), 2u);
    // first counts indices, not triangles: the second submesh starts after the three indices of
    // the first.
    EXPECT_EQ(m.subMeshes[1].first, 3u);
    EXPECT_EQ(m.subMeshes[1].count, 3u);
    for (const auto& v : m.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));

    // Index 9 is past the four vertices, -1 is negative, and two indices are no whole triangle. In
    // each case the whole mesh is refused, not just the bad part.
    for (const auto& bad : {std::vector<int>{0, 2, 9}, std::vector<int>{0, 2, -1}, std::vector<int>{0, 2}}) {
        engine::Mesh broken = floor;
        broken.subMeshes = {bad};
        EXPECT_TRUE(engine::PrimitiveMeshes::FromMesh(broken).indices.empty());
    }
}

} // namespace
