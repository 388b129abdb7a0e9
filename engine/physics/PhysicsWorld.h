#pragma once
// Engine-internal: the Bullet world behind Collider, Rigidbody and Physics.
#include "engine/core/Connection.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Component;
class PhysicsListener;
class Rigidbody;
class Transform;

// Owns the simulation: one Bullet object per static or trigger collider, one Bullet body per
// Rigidbody (its solid colliders form a compound shape), the layer matrix, and the trigger and
// contact pairs of the last step.
class PhysicsWorld {
public:
    struct Body;
    // A registered collider.
    struct Entry {
        Collider* collider = nullptr;
        Body* body = nullptr; // attached body, null when static
        std::unique_ptr<btCollisionShape> shape; // null for an empty mesh
        std::unique_ptr<btCompoundShape> compound; // own object's shape (static or trigger)
        std::unique_ptr<btCollisionObject> object; // own object; null for a solid child of a body
        glm::vec3 scale{1.0f};
        Transform* parent = nullptr;
        int layer = 0;
        int slot = -1;
        glm::vec3 position{0.0f}; // own object: last pushed world pose;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // body child: last pose relative to the body
        // Listeners on the collider's and the body's objects, as of listenerGeneration.
        std::vector<std::pair<Component*, PhysicsListener*>> listeners;
        std::uint64_t listenerGeneration = 0;
    };
    // A registered rigidbody.
    struct Body {
        Rigidbody* rigidbody = nullptr;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<Entry*> solids; // compound children in order
        int layer = 0;
        glm::vec3 position{0.0f}; // last world pose pushed or written back
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // The one world, made on first use.
    static PhysicsWorld& Get();

    // Puts a collider into the world (no-op when it is there).
    void AddCollider(Collider* collider);
    // Takes a collider out; the other sides of its pairs get their exit reports at once.
    void RemoveCollider(Collider* collider);
    // Rebuilds a collider's shape after a size change.
    void ShapeChanged(Collider* collider);
    // Re-adds a collider after a change of its trigger flag.
    void Readd(Collider* collider);
    // The registered entry of a collider, or null.
    Entry* Find(const Collider* collider) const;

    // Puts a rigidbody into the world and moves the colliders below it onto it.
    void AddBody(Rigidbody* rigidbody);
    // Takes a rigidbody out; its colliders become static or move to another body.
    void RemoveBody(Rigidbody* rigidbody);
    // Applies a rigidbody's settings after a change.
    void BodyChanged(Rigidbody* rigidbody);
    // The Bullet body of a rigidbody, or null when it is not in the world.
    btRigidBody* BulletBody(const Rigidbody* rigidbody) const;

    // Pushes moved transforms to the Bullet objects.
    void SyncTransforms();
    // One simulation step of dt seconds with the reports that follow it.
    void Step(float dt);

    // The Bullet world (for queries).
    btDiscreteDynamicsWorld& world() { return *world_; }
    // The collider a query result names: the object, Bullet's shape info and the world hit point.
    Entry* ResolveHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info, const btVector3& point) const;
    // The collider a query's collision wrapper names.
    static Entry* ResolveWrapper(const btCollisionObjectWrapper* wrapper);
    // The body a Bullet object belongs to, or null for a static object.
    static Body* BodyOf(const btCollisionObject* object);

    // Gravity of every body that uses gravity.
    glm::vec3 gravity() const { return gravity_; }
    // Sets gravity.
    void SetGravity(glm::vec3 gravity);
    // True when the two layers pass through each other.
    bool IgnoresLayers(int a, int b) const { return (ignore_[a & 31] >> (b & 31)) & 1u; }
    // Sets whether two layers pass through each other.
    void SetIgnoreLayers(int a, int b, bool ignore);
    // Default trigger rule of queries.
    bool queriesHitTriggers = true;
    // Seconds spent in Bullet's stepping since the run began.
    double simulationSeconds() const { return simulationSeconds_; }

private:
    PhysicsWorld();
    using PairKey = std::pair<std::int64_t, std::int64_t>;
    // Two registered colliders (a has the lower instance id); pairs are dropped when either leaves.
    struct Pair {
        PairKey key;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint> contacts; // seen from a; gathered only when someone listens
    };
    struct Report {
        enum Kind { Enter, Stay, Exit } kind;
        Pair pair;
    };

    void Hook();
    // Runs at every shutdown: the layer matrix, the gravity and the simulated time return to their defaults.
    void ResetSettings();
    Body* FindBodyFor(const Collider* collider) const;
    void AttachOwnObject(Entry& entry);
    void DetachOwnObject(Entry& entry);
    void RebuildCompound(Body& body);
    void ApplyBodySettings(Body& body);
    void AddBullet(Body& body);
    void Rehome(const std::vector<Collider*>& colliders);
    void ReaddBullet(Entry& entry);
    void PlaceOwnObject(Entry& entry);
    void ReaddBullet(Body& body);
    void WriteBack();
    std::vector<Pair> CurrentPairs();
    void ReportPairs();
    void DropPairsOf(const Collider* collider, std::vector<Report>& reports);
    // The listeners that hear about a collider, refreshed when listeners were made or freed.
    const std::vector<std::pair<Component*, PhysicsListener*>>& ListenersOf(Entry& entry);
    // Sends a report to both sides, except to `skip` (a collider that is leaving).
    void Deliver(const Report& report, const Collider* skip = nullptr);
    static bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                             int);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unordered_map<const Collider*, std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Rigidbody*, std::unique_ptr<Body>> bodies_;
    std::vector<Entry*> slots_;
    std::vector<int> freeSlots_;
    std::vector<Pair> pairs_; // sorted by key
    std::uint32_t ignore_[32] = {};
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    glm::vec3 gravity_ = kDefaultGravity;
    double simulationSeconds_ = 0.0;
    Connection hook_;
};

} // namespace engine
