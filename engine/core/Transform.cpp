/*
 * Keeps a local placement per transform and works out the world placement only when it is asked
 * for. Local setters mark the subtree stale; world getters go through UpdateWorld, which refreshes
 * stale ancestors before the transform itself. World setters convert their value into the parent's
 * space and use the local setters. SetParent relinks the sibling lists, then lets World and the
 * objects involved react.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/World.h"

#include <algorithm>

namespace engine {

void Transform::SetLocalPosition(glm::vec3 p)
{
    localPosition_ = p;
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat q)
{
    // The matrix conversion expects a unit quaternion; another length would distort the axes.
    localRotation_ = glm::normalize(q);
    Invalidate();
}

void Transform::SetLocalScale(glm::vec3 s)
{
    localScale_ = s;
    Invalidate();
}

glm::vec3 Transform::localEulerAngles() const { return Mathf::ToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees)
{
    localRotation_ = Mathf::FromEuler(degrees);
    Invalidate();
}

void Transform::Invalidate()
{
    // A stale transform's subtree is stale already.
    if (stale_) return;
    stale_ = true;
    if (children_.empty()) return;
    // A work list replaces recursion, so a deep hierarchy does not use up the call stack, and its
    // memory is reused by later calls.
    thread_local std::vector<Transform*> pending;
    pending.assign(children_.begin(), children_.end());
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        if (t->stale_) continue;
        t->stale_ = true;
        pending.insert(pending.end(), t->children_.begin(), t->children_.end());
    }
}

void Transform::UpdateWorld() const
{
    if (!stale_) return;
    if (parent_ && parent_->stale_) {
        // The stale ancestors are brought up to date from the top down.
        thread_local std::vector<const Transform*> chain;
        chain.clear();
        // The walk can stop at the first ancestor that is up to date, because a stale one above it
        // would have made it stale too.
        for (const Transform* p = parent_; p && p->stale_; p = p->parent_) chain.push_back(p);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ComputeWorld();
    }
    ComputeWorld();
}

// Reads the parent's cached values unchecked, so the parent must be up to date before this is
// called.
void Transform::ComputeWorld() const
{
    // Translation * rotation * scale, built directly.
    glm::mat4 local = glm::mat4_cast(localRotation_);
    for (int i = 0; i < 3; ++i) local[i] *= localScale_[i];
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_) {
        localToWorld_ = parent_->localToWorld_ * local;
        rotation_ = parent_->rotation_ * localRotation_;
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        localToWorld_ = local;
        rotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    stale_ = false;
    // Inverting is left to worldToLocalMatrix, so transforms that are only moved and read never
    // pay for it.
    inverseStale_ = true;
}

glm::mat4 Transform::localToWorldMatrix() const
{
    UpdateWorld();
    return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const
{
    UpdateWorld();
    if (inverseStale_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseStale_ = false;
    }
    return worldToLocal_;
}

glm::vec3 Transform::position() const
{
    UpdateWorld();
    return glm::vec3(localToWorld_[3]);
}

// The parent's inverse matrix turns the world point into a local one; for a root the two are the
// same.
void Transform::SetPosition(glm::vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

glm::quat Transform::rotation() const
{
    UpdateWorld();
    return rotation_;
}

// World rotation is parent * local, so the local one is inverse(parent) * world.
void Transform::SetRotation(glm::quat q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

glm::vec3 Transform::eulerAngles() const { return Mathf::ToEuler(rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Mathf::FromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const
{
    UpdateWorld();
    return lossyScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const { return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f)); }

glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return rotation() * d; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp)
{
    glm::vec3 dir = target - position();
    // A target at the transform's own position gives no direction, and normalizing it would divide
    // by zero.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // Looking straight along worldUp, such as at a point directly overhead, leaves the roll
    // undefined, so +Z serves as up instead.
    if (glm::length(glm::cross(dir, worldUp)) < 1e-6f) worldUp = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(dir, worldUp));
}

// The answer depends on parent_ and the scene, which is why SetParent asks once before the change
// and again after it.
std::vector<Transform*>& Transform::Siblings() const { return parent_ ? parent_->children_ : gameObject()->scene()->roots_; }

bool Transform::SetParent(Transform* parent, bool keepWorld)
{
    if (parent == parent_) return true;
    if (destroyed() || (parent && parent->destroyed())) {
        Log::Error("cannot move '{}': destroyed objects leave the hierarchy unchanged", name());
        return false;
    }
    // IsChildOf also answers true for the transform itself, so this refuses both itself and its
    // descendants and keeps the tree free of cycles.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot make '{}' a child of its own descendant '{}'", name(), parent->name());
        return false;
    }
    // Read before parent_ changes, since these values are computed through the old parent.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();

    Transform* oldParent = parent_;
    auto& old = Siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = parent;
    // The getters above have just refreshed this transform, so it must be marked stale again under
    // the new parent.
    Invalidate();
    // A new parent may belong to another scene, and the whole subtree follows it; a detached
    // object stays in its present scene.
    Scene* scene = parent ? parent->gameObject()->scene() : gameObject()->scene();
    World::Get().MoveToScene(gameObject(), scene);
    Siblings().push_back(this);

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        glm::vec3 scale;
        // A world scale of 6 under a parent scale of 2 gives a local 3. No local value can undo a
        // parent scale of 0, so that axis becomes 0.
        for (int i = 0; i < 3; ++i) scale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
        SetLocalScale(scale);
    }
    // The new parent may be inactive where the old one was active, or the reverse.
    World::Get().RefreshHierarchy(gameObject());
    if (oldParent) oldParent->gameObject()->ChildrenChanged();
    if (parent) parent->gameObject()->ChildrenChanged();
    gameObject()->ParentChanged();
    return true;
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const
{
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const
{
    // For "a/b" the head is "a", and the call on a matching child looks for "b". If that fails,
    // the next sibling named "a" is tried.
    std::string_view head = path.substr(0, path.find('/'));
    for (Transform* child : children_) {
        if (child->destroyed() || child->name() != head) continue;
        if (head.size() == path.size()) return child;
        if (Transform* found = child->Find(path.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* parent) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    auto& s = Siblings();
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index)
{
    auto& s = Siblings();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The size is taken after the removal: of four siblings three remain, so the last valid index
    // is 3, and the huge index of SetAsLastSibling lands there.
    auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
    if (parent_) parent_->gameObject()->ChildrenChanged();
}

} // namespace engine
