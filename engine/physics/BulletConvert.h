#pragma once
// Engine-internal: conversions between glm and Bullet values.
#include <algorithm>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Value conversions between glm and Bullet, and Bullet shapes made from glm values.
class BulletConvert {
public:
    // A glm vector as a Bullet vector.
    static btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
    // A glm rotation as a Bullet rotation.
    static btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
    // A position and rotation as a Bullet transform.
    static btTransform ToBt(glm::vec3 p, glm::quat q) { return btTransform(ToBt(q), ToBt(p)); }
    // A Bullet vector as a glm vector.
    static glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
    // A Bullet rotation as a glm rotation.
    static glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
    // A box of the given half sizes; Bullet keeps its margin inside the box, so a thin box gets a thinner margin.
    static std::unique_ptr<btBoxShape> Box(glm::vec3 halfExtents)
    {
        const glm::vec3 half = glm::abs(halfExtents);
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        const float thinnest = std::min({half.x, half.y, half.z});
        if (thinnest < box->getMargin()) box->setMargin(thinnest * 0.5f);
        return box;
    }
};

} // namespace engine
