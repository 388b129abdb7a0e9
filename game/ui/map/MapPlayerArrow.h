#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class MapScreenScript;
namespace engine {
class Camera;
}

// The player's arrow on the map image: placed where the map camera sees the player and turned to
// the way the player looks. It lives on a child of the map image, anchored at the image's centre.
class MapPlayerArrow : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The map screen whose camera and player the arrow follows.
    engine::Ref<MapScreenScript> mapScreen;

    // The arrow's offset from the image's centre and its turn in degrees (anticlockwise) for a player
    // at a point looking along a direction, on an image of a size showing the camera's view.
    static glm::vec3 Place(const engine::Camera& camera, glm::vec2 imageSize, glm::vec3 playerPosition, glm::vec3 lookDirection);

protected:
    // Runs every frame after the updates: follows the player while the map is open.
    void OnLateUpdate() override;
};
