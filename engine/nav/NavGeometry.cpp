/*
 * Turns colliders into one flat list of world-space triangles and digests it together with the
 * build settings. Collect filters the colliders and hands each shape to AddBox or AddTriangles,
 * the only places that append. Hash then lets a caller tell whether baked data still matches the
 * scene.
 */
#include "engine/nav/NavGeometry.h"

#include "engine/core/Transform.h"
#include "engine/nav/Fnv1a.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

NavGeometry NavGeometry::Collect(const NavMeshBuildSettings& settings)
{
    NavGeometry g;
    for (Collider* c : Object::FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
        if (!Layers::Contains(static_cast<std::uint32_t>(settings.layerMask), c->gameObject()->layer())) continue;
        // Bodies that are not kinematic can be moved by physics, so they are left out of the mesh;
        // kinematic ones count as static.
        if (const Rigidbody* rb = c->attachedRigidbody(); rb && !rb->isKinematic()) continue;
        const glm::mat4 toWorld = c->transform()->localToWorldMatrix();
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            g.AddBox(toWorld, box->center(), box->size() * 0.5f);
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            // Spheres and capsules are approximated by their bounding boxes, which take up
            // somewhat more room than the shape.
            g.AddBox(toWorld, sphere->center(), glm::vec3(sphere->radius()));
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
            glm::vec3 half(capsule->radius());
            // A capsule is never shorter than its sphere: radius 0.5 and height 0.6 still give a
            // half extent of 0.5 along its axis.
            half[capsule->direction()] = std::max(capsule->height() * 0.5f, capsule->radius());
            g.AddBox(toWorld, capsule->center(), half);
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(c); mesh && mesh->mesh() && mesh->mesh()->Validate()) {
            g.AddTriangles(toWorld, mesh->mesh()->vertices, mesh->mesh()->triangles());
        }
    }
    return g;
}

std::uint64_t NavGeometry::Hash(const NavMeshBuildSettings& settings) const
{
    Fnv1a hash;
    hash.Add(settings.layerMask);
    for (float v :
         {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentMaxSlope, settings.cellSize, settings.cellHeight})
        hash.Add(v);
    // Rounding to whole millimetres absorbs float noise: 1.2496 and 1.2504 both become 1250.
    // Vertices and indices are hashed in stored order.
    for (float v : vertices_) hash.Add(static_cast<std::int64_t>(std::llround(v * 1000.0f)));
    for (int i : triangles_) hash.Add(i);
    return hash.value();
}

void NavGeometry::AddBox(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 half)
{
    std::vector<glm::vec3> corners;
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z, so corner 5 is (+, -, +). The
    // face table relies on this numbering.
    for (int i = 0; i < 8; ++i) corners.push_back(center + half * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    // Two triangles per face; walkability does not depend on the winding.
    static const std::vector<int> faces = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                                           1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    AddTriangles(toWorld, corners, faces);
}

void NavGeometry::AddTriangles(const glm::mat4& toWorld, const std::vector<glm::vec3>& vertices, const std::vector<int>& indices)
{
    // Taken before appending, so the shape's own indices shift past the vertices already stored;
    // after one box, the next starts at 8.
    const int base = static_cast<int>(vertices_.size() / 3);
    for (glm::vec3 v : vertices) {
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(v, 1.0f));
        vertices_.insert(vertices_.end(), {w.x, w.y, w.z});
    }
    for (int i : indices) triangles_.push_back(base + i);
}

} // namespace engine
