#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/MapMarkablePlace.h"

#include <vector>

namespace engine {
class Transform;
}
class MarkablePlaceScript;

// The scene's list of places the map can mark by name.
class MarkablePlaceListScript : public SceneInstance<MarkablePlaceListScript> {
public:
    // Adds the type to the content registry.
    static void Register();

    // The places, filled in the editor.
    std::vector<engine::Ref<MarkablePlaceScript>> markableTargetsList;

    // The transform of the first listed place with that value, or null.
    engine::Transform* GetMarkablePos(MapMarkablePlace place) const;
};
