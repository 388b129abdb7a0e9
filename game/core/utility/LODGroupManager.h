#pragma once
#include "game/core/scenes/SceneInstance.h"
#include "game/core/utility/LODGroupPlatform.h"

// The scene's level-of-detail thresholds per kind of object.
class LODGroupManager : public SceneInstance<LODGroupManager> {
public:
    // Enemies: where they are culled, and where the first level ends.
    LODGroupPlatform enemyCullLODGroup;
    LODGroupPlatform enemyLevel1LODGroup;
    // Pedestrians: where they are culled, and where the first level ends.
    LODGroupPlatform pedistrianCullLODGroup;
    LODGroupPlatform pedistrianLevel1LODGroup;
    // Everything else: where it is culled.
    LODGroupPlatform generalCullLODGroup;

    // Adds the type to the content registry.
    static void Register();
};
