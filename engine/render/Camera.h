#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/CameraAntialiasing.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A view into the scene from its object's transform (drawn by the rendering front end): into the
// screen, or into its target texture when it has one.
class Camera : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    // Nearest distance drawn.
    float nearClipPlane = 0.1f;
    // Farthest distance drawn.
    float farClipPlane = 1000.0f;
    // Post-frame anti-aliasing of this camera.
    CameraAntialiasing antialiasing = CameraAntialiasing::None;
    // Quality of that anti-aliasing.
    AntialiasingQuality antialiasingQuality = AntialiasingQuality::Low;
    // Where the camera draws (null: the screen).
    std::shared_ptr<RenderTexture> targetTexture;
    // Draw order among cameras (lower first).
    float depth = 0.0f;
    // Draws a parallel projection instead of a perspective one.
    bool orthographic = false;
    // Half the height of the orthographic view in world units.
    float orthographicSize = 5.0f;
    // Part of the target drawn into, as x, y (from the lower left), width and height in 0..1.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The screen camera: the first running camera tagged "MainCamera", else the first running one without a target texture; null for none.
    static Camera* main();
    // The running cameras in the order they started running.
    static const std::vector<Camera*>& allCameras() { return running_; }
    // View matrix (world to camera, looking down +z of the transform).
    glm::mat4 viewMatrix() const;
    // Projection matrix for an aspect ratio (width over height).
    glm::mat4 projectionMatrix(float aspect) const;
    // The world point of a pixel position (x, y from the lower left of a view of viewSize pixels) at z
    // world units in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen, glm::vec2 viewSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Camera*> running_;
};

} // namespace engine
