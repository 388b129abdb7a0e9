#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"

namespace engine {
class Transform;
}

// A scene's holder of hand objects; only its parent is kept.
class HandObjectStorage : public SceneInstance<HandObjectStorage> {
public:
    // The storage's own transform.
    engine::Ref<engine::Transform> objectParent;

    // Registers the type.
    static void Register();

protected:
    void OnCreate() override;
};
