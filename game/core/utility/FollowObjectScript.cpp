/*
 * Each frame reads the target's position and Euler angles, chooses per axis between those and the
 * object's own values, and writes the result to its own transform. Axes that aren't followed are
 * written back with the value just read.
 */
#include "game/core/utility/FollowObjectScript.h"

#include "engine/content/TypeRegistry.h"

namespace {
// Gives the followed angle named by axis, or own for none. The axes may cross: with axis Y and
// followed (10, 90, 0), the caller's x angle becomes 90.
float Pick(FollowAxis axis, glm::vec3 followed, float own)
{
    switch (axis) {
    case FollowAxis::X: return followed.x;
    case FollowAxis::Y: return followed.y;
    case FollowAxis::Z: return followed.z;
    case FollowAxis::none: break;
    }
    return own;
}
} // namespace

void FollowObjectScript::OnUpdate()
{
    engine::Transform* target = objectToFollow.get();
    // Without a target the transform is left untouched.
    if (!target) return;
    engine::Transform* self = transform();
    const glm::vec3 own = self->position();
    const glm::vec3 to = target->position();
    // With own (1, 2, 3), target (7, 8, 9) and only X and Z followed, the new position is (7, 2,
    // 9).
    self->SetPosition({followPosX ? to.x : own.x, followPosY ? to.y : own.y, followPosZ ? to.z : own.z});
    const glm::vec3 ownEuler = self->eulerAngles();
    const glm::vec3 followedEuler = target->eulerAngles();
    computedEuler = {Pick(ThisRotXFollowObjRot, followedEuler, ownEuler.x), Pick(ThisRotYFollowObjRot, followedEuler, ownEuler.y),
                     Pick(ThisRotZFollowObjRot, followedEuler, ownEuler.z)};
    self->SetEulerAngles(computedEuler);
}

void FollowObjectScript::Register()
{
    // These numbers must match the values of FollowAxis.
    engine::TypeRegistry::Enum<FollowAxis>({{"none", 0}, {"X", 1}, {"Y", 2}, {"Z", 3}});
    engine::TypeRegistry::Component<FollowObjectScript>("FollowObjectScript")
        .Field("objectToFollow", &FollowObjectScript::objectToFollow)
        .Field("followPosX", &FollowObjectScript::followPosX)
        .Field("followPosY", &FollowObjectScript::followPosY)
        .Field("followPosZ", &FollowObjectScript::followPosZ)
        .Field("ThisRotXFollowObjRot", &FollowObjectScript::ThisRotXFollowObjRot)
        .Field("ThisRotYFollowObjRot", &FollowObjectScript::ThisRotYFollowObjRot)
        .Field("ThisRotZFollowObjRot", &FollowObjectScript::ThisRotZFollowObjRot);
}
