#pragma once
#include "game/interface/Registration.h"

#include <string>

namespace engine {
class Transform;
}

// The scene's teleporters as the scene loader and the map reach them. The scene's teleport manager
// implements it and registers itself (Registration) while it lives.
class SceneTeleporters : public Registration<SceneTeleporters> {
public:
    virtual ~SceneTeleporters() = default;

    // The arrival point of the first teleporter leading to the scene; when none does, null with
    // exactOnly, else the first teleporter's point (null without teleporters).
    virtual engine::Transform* GetTeleportPosition(const std::string& sceneName, bool exactOnly) = 0;
    // Number of teleporters in the scene.
    virtual int TeleporterCount() const = 0;
    // The object of the teleporter at an index, or null.
    virtual engine::Transform* TeleporterAt(int index) const = 0;
};
