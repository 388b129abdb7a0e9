#pragma once
// Engine-internal: a Bullet triangle mesh shape that owns its triangles.
#include <memory>

#include <btBulletCollisionCommon.h>

namespace engine {

// A triangle mesh shape that keeps its triangle data alive as long as itself.
class TriangleMeshShape final : public btBvhTriangleMeshShape {
public:
    // Takes the triangles and builds the search tree over them.
    explicit TriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles_(std::move(triangles))
    {
    }

private:
    std::unique_ptr<btTriangleMesh> triangles_;
};

} // namespace engine
