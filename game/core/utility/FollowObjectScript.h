#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/utility/FollowAxis.h"

#include <glm/vec3.hpp>

// Copies chosen world position axes and Euler angles of another object every frame.
class FollowObjectScript : public engine::Behaviour {
public:
    // The object followed (nothing happens while empty).
    engine::Ref<engine::Transform> objectToFollow;
    // Take the followed object's world x, y, z.
    bool followPosX = false;
    bool followPosY = false;
    bool followPosZ = false;
    // The followed object's angle that this object's x, y, z angle takes.
    FollowAxis ThisRotXFollowObjRot = FollowAxis::none;
    FollowAxis ThisRotYFollowObjRot = FollowAxis::none;
    FollowAxis ThisRotZFollowObjRot = FollowAxis::none;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once per frame: follows the position, then the angles.
    void OnUpdate() override;

private:
    glm::vec3 computedEuler{0.0f};
};
