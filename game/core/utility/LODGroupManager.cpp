/*
 * Registers the threshold record and the manager that holds one such record per kind of object and
 * level.
 */
#include "game/core/utility/LODGroupManager.h"

void LODGroupManager::Register()
{
    engine::TypeRegistry::Record<LODGroupPlatform>("LODGroupPlatform")
        .Field("lODGroupCullPC", &LODGroupPlatform::lODGroupCullPC)
        .Field("lODGroupCullMobile", &LODGroupPlatform::lODGroupCullMobile);
    // Each field is a LODGroupPlatform, so content gives it the PC and mobile pair described
    // above.
    engine::TypeRegistry::Component<LODGroupManager>("LODGroupManager")
        .Field("enemyCullLODGroup", &LODGroupManager::enemyCullLODGroup)
        .Field("enemyLevel1LODGroup", &LODGroupManager::enemyLevel1LODGroup)
        .Field("pedistrianCullLODGroup", &LODGroupManager::pedistrianCullLODGroup)
        .Field("pedistrianLevel1LODGroup", &LODGroupManager::pedistrianLevel1LODGroup)
        .Field("generalCullLODGroup", &LODGroupManager::generalCullLODGroup);
}
