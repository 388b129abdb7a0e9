#pragma once
#include <cstdint>

namespace engine {

class Collider;
class Collision;

// Implemented by components that want trigger and contact reports. Reports go, once per physics
// step, to every listener component on the collider's object and on its rigidbody's object
// (enabled or not, as long as the component is live).
class PhysicsListener {
public:
    PhysicsListener() { ++generation_; }
    PhysicsListener(const PhysicsListener&) { ++generation_; }
    PhysicsListener& operator=(const PhysicsListener&) = default;
    virtual ~PhysicsListener() { ++generation_; }
    // Another collider began to overlap a trigger of this object (or this trigger collider).
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    // Another collider still overlaps; sent every physics step after the enter step.
    virtual void OnTriggerStay(Collider* /*other*/) {}
    // Another collider stopped overlapping (also when either collider is switched off or destroyed).
    virtual void OnTriggerExit(Collider* /*other*/) {}
    // A solid contact began.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // A solid contact lasts; sent every physics step after the enter step.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    // A solid contact ended (no contact points).
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Changes whenever a listener is made or freed, so that cached listener lists know to refresh.
    static std::uint64_t generation() { return generation_; }

private:
    inline static std::uint64_t generation_ = 1;
};

} // namespace engine
