/*
 * Computes a camera's view and projection matrices, maps pixels back to world points and tracks
 * the running cameras. OnEnable and OnDisable keep the shared list that main() searches in order.
 * The matrices are built on each call from the transform and the public fields, so a changed field
 * needs no refresh. Space is left-handed with clip depth from -1 to 1, and ScreenToWorldPoint must
 * keep the same conventions as projectionMatrix.
 */
#include "engine/render/Camera.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::vector<Camera*> Camera::running_;

Camera* Camera::main()
{
    // The tag wins over the target: a tagged camera is returned even when it draws into a texture.
    for (Camera* c : running_)
        if (c->CompareTag("MainCamera")) return c;
    for (Camera* c : running_)
        if (!c->targetTexture) return c;
    return nullptr;
}

glm::mat4 Camera::viewMatrix() const
{
    const Transform* t = transform();
    const glm::vec3 eye = t->position();
    return glm::lookAtLH(eye, eye + t->forward(), t->rotation() * glm::vec3(0, 1, 0));
}

glm::mat4 Camera::projectionMatrix(float aspect) const
{
    // Keeps the planes positive and apart, since equal planes would divide by zero: near 0.1 with
    // far 0.05 gives far 0.1001.
    const float nearClip = std::max(nearClipPlane, 1e-4f);
    const float farClip = std::max(farClipPlane, nearClip * 1.001f);
    if (orthographic) {
        const float halfHeight = orthographicSize;
        const float halfWidth = halfHeight * std::max(aspect, 1e-4f);
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), std::max(aspect, 1e-4f), nearClip, farClip);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen, glm::vec2 viewSize) const
{
    const glm::vec2 size = glm::max(viewSize, glm::vec2(1.0f));
    // Maps pixels to -1..1: in a view 800 wide, x 600 gives 0.5.
    const glm::vec2 ndc = glm::vec2(screen) / size * 2.0f - 1.0f;
    const Transform* t = transform();
    if (orthographic) {
        const float halfHeight = orthographicSize;
        const float halfWidth = halfHeight * size.x / size.y;
        return t->position() + t->right() * (ndc.x * halfWidth) + t->up() * (ndc.y * halfHeight) + t->forward() * screen.z;
    }
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The ray is left unnormalised so that its forward part stays 1 and screen.z counts depth, not
    // distance along the ray. With a 60 degree view, the top edge at z 10 lies about 5.77 above
    // the centre.
    const glm::vec3 ray = t->forward() + t->right() * (ndc.x * halfHeight * size.x / size.y) + t->up() * (ndc.y * halfHeight);
    return t->position() + ray * screen.z;
}

void Camera::OnEnable() { running_.push_back(this); }

void Camera::OnDisable() { std::erase(running_, this); }

void Camera::Register()
{
    TypeRegistry::Enum<CameraAntialiasing>({{"None", 0}, {"FastApproximate", 1}, {"SubpixelMorphological", 2}});
    TypeRegistry::Enum<AntialiasingQuality>({{"Low", 0}, {"Medium", 1}, {"High", 2}});
    TypeRegistry::Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("antialiasing", &Camera::antialiasing)
        .Field("antialiasingQuality", &Camera::antialiasingQuality)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("depth", &Camera::depth)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect);
}

} // namespace engine
