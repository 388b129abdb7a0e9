#pragma once
// Engine-internal: which Bullet objects may touch.
#include <btBulletDynamicsCommon.h>

namespace engine {

class PhysicsWorld;

// Lets two objects touch unless their layers ignore each other, they belong to the same body,
// or neither can report: a solid pair needs a dynamic body, a trigger pair any body.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const PhysicsWorld& world_;
};

} // namespace engine
