#pragma once
#include <glm/vec4.hpp>

namespace engine {

// How fog thickens with distance.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// A scene's surroundings: fog, ambient light and the sky (a vertical gradient, blended from the
// day colours to the night colours by skyboxTransition).
struct Environment {
    // Whether fog is drawn.
    bool fog = false;
    // How fog thickens.
    FogMode fogMode = FogMode::ExponentialSquared;
    // Fog colour.
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    // Density of exponential fog.
    float fogDensity = 0.01f;
    // Where linear fog starts.
    float fogStartDistance = 0.0f;
    // Where linear fog is whole.
    float fogEndDistance = 300.0f;
    // Ambient light from above.
    glm::vec4 ambientSkyColor{0.21f, 0.23f, 0.26f, 1.0f};
    // Ambient light from the sides.
    glm::vec4 ambientEquatorColor{0.11f, 0.13f, 0.13f, 1.0f};
    // Ambient light from below.
    glm::vec4 ambientGroundColor{0.05f, 0.04f, 0.03f, 1.0f};
    // Day sky overhead.
    glm::vec4 skyTopColor{0.25f, 0.45f, 0.85f, 1.0f};
    // Day sky at the horizon.
    glm::vec4 skyHorizonColor{0.70f, 0.82f, 0.95f, 1.0f};
    // Night sky overhead.
    glm::vec4 nightSkyTopColor{0.01f, 0.02f, 0.06f, 1.0f};
    // Night sky at the horizon.
    glm::vec4 nightSkyHorizonColor{0.05f, 0.07f, 0.15f, 1.0f};
    // 0: day sky, 1: night sky.
    float skyboxTransition = 0.0f;
};

} // namespace engine
