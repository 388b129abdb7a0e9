#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace engine {

// A scene's surroundings as content sets them; they become the render settings when it starts running.
class SceneRenderSettings : public Behaviour, public Environment {
public:
    // Adds the type to the content registry.
    static void Register();
    // The scene's sun (null: the first directional light).
    Ref<Light> sun;

protected:
    void OnEnable() override;
};

} // namespace engine
