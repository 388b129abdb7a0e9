#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace Trekkor {

// Tells which kind of surface lies at a point, by the name of the main texture of the material there.
class SurfaceManager : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // A surface kind and the texture names that show it.
    struct RegisteredMaterial {
        // The surface kind.
        int surfaceIndex = 0;
        // Names of the textures of that kind.
        std::vector<std::string> textures;
    };

    // The surface manager of the current scene, or null.
    static SurfaceManager* instance() { return instance_.get(); }

    // The surface kinds and their textures.
    std::vector<RegisteredMaterial> registeredTextures;

    // The surface kind at a point, probed straight down; -1 when none is registered.
    int GetSurfaceIndex(const engine::Collider* collider, glm::vec3 point) const;
    // The same along a ray (straight down at the point for a zero direction).
    int GetSurfaceIndex(glm::vec3 rayOrigin, glm::vec3 rayDirection, const engine::Collider* collider, glm::vec3 point) const;

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    static std::string TextureAt(glm::vec3 rayOrigin, glm::vec3 rayDirection);

    inline static engine::Ref<SurfaceManager> instance_;
};

} // namespace Trekkor
