#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::SetLocalRotation(glm::quat q) { localRotation_ = glm::normalize(q); }

glm::vec3 Transform::localEulerAngles() const { return Mathf::ToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = Mathf::FromEuler(degrees); }

glm::mat4 Transform::localToWorldMatrix() const
{
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(glm::vec3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(glm::quat q)
{
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return Mathf::ToEuler(rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Mathf::FromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const
{
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return rotation() * d; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp)
{
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    if (glm::length(glm::cross(dir, worldUp)) < 1e-6f) worldUp = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(dir, worldUp));
}

std::vector<Transform*>& Transform::Siblings() const
{
    return parent_ ? parent_->children_ : gameObject()->scene()->roots_;
}

bool Transform::SetParent(Transform* parent, bool keepWorld)
{
    if (parent == parent_) return true;
    if (destroyed() || (parent && parent->destroyed())) {
        Log::Error("cannot move '{}': destroyed objects leave the hierarchy unchanged", name());
        return false;
    }
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot make '{}' a child of its own descendant '{}'", name(), parent->name());
        return false;
    }
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();

    auto& old = Siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = parent;
    Scene* scene = parent ? parent->gameObject()->scene() : gameObject()->scene();
    World::Get().MoveToScene(gameObject(), scene);
    Siblings().push_back(this);

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
    }
    World::Get().RefreshHierarchy(gameObject());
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
    auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

} // namespace engine
