#pragma once
#include <memory>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class GameObject;
}

// The build-mode placement ghost as the hand drives it; the placer implements it as a component
// on the player, so the hand finds it there.
class PlacementGhost {
public:
    virtual ~PlacementGhost() = default;
    // Makes the ghost show the item; the real object is moved to the ghost's pose when placed.
    virtual void SetObjectToPlace(std::shared_ptr<BuildSystem::BuildItem> item, engine::GameObject* object) = 0;
    // Enables or disables the placer.
    virtual void SetPlacerEnabled(bool enabled) = 0;
    // True while the placer is enabled.
    virtual bool PlacerEnabled() const = 0;
    // Shows (true) or hides (false) the ghost.
    virtual void Toggle(bool on) = 0;
    // Places the object at the ghost's pose when it may be placed (it then calls the hand's PlaceObject).
    virtual void PlaceGhostObject() = 0;
    // True when the ghost rests on a surface.
    virtual bool isOnSurface() const = 0;
    // True while another collider is inside the ghost.
    virtual bool isGhostColliding() const = 0;
    // Sets whether another collider is inside the ghost.
    virtual void SetGhostColliding(bool colliding) = 0;
    // True when the ghost may be placed now.
    virtual bool canPlace() const = 0;
    // Turns the ghost by one snap step.
    virtual void SnapRotate() = 0;
    // Turns the ghost a little one way (positive) or the other.
    virtual void TryAddRotation(bool positive) = 0;
};
