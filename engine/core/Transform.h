#pragma once
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Position, rotation and scale of an object, relative to its parent. Forward is +Z, up is +Y;
// Euler angles are degrees, applied roll (Z), then pitch (X), then yaw (Y). The world placement is
// kept until a setter or a change of parent marks this transform and its descendants stale.
class Transform final : public Component {
public:
    // Position relative to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    // Sets the position relative to the parent.
    void SetLocalPosition(glm::vec3 p);
    // Rotation relative to the parent.
    glm::quat localRotation() const { return localRotation_; }
    // Sets the rotation relative to the parent.
    void SetLocalRotation(glm::quat q);
    // Scale relative to the parent.
    glm::vec3 localScale() const { return localScale_; }
    // Sets the scale relative to the parent.
    void SetLocalScale(glm::vec3 s);
    // Local rotation as Euler angles in degrees.
    glm::vec3 localEulerAngles() const;
    // Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(glm::vec3 degrees);

    // Position in the world.
    glm::vec3 position() const;
    // Moves the object to a world position.
    void SetPosition(glm::vec3 p);
    // Rotation in the world.
    glm::quat rotation() const;
    // Sets the world rotation.
    void SetRotation(glm::quat q);
    // World rotation as Euler angles in degrees.
    glm::vec3 eulerAngles() const;
    // Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(glm::vec3 degrees);
    // Scale in the world (ignoring shear).
    glm::vec3 lossyScale() const;
    // Matrix from local space to world space.
    glm::mat4 localToWorldMatrix() const;
    // Matrix from world space to local space.
    glm::mat4 worldToLocalMatrix() const;

    // World direction of local +Z.
    glm::vec3 forward() const;
    // World direction of local +X.
    glm::vec3 right() const;
    // World direction of local +Y.
    glm::vec3 up() const;
    // A local point in world space.
    glm::vec3 TransformPoint(glm::vec3 p) const;
    // A world point in local space.
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    // A local direction in world space (rotation only).
    glm::vec3 TransformDirection(glm::vec3 d) const;
    // A world direction in local space (rotation only).
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;
    // Moves by a world-space offset.
    void Translate(glm::vec3 offset) { SetPosition(position() + offset); }
    // Turns to face a world point.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    // The parent, or null at the root of a scene.
    Transform* parent() const { return parent_; }
    // Makes this a child of parent (null: a root of its scene); keepWorld keeps the world placement.
    // Refused (false) when parent is this object or one of its descendants, or when either is destroyed.
    bool SetParent(Transform* parent, bool keepWorld = true);
    // The top-most ancestor.
    Transform* root() const;
    // Number of children.
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at index, or null.
    Transform* GetChild(int index) const;
    // The children in sibling order.
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by a path of names separated by '/', or null.
    Transform* Find(std::string_view path) const;
    // True when this is parent or one of its descendants.
    bool IsChildOf(const Transform* parent) const;
    // Index among the siblings (scene roots are siblings too).
    int GetSiblingIndex() const;
    // Moves to an index among the siblings (clamped).
    void SetSiblingIndex(int index);
    // Moves before all siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves after all siblings.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

private:
    std::vector<Transform*>& Siblings() const;
    void Invalidate();
    void UpdateWorld() const;
    void ComputeWorld() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_ = glm::identity<glm::quat>();
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // World placement, valid while stale_ is false; a stale transform has only stale descendants.
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::quat rotation_ = glm::identity<glm::quat>();
    mutable glm::vec3 lossyScale_{1.0f};
    mutable bool stale_ = true;
    mutable bool inverseStale_ = true;

    friend class World;
};

} // namespace engine
