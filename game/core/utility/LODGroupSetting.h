#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LOD.h"
#include "game/core/utility/LODKind.h"

#include <vector>

namespace engine {
class LODGroup;
}

// Sets its object's LOD group thresholds from the scene's LODGroupManager, by the kind of object.
class LODGroupSetting : public engine::Behaviour {
public:
    // Which thresholds apply.
    LODKind LODType = LODKind::Enemy;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once: writes the thresholds into the LOD group (an error line when the scene has no manager).
    void OnStart() override;

private:
    // Sets the transition height of the level at index (from the last) to percent / 100.
    static void SetHeight(std::vector<engine::LOD>& lods, int fromLast, float percent);

    engine::Ref<engine::LODGroup> _lodGroup;
    std::vector<engine::LOD> _lods;
};
