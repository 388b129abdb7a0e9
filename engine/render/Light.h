#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/LightType.h"

#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// A light at its object's transform, shining down its forward axis (directional and spot).
class Light : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Directional, point or spot.
    LightType type = LightType::Point;
    // Colour (r, g, b; a is ignored).
    glm::vec4 color{1.0f};
    // Brightness multiplier.
    float intensity = 1.0f;
    // Reach of a point or spot light.
    float range = 10.0f;
    // Full cone angle of a spot light, in degrees.
    float spotAngle = 30.0f;
    // Shadows cast (only the sun's are drawn).
    LightShadows shadows = LightShadows::None;

    // The running lights in the order they started running.
    static const std::vector<Light*>& allLights() { return running_; }
    // The scene's sun: the render settings' sun when it runs, else the first running directional light; null for none.
    static Light* sun();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Light*> running_;
};

} // namespace engine
