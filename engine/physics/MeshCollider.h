#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/Mesh.h"

namespace engine {

// A collider made of a mesh's triangles. Raycasts against it report the triangle index.
// A convex mesh collider uses the hull of the vertices instead (and can move with a dynamic body).
class MeshCollider final : public Collider {
public:
    // Adds the type to the content registry.
    static void Register();
    // The mesh (null: no shape).
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    // Sets the mesh; assign again after changing the mesh's data.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    // True when the collider uses the convex hull of the vertices.
    bool convex() const { return convex_; }
    // Switches between the triangles and their convex hull.
    void SetConvex(bool convex);

private:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const override;
    glm::vec3 ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const override;
    glm::vec3 shapeCenter() const override { return glm::vec3(0.0f); }

    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

} // namespace engine
