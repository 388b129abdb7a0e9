/*
 * Decides in the broadphase which pairs go on to contact testing, by reducing each proxy to its
 * body, layer and trigger flag and comparing the two.
 */
#include "engine/physics/PairFilter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

struct Side {
    PhysicsWorld::Body* body;
    int layer;
    bool trigger;
};

Side SideOf(const btBroadphaseProxy* proxy)
{
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    PhysicsWorld::Body* body = PhysicsWorld::BodyOf(object);
    // An object with user index 1 is described by its body alone; for others the user pointer is
    // read as an Entry.
    if (object->getUserIndex() == 1) return {body, body->layer, false};
    const auto* entry = static_cast<const PhysicsWorld::Entry*>(object->getUserPointer());
    return {body, entry->layer, entry->collider->isTrigger()};
}

} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    const Side a = SideOf(proxy0), b = SideOf(proxy1);
    if (a.body && a.body == b.body) return false;
    if (world_.IgnoresLayers(a.layer, b.layer)) return false;
    // Trigger pairs are settled here, so a kinematic body is enough for a trigger, while two
    // kinematic solids are rejected below.
    if (a.trigger || b.trigger) return a.body || b.body;
    auto dynamic = [](const PhysicsWorld::Body* body) { return body && !body->rigidbody->isKinematic(); };
    return dynamic(a.body) || dynamic(b.body);
}

} // namespace engine
