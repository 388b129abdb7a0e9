/*
 * Keeps a Bullet world in line with the engine's transforms and turns its contacts into enter,
 * stay and exit reports. Solid colliders below a registered rigidbody become children of that
 * body's compound shape, while static colliders and triggers get a Bullet object of their own. A
 * step pushes changed transforms in, simulates, writes poses back, refreshes the bounding boxes
 * and then compares the touching pairs with those of the step before. ContactAdded stamps collider
 * slots into the contact points during the simulation, and CurrentPairs reads them afterwards to
 * find the colliders inside a compound.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Bullet user index of a rigidbody's object; own collider objects keep 0.
constexpr int kBodyObject = 1;
// Solids closer than this count as touching.
constexpr float kContactOffset = 0.01f;

using BC = BulletConvert;

float Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

PhysicsWorld& PhysicsWorld::Get()
{
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())), broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()), filter_(std::make_unique<PairFilter>(*this)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get()))
{
    world_->setGravity(BC::ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bullet holds this callback in one global and calls it only when one of the two objects
    // carries CF_CUSTOM_MATERIAL_CALLBACK, so own objects and bodies both set that flag.
    gContactAddedCallback = &PhysicsWorld::ContactAdded;
    Loop::AtShutdown([this] { ResetSettings(); });
}

void PhysicsWorld::ResetSettings()
{
    std::fill(std::begin(ignore_), std::end(ignore_), 0u);
    // Goes through SetGravity rather than the field, so that Bullet and the bodies still
    // registered get the default too.
    SetGravity(kDefaultGravity);
    simulationSeconds_ = 0.0;
}

void PhysicsWorld::Hook()
{
    // Runs on every add, but connects only once; a second connection would step the world twice
    // per physics step.
    if (!hook_.connected()) hook_ = Loop::physicsStepped().Connect([this](float dt) { Step(dt); });
}

PhysicsWorld::Entry* PhysicsWorld::Find(const Collider* collider) const
{
    auto it = entries_.find(collider);
    return it == entries_.end() ? nullptr : it->second.get();
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody* rigidbody) const
{
    auto it = bodies_.find(rigidbody);
    return it == bodies_.end() ? nullptr : it->second->body.get();
}

PhysicsWorld::Body* PhysicsWorld::BodyOf(const btCollisionObject* object)
{
    // The user index tells which type the user pointer has: a Body for a rigidbody's object, an
    // Entry for a collider's own object.
    if (object->getUserIndex() == kBodyObject) return static_cast<Body*>(object->getUserPointer());
    return static_cast<const Entry*>(object->getUserPointer())->body;
}

PhysicsWorld::Body* PhysicsWorld::FindBodyFor(const Collider* collider) const
{
    // The search starts at the collider's own object, so the nearest rigidbody wins. One that is
    // not registered is passed over and the walk goes on upwards.
    for (const Transform* t = collider->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>())
            if (auto it = bodies_.find(rb); it != bodies_.end()) return it->second.get();
    return nullptr;
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider* collider)
{
    if (entries_.contains(collider)) return;
    Hook();
    auto owned = std::make_unique<Entry>();
    Entry& e = *owned;
    e.collider = collider;
    e.body = FindBodyFor(collider);
    e.scale = collider->transform()->lossyScale();
    e.parent = collider->transform()->parent();
    e.layer = collider->gameObject()->layer();
    e.shape = collider->BuildShape(e.scale);
    // ResolveWrapper finds its way from a Bullet shape back to the entry through this pointer.
    if (e.shape) e.shape->setUserPointer(&e);
    // Freed slots are used again, so slots_ grows no larger than the highest number of colliders
    // registered at one time.
    if (freeSlots_.empty()) {
        e.slot = static_cast<int>(slots_.size());
        slots_.push_back(&e);
    } else {
        e.slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[e.slot] = &e;
    }
    entries_.emplace(collider, std::move(owned));
    // An entry without a shape stays registered but has no Bullet object, so that ShapeChanged can
    // bring it in once there is something to build.
    if (!e.shape) return;
    if (e.body && !collider->isTrigger()) {
        e.body->solids.push_back(&e);
        RebuildCompound(*e.body);
    } else {
        AttachOwnObject(e);
    }
}

void PhysicsWorld::AttachOwnObject(Entry& e)
{
    // Even a single shape is wrapped in a compound: ShapeChanged can then swap the child and keep
    // the Bullet object.
    e.compound = std::make_unique<btCompoundShape>(false, 1);
    e.compound->addChildShape(btTransform::getIdentity(), e.shape.get());
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.compound.get());
    e.object->setUserPointer(&e);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (e.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger below a rigidbody moves with it, so it is kinematic and never falls asleep;
    // anything else here stands still until its transform is changed.
    if (e.body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        e.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    e.object->setCollisionFlags(flags);
    e.position = e.collider->transform()->position();
    e.rotation = e.collider->transform()->rotation();
    e.object->setWorldTransform(BC::ToBt(e.collider->ShapeOrigin(e.scale), e.collider->transform()->rotation()));
    world_->addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::DetachOwnObject(Entry& e)
{
    // The object leaves the world before it is freed, and the compound goes last because the
    // object points to it.
    if (!e.object) return;
    world_->removeCollisionObject(e.object.get());
    e.object.reset();
    e.compound.reset();
}

void PhysicsWorld::RemoveCollider(Collider* collider)
{
    auto it = entries_.find(collider);
    if (it == entries_.end()) return;
    // The entry leaves the map first, so Find no longer knows the collider, but it stays alive to
    // the end of the method because the compound still refers to its shape until the rebuild.
    std::unique_ptr<Entry> owned = std::move(it->second);
    entries_.erase(it);
    Entry& e = *owned;
    if (e.object) {
        DetachOwnObject(e);
    } else if (e.body) {
        std::erase(e.body->solids, &e);
        RebuildCompound(*e.body);
    }
    // Contact points may still hold this slot number; the null makes CurrentPairs ignore it until
    // the slot is taken again.
    slots_[e.slot] = nullptr;
    freeSlots_.push_back(e.slot);
    // The pairs are taken out before anyone is told, so listeners that change the world meet a
    // finished list.
    std::vector<Report> reports;
    DropPairsOf(collider, reports);
    for (const Report& r : reports) Deliver(r, collider);
}

void PhysicsWorld::Readd(Collider* collider)
{
    if (!entries_.contains(collider)) return;
    // Removal sends the other sides an exit at once, so a pair that still touches in the next step
    // is reported as a new enter.
    RemoveCollider(collider);
    AddCollider(collider);
}

void PhysicsWorld::ShapeChanged(Collider* collider)
{
    Entry* e = Find(collider);
    if (!e) return;
    std::unique_ptr<btCollisionShape> shape = e->shape ? collider->BuildShape(e->scale) : nullptr;
    if (!shape) {
        // Gaining or losing the shape changes the Bullet objects: start afresh.
        Readd(collider);
        return;
    }
    shape->setUserPointer(e);
    if (e->compound) {
        // The child is taken out before the assignment below frees the old shape, which the
        // compound would otherwise still point to.
        e->compound->removeChildShapeByIndex(0);
        e->shape = std::move(shape);
        e->compound->addChildShape(btTransform::getIdentity(), e->shape.get());
        e->object->setWorldTransform(BC::ToBt(collider->ShapeOrigin(e->scale), collider->transform()->rotation()));
        world_->updateSingleAabb(e->object.get());
    } else if (e->body) {
        // The compound refers to the old shape until it is rebuilt.
        std::unique_ptr<btCollisionShape> old = std::exchange(e->shape, std::move(shape));
        RebuildCompound(*e->body);
    }
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody* rigidbody)
{
    if (bodies_.contains(rigidbody)) return;
    Hook();
    auto owned = std::make_unique<Body>();
    Body& b = *owned;
    b.rigidbody = rigidbody;
    b.layer = rigidbody->gameObject()->layer();
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody->mass(), nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    b.position = rigidbody->transform()->position();
    b.rotation = rigidbody->transform()->rotation();
    b.body->setWorldTransform(BC::ToBt(b.position, b.rotation));
    // Bullet derives a kinematic body's velocity from the gap between this pose and the world
    // pose. Left at the origin, it would give the body a false burst of speed in its first step.
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.body->setSleepingThresholds(0.1f, 0.1f);
    bodies_.emplace(rigidbody, std::move(owned));
    ApplyBodySettings(b);
    // These are the values RemoveBody saved, so a dynamic body that is taken out and put back
    // moves on as before.
    if (!rigidbody->isKinematic()) {
        b.body->setLinearVelocity(BC::ToBt(rigidbody->velocity_));
        b.body->setAngularVelocity(BC::ToBt(rigidbody->angularVelocity_));
    }
    AddBullet(b);
    if (rigidbody->sleeping_) b.body->setActivationState(ISLAND_SLEEPING);
    Rehome(rigidbody->gameObject()->GetComponentsInChildren<Collider>(true));
}

void PhysicsWorld::AddBullet(Body& b)
{
    world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::RemoveBody(Rigidbody* rigidbody)
{
    auto it = bodies_.find(rigidbody);
    if (it == bodies_.end()) return;
    std::unique_ptr<Body> owned = std::move(it->second);
    // Once out of the map the body is invisible to FindBodyFor, so the Rehome below picks a
    // rigidbody further up or none.
    bodies_.erase(it);
    rigidbody->velocity_ = BC::ToGlm(owned->body->getLinearVelocity());
    rigidbody->angularVelocity_ = BC::ToGlm(owned->body->getAngularVelocity());
    rigidbody->sleeping_ = owned->body->getActivationState() == ISLAND_SLEEPING;
    world_->removeRigidBody(owned->body.get());
    std::vector<Collider*> attached;
    for (const auto& [collider, entry] : entries_)
        if (entry->body == owned.get()) attached.push_back(entry->collider);
    // The entries must not keep the body while they are moved.
    owned->solids.clear();
    for (Collider* c : attached) {
        Entry* e = Find(c);
        // With neither body nor object left, the entry meets the second condition in Rehome and is
        // added afresh even when no other body is found.
        e->body = nullptr;
        DetachOwnObject(*e);
    }
    Rehome(attached);
}

void PhysicsWorld::Rehome(const std::vector<Collider*>& colliders)
{
    for (Collider* c : colliders) {
        Entry* e = Find(c);
        if (!e) continue;
        // A collider is added again when its nearest body changed or when it has no place in
        // Bullet. Otherwise it stays where it is, and only its offset within the compound is
        // refreshed.
        if (e->body != FindBodyFor(c) || (!e->object && !e->body)) Readd(c);
        else if (e->body) RebuildCompound(*e->body);
    }
}

void PhysicsWorld::BodyChanged(Rigidbody* rigidbody)
{
    auto it = bodies_.find(rigidbody);
    if (it == bodies_.end()) return;
    Body& b = *it->second;
    // The rigidbody already holds the new setting, so the old one is read from Bullet.
    const bool wasKinematic = b.body->isKinematicObject();
    if (wasKinematic != rigidbody->isKinematic()) {
        // Leaving the world drops Bullet's cached pairs and contacts of the body, so nothing
        // computed for the old mode carries over; it comes back at rest.
        world_->removeRigidBody(b.body.get());
        ApplyBodySettings(b);
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
        AddBullet(b);
    } else {
        ApplyBodySettings(b);
    }
}

void PhysicsWorld::ApplyBodySettings(Body& b)
{
    const Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb.isKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // Without solids the inertia stays zero, which Bullet takes as infinite: the body can
        // move, but torque does not turn it.
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(rb.mass(), inertia);
        body.setMassProps(rb.mass(), inertia);
        // The plain setActivationState refuses to leave DISABLE_DEACTIVATION, so a body that was
        // kinematic could never sleep again without the forced call.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    // Must follow setMassProps, which marks a body of zero mass as static in these flags; writing
    // the whole set leaves a kinematic body kinematic only.
    body.setCollisionFlags(flags);
    // Without this flag Bullet would put the world's gravity on the body whenever it is added,
    // overriding useGravity.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() ? BC::ToBt(gravity_) : btVector3(0, 0, 0));
    // Bullet keeps (1 - damping)^dt of the velocity, so this damping yields exp(-drag * dt). A
    // drag of 0.5 becomes a damping of about 0.393 and leaves about 61% of the speed after one
    // second, whatever the step length.
    body.setDamping(1.0f - std::exp(-rb.drag()), 1.0f - std::exp(-rb.angularDrag()));
    // A factor of 0 cancels all motion along or around a frozen world axis, and 1 leaves it free.
    auto free = [&](RigidbodyConstraints axis) { return HasConstraints(rb.constraints(), axis) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
    // setMassProps changes only the local inertia; the world-space tensor that the solver uses has
    // to be derived from it again.
    body.updateInertiaTensor();
}

void PhysicsWorld::RebuildCompound(Body& b)
{
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    const Transform* bodyTransform = b.rigidbody->transform();
    const glm::quat inverse = glm::inverse(bodyTransform->rotation());
    // Children are added in the order of solids, because ResolveHit uses a child index as an index
    // into that list.
    for (Entry* e : b.solids) {
        const Transform* t = e->collider->transform();
        // Offsets are kept in the body's frame. With no rotation, a body at x = 10 and a collider
        // at x = 12 give 2; a shape center of 0.5 at scale 2 then puts the child at x = 3.
        e->position = inverse * (t->position() - bodyTransform->position());
        e->rotation = inverse * t->rotation();
        const glm::vec3 center = e->position + e->rotation * (e->collider->shapeCenter() * e->scale);
        b.compound->addChildShape(BC::ToBt(center, e->rotation), e->shape.get());
    }
    // The inertia depends on the children, so the settings are applied again after every rebuild.
    ApplyBodySettings(b);
    if (b.body->getBroadphaseHandle()) world_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::SetGravity(glm::vec3 gravity)
{
    gravity_ = gravity;
    world_->setGravity(BC::ToBt(gravity));
    for (auto& [rb, b] : bodies_) {
        if (rb->useGravity()) b->body->setGravity(BC::ToBt(gravity));
        // A sleeping body would not react to the new gravity until something else woke it.
        b->body->activate();
    }
}

void PhysicsWorld::SetIgnoreLayers(int a, int b, bool ignore)
{
    if (a < 0 || a > 31 || b < 0 || b > 31 || IgnoresLayers(a, b) == ignore) return;
    // Both rows are kept alike, so IgnoresLayers gives the same answer in either order: layers 3
    // and 5 set bit 5 in row 3 and bit 3 in row 5.
    ignore_[a] = ignore ? ignore_[a] | (1u << b) : ignore_[a] & ~(1u << b);
    ignore_[b] = ignore ? ignore_[b] | (1u << a) : ignore_[b] & ~(1u << a);
    // Pairs are filtered when they form: re-add every object so existing pairs are filtered again.
    for (auto& [rb, b] : bodies_) ReaddBullet(*b);
    for (auto& [collider, e] : entries_)
        if (e->object) ReaddBullet(*e);
}

void PhysicsWorld::ReaddBullet(Entry& e)
{
    // Only Bullet's pairs are renewed. As pairs_ is untouched, a pair that still touches after the
    // next step goes on as a stay, and one now filtered out gets its exit.
    world_->removeCollisionObject(e.object.get());
    world_->addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::ReaddBullet(Body& b)
{
    world_->removeRigidBody(b.body.get());
    AddBullet(b);
}

// ---- stepping ----

void PhysicsWorld::SyncTransforms()
{
    for (auto& [rb, owned] : bodies_) {
        Body& b = *owned;
        const Transform* t = rb->transform();
        if (rb->gameObject()->layer() != b.layer) {
            b.layer = rb->gameObject()->layer();
            ReaddBullet(b);
        }
        const glm::vec3 p = t->position();
        const glm::quat q = t->rotation();
        // The stored pose is the last one pushed or written back, so moves made by the simulation
        // itself are not taken for changes from outside.
        if (p == b.position && q == b.rotation) continue;
        b.position = p;
        b.rotation = q;
        b.body->setWorldTransform(BC::ToBt(p, q));
        // A dynamic body is teleported, so both poses jump together. For a kinematic one the old
        // interpolation pose stays, and Bullet turns the difference into a velocity that pushes
        // what it touches.
        if (!rb->isKinematic()) {
            b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
            b.body->activate(true);
        }
        world_->updateSingleAabb(b.body.get());
    }
    // Collected first and handled after the loop, because adding a collider again erases and
    // inserts in entries_ while it would be iterated.
    std::vector<Collider*> rehome, rescale;
    for (auto& [collider, owned] : entries_) {
        Entry& e = *owned;
        const Transform* t = collider->transform();
        if (t->parent() != e.parent) {
            e.parent = t->parent();
            rehome.push_back(e.collider);
            continue;
        }
        if (t->lossyScale() != e.scale) {
            rescale.push_back(e.collider);
            continue;
        }
        if (e.object && collider->gameObject()->layer() != e.layer) {
            e.layer = collider->gameObject()->layer();
            ReaddBullet(e);
        }
        if (e.object) {
            PlaceOwnObject(e);
        } else if (e.body && collider->gameObject() != e.body->rigidbody->gameObject()) {
            // The comparison is made in the body's frame, so what counts is whether the child
            // moved against its body, not whether the two moved through the world.
            const Transform* bt = e.body->rigidbody->transform();
            const glm::quat inverse = glm::inverse(bt->rotation());
            if (inverse * (t->position() - bt->position()) != e.position || inverse * t->rotation() != e.rotation) RebuildCompound(*e.body);
        }
    }
    Rehome(rehome);
    for (Collider* c : rescale) {
        Entry* e = Find(c);
        e->scale = c->transform()->lossyScale();
        ShapeChanged(c);
    }
}

void PhysicsWorld::PlaceOwnObject(Entry& e)
{
    const Transform* t = e.collider->transform();
    const glm::vec3 p = t->position();
    const glm::quat q = t->rotation();
    // Objects that did not move skip the costlier update of their bounding box.
    if (p == e.position && q == e.rotation) return;
    e.position = p;
    e.rotation = q;
    e.object->setWorldTransform(BC::ToBt(e.collider->ShapeOrigin(e.scale), e.collider->transform()->rotation()));
    world_->updateSingleAabb(e.object.get());
}

void PhysicsWorld::Step(float dt)
{
    SyncTransforms();
    const auto start = std::chrono::steady_clock::now();
    // With a maximum of zero substeps Bullet takes a single step of exactly dt instead of saving
    // up time for steps of a fixed length.
    world_->stepSimulation(dt, 0, dt);
    simulationSeconds_ += Seconds(start);
    WriteBack();
    const auto aabbs = std::chrono::steady_clock::now();
    // Bullet computes the boxes before it moves the bodies, so they are renewed here; the
    // listeners told next can then run queries against the final poses.
    world_->updateAabbs();
    simulationSeconds_ += Seconds(aabbs);
    ReportPairs();
}

void PhysicsWorld::WriteBack()
{
    for (auto& [rb, owned] : bodies_) {
        Body& b = *owned;
        // Kinematic bodies are led by their transforms, and a sleeping body has not moved.
        if (rb->isKinematic() || !b.body->isActive()) continue;
        const btTransform& pose = b.body->getWorldTransform();
        Transform* t = rb->transform();
        t->SetPosition(BC::ToGlm(pose.getOrigin()));
        t->SetRotation(BC::ToGlm(pose.getRotation()));
        // Read back from the transform, since the way through a parent can round the values.
        // SyncTransforms compares exactly and would otherwise see a move and wake the body.
        b.position = t->position();
        b.rotation = t->rotation();
    }
    // Triggers riding on bodies follow at once, so queries after the step see them in place.
    for (auto& [collider, e] : entries_)
        if (e->object && e->body) PlaceOwnObject(*e);
}

// ---- reports ----

PhysicsWorld::Entry* PhysicsWorld::ResolveWrapper(const btCollisionObjectWrapper* wrapper)
{
    // The innermost shape may be a part that Bullet made for the test, such as one triangle of a
    // mesh, with no user pointer. The walk goes outwards until it meets a shape that carries its
    // entry.
    for (; wrapper; wrapper = wrapper->m_parent)
        if (void* entry = wrapper->getCollisionShape()->getUserPointer()) return static_cast<Entry*>(entry);
    return nullptr;
}

PhysicsWorld::Entry* PhysicsWorld::ResolveHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info,
                                              const btVector3& point) const
{
    if (object->getUserIndex() != kBodyObject) return static_cast<Entry*>(object->getUserPointer());
    const Body* b = static_cast<const Body*>(object->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (b->solids.size() == 1) return b->solids.front();
    // Bullet's compound queries report the child in this form, with shape part -1 and the child
    // index as triangle index, so index 2 means solids[2].
    if (info && info->m_shapePart == -1 && info->m_triangleIndex >= 0 && info->m_triangleIndex < static_cast<int>(b->solids.size()))
        return b->solids[info->m_triangleIndex];
    // The shape info does not name a child here, so the solid whose surface is nearest to the hit
    // point is taken; on a tie the earlier one stays.
    Entry* best = nullptr;
    float bestDistance = 0.0f;
    for (Entry* e : b->solids) {
        const glm::vec3 p = BC::ToGlm(point);
        const float d = glm::length(e->collider->ClosestPoint(p) - p);
        if (!best || d < bestDistance) best = e, bestDistance = d;
    }
    return best;
}

bool PhysicsWorld::ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                                int, int)
{
    const Entry* a = ResolveWrapper(w0);
    const Entry* b = ResolveWrapper(w1);
    // The slots replace Bullet's own indices in the point and stay with it for as long as the
    // contact lasts; -1 means that no collider was found.
    point.m_index0 = a ? a->slot : -1;
    point.m_index1 = b ? b->slot : -1;
    // A collider without a material acts as one with the default values: friction 0.6, no bounce,
    // both averaged.
    static const PhysicsMaterial fallback;
    const PhysicsMaterial& ma = a && a->collider->material() ? *a->collider->material() : fallback;
    const PhysicsMaterial& mb = b && b->collider->material() ? *b->collider->material() : fallback;
    point.m_combinedFriction = PhysicsMaterial::Combine(ma.friction, mb.friction, ma.frictionCombine, mb.frictionCombine);
    point.m_combinedRestitution = PhysicsMaterial::Combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
    return true;
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::CurrentPairs()
{
    std::vector<Pair> current;
    auto entryAt = [this](const btCollisionObject* object, int slot) -> Entry* {
        if (object->getUserIndex() != kBodyObject) return static_cast<Entry*>(object->getUserPointer());
        const Body* b = static_cast<const Body*>(object->getUserPointer());
        // A contact can outlive the collider that stamped it, and the slot may have a new owner.
        // It counts only if its entry is still a solid of this very body; otherwise the body's
        // first solid stands in.
        if (slot >= 0 && slot < static_cast<int>(slots_.size()) && slots_[slot] && slots_[slot]->body == b && !slots_[slot]->object)
            return slots_[slot];
        return b->solids.empty() ? nullptr : b->solids.front();
    };
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Pair* pair = nullptr;
        bool listened = false;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Bullet keeps points of surfaces that are merely close. A gap of 0.005 still counts
            // as touching for two solids, but not for a trigger, which needs a real overlap.
            if (p.getDistance() > kContactOffset) continue;
            Entry* a = entryAt(m->getBody0(), p.m_index0);
            Entry* b = entryAt(m->getBody1(), p.m_index1);
            if (!a || !b || a == b || a->collider->destroyed() || b->collider->destroyed()) continue;
            const bool trigger = a->collider->isTrigger() || b->collider->isTrigger();
            if (trigger && p.getDistance() > 0.0f) continue;
            btVector3 normal = p.m_normalWorldOnB;
            // The lower instance id comes first, so a pair has the same key whichever way round
            // Bullet holds it. The normal is turned along with the swap and points towards a.
            if (a->collider->instanceId() > b->collider->instanceId()) {
                std::swap(a, b);
                normal = -normal;
            }
            const PairKey key{a->collider->instanceId(), b->collider->instanceId()};
            // The pointer is valid only until current grows, and each push_back is followed at
            // once by a new one.
            if (!pair || pair->key != key) {
                current.push_back(Pair{key, a->collider, b->collider, trigger, {}});
                pair = &current.back();
                // Contact points are gathered only for solid pairs that somebody listens to, which
                // spares the copying for all others.
                listened = !trigger && (!ListenersOf(*a).empty() || !ListenersOf(*b).empty());
            }
            if (listened)
                pair->contacts.push_back(ContactPoint{BC::ToGlm((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f), BC::ToGlm(normal),
                                                      p.getDistance(), a->collider, b->collider});
        }
    }
    // One pair per key: contacts of the same two colliders from several manifolds are joined.
    std::sort(current.begin(), current.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    std::vector<Pair> merged;
    for (Pair& p : current) {
        // Sorting has put equal keys side by side, so looking at the last merged pair is enough.
        // The result stays sorted, as ReportPairs requires.
        if (!merged.empty() && merged.back().key == p.key)
            merged.back().contacts.insert(merged.back().contacts.end(), p.contacts.begin(), p.contacts.end());
        else merged.push_back(std::move(p));
    }
    return merged;
}

void PhysicsWorld::ReportPairs()
{
    std::vector<Pair> current = CurrentPairs();
    std::vector<Report> reports;
    auto before = pairs_.begin();
    // Walks the old and new lists side by side, both sorted by key. Old pairs (1,2) and (3,4)
    // against new pairs (3,4) and (5,6) give an exit, a stay and an enter.
    for (const Pair& pair : current) {
        for (; before != pairs_.end() && before->key < pair.key; ++before) reports.push_back({Report::Exit, *before});
        // If the trigger flag changed, the pair ends as its old kind and begins as the new one, so
        // listeners get matching enter and exit calls.
        const bool stays = before != pairs_.end() && before->key == pair.key && before->trigger == pair.trigger;
        if (before != pairs_.end() && before->key == pair.key) {
            if (!stays) reports.push_back({Report::Exit, *before});
            ++before;
        }
        reports.push_back({stays ? Report::Stay : Report::Enter, pair});
    }
    for (; before != pairs_.end(); ++before) reports.push_back({Report::Exit, *before});
    // Stored before the delivery, so a listener that removes a collider drops its pairs from the
    // new list.
    pairs_ = std::move(current);
    for (Report& r : reports) {
        if (r.kind == Report::Exit) r.pair.contacts.clear();
        Deliver(r);
    }
}

void PhysicsWorld::DropPairsOf(const Collider* collider, std::vector<Report>& reports)
{
    // erase_if keeps the order of the remaining pairs, so pairs_ stays sorted.
    std::erase_if(pairs_, [&](Pair& pair) {
        if (pair.a != collider && pair.b != collider) return false;
        pair.contacts.clear();
        reports.push_back({Report::Exit, std::move(pair)});
        return true;
    });
}

const std::vector<std::pair<Component*, PhysicsListener*>>& PhysicsWorld::ListenersOf(Entry& e)
{
    // The counter starts at 1 and an entry at 0, so the first call fills the list. Later calls
    // rebuild it only after some listener was made or freed.
    if (e.listenerGeneration == PhysicsListener::generation()) return e.listeners;
    e.listenerGeneration = PhysicsListener::generation();
    e.listeners.clear();
    auto add = [&](const GameObject* go) {
        for (Component* c : go->components())
            if (auto* listener = dynamic_cast<PhysicsListener*>(c)) e.listeners.emplace_back(c, listener);
    };
    add(e.collider->gameObject());
    // When both sit on the same object its listeners are already in the list, and adding them
    // again would report everything twice.
    if (e.body && e.body->rigidbody->gameObject() != e.collider->gameObject()) add(e.body->rigidbody->gameObject());
    return e.listeners;
}

void PhysicsWorld::Deliver(const Report& report, const Collider* skip)
{
    auto send = [&](Collider* self, Collider* other, const std::vector<ContactPoint>& contacts) {
        if (!self || self == skip || self->destroyed()) return;
        Entry* e = Find(self);
        if (!e || ListenersOf(*e).empty()) return;
        // A copy: listeners may add or remove components while they are told.
        const auto listeners = e->listeners;
        for (const auto& [component, listener] : listeners) {
            // A listener called earlier in this loop may have destroyed this component, which the
            // copied list still holds.
            if (component->destroyed()) continue;
            if (report.pair.trigger) {
                if (report.kind == Report::Enter) listener->OnTriggerEnter(other);
                else if (report.kind == Report::Stay) listener->OnTriggerStay(other);
                else listener->OnTriggerExit(other);
            } else {
                const Collision collision(other, contacts);
                if (report.kind == Report::Enter) listener->OnCollisionEnter(collision);
                else if (report.kind == Report::Stay) listener->OnCollisionStay(collision);
                else listener->OnCollisionExit(collision);
            }
        }
    };
    Collider* a = report.pair.a;
    Collider* b = report.pair.b;
    // The contacts are stored as seen from a, so b gets a copy with the normals reversed and the
    // two colliders exchanged.
    std::vector<ContactPoint> flipped = report.pair.contacts;
    for (ContactPoint& p : flipped) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
    }
    send(a, b, report.pair.contacts);
    send(b, a, flipped);
}

} // namespace engine
