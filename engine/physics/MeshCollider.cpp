/*
 * Turns a mesh into a Bullet shape, either a convex hull of its vertices or a triangle shape, and
 * finds nearest points by scanning the triangles. Both setters go through Reshape, so a change of
 * mesh or mode reaches the physics world immediately. Vertices are multiplied by the world scale
 * as they are read, which leaves the mesh itself unchanged.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/TriangleMeshShape.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// The point of triangle abc nearest to p.
glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    // Tests corner a, corner b, edge ab, corner c, edge ac and edge bc in turn, returning from the
    // first region that holds p. What remains projects inside the face.
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, so the quotient is the fraction along the edge: d1
    // = 1 and d3 = -3 give a quarter of the way to b.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1.0f / (va + vb + vc);
    // Dividing by the sum turns the three values into weights that add up to 1; a's weight is
    // implied.
    return a + ab * (vb * denom) + ac * (vc * denom);
}

} // namespace

void MeshCollider::Register()
{
    auto type = TypeRegistry::Component<MeshCollider>("MeshCollider");
    Collider::Describe(type);
    type.Field("mesh", &MeshCollider::mesh_).Field("convex", &MeshCollider::convex_);
}

// There is no check for an equal mesh, so assigning the same one again rebuilds the shape from its
// edited data.
void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) { Reshape(mesh_, mesh); }

void MeshCollider::SetConvex(bool convex) { Reshape(convex_, convex); }

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(glm::vec3 scale) const
{
    if (!mesh_ || mesh_->triangleCount() == 0) {
        Log::Warning("mesh collider on '{}' has no triangles", name());
        return nullptr;
    }
    // Must pass before the triangle loop below, which indexes the vertices without bounds checks.
    if (!mesh_->Validate()) return nullptr;
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update for each point; the single recalculation
        // after the loop is therefore required.
        for (glm::vec3 v : mesh_->vertices) hull->addPoint(BulletConvert::ToBt(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const std::vector<int> indices = mesh_->triangles();
    const auto& v = mesh_->vertices;
    // Triangles are added in whole-list order, so triangle n of the shape is triangle n of the
    // mesh, the numbering SubMeshOfTriangle takes.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles->addTriangle(BulletConvert::ToBt(v[indices[i]] * scale), BulletConvert::ToBt(v[indices[i + 1]] * scale),
                               BulletConvert::ToBt(v[indices[i + 2]] * scale));
    return std::make_unique<TriangleMeshShape>(std::move(triangles));
}

glm::vec3 MeshCollider::ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const
{
    if (!mesh_ || !mesh_->Validate()) return p;
    const std::vector<int> indices = mesh_->triangles();
    const auto& v = mesh_->vertices;
    glm::vec3 best = p;
    // Negative means no triangle has been measured yet, so the first one is accepted at any
    // distance. Distances are compared squared, which gives the same order without a root.
    float bestDistance = -1.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 q = ClosestOnTriangle(p, v[indices[i]] * scale, v[indices[i + 1]] * scale, v[indices[i + 2]] * scale);
        const float d = glm::dot(q - p, q - p);
        if (bestDistance < 0 || d < bestDistance) best = q, bestDistance = d;
    }
    return best;
}

} // namespace engine
