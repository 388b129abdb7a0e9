#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// A colour grade and bloom over the whole screen while it runs (the running one of highest priority counts).
class PostProcessVolume : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Order among running volumes (the highest counts).
    float priority = 0.0f;
    // Brightness change in stops.
    float postExposure = 0.0f;
    // Contrast change, -100..100.
    float contrast = 0.0f;
    // Saturation change, -100..100.
    float saturation = 0.0f;
    // Tint multiplied over the picture.
    glm::vec4 colorFilter{1.0f};
    // Whether bright parts glow.
    bool bloom = true;
    // Strength of the glow.
    float bloomIntensity = 0.5f;
    // Brightness above which parts glow.
    float bloomThreshold = 0.9f;

    // The volume in force, or null.
    static PostProcessVolume* active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<PostProcessVolume*> running_;
};

} // namespace engine
