/*
 * At start, copies the mobile thresholds for the object's kind from the scene's manager into its
 * LOD group. Levels are addressed from the last one: the last takes the cull height, and the one
 * before it takes the level 1 height, which General objects don't use. The edits are made on a
 * local list, so they reach the group only through SetLODs.
 */
#include "game/core/utility/LODGroupSetting.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LODGroup.h"
#include "game/core/utility/LODGroupManager.h"

void LODGroupSetting::SetHeight(std::vector<engine::LOD>& lods, int fromLast, float percent)
{
    // With three levels, fromLast 1 and percent 25, level 1 gets 0.25. fromLast must be less than
    // the level count, or the unsigned index wraps.
    lods[lods.size() - 1 - static_cast<std::size_t>(fromLast)].screenRelativeTransitionHeight = percent / 100.0f;
}

void LODGroupSetting::OnStart()
{
    // Checked first because Instance() would create a manager whose thresholds are all 0.
    if (!LODGroupManager::HasInstance()) {
        engine::Log::Error("LODGroupManager NOT FOUND");
        return;
    }
    LODGroupManager* manager = LODGroupManager::Instance();
    _lodGroup = GetComponent<engine::LODGroup>();
    if (!_lodGroup || _lodGroup->lodCount() == 0) {
        engine::Log::Warning("'{}' has no levels of detail to set", name());
        return;
    }
    _lods = _lodGroup->GetLODs();
    if (LODType == LODKind::General) {
        SetHeight(_lods, 0, manager->generalCullLODGroup.lODGroupCullMobile);
        _lodGroup->SetLODs(_lods);
        return;
    }
    // Kinds other than General and Pedestrian take the enemy thresholds.
    const bool pedestrian = LODType == LODKind::Pedestrian;
    const LODGroupPlatform& cull = pedestrian ? manager->pedistrianCullLODGroup : manager->enemyCullLODGroup;
    const LODGroupPlatform& level1 = pedestrian ? manager->pedistrianLevel1LODGroup : manager->enemyLevel1LODGroup;
    SetHeight(_lods, 0, cull.lODGroupCullMobile);
    // Written before the size check so that a group with a single level still gets its cull
    // height.
    _lodGroup->SetLODs(_lods);
    if (_lods.size() < 2) {
        engine::Log::Warning("'{}' has one level of detail: only its cull height is set", name());
        return;
    }
    SetHeight(_lods, 1, level1.lODGroupCullMobile);
    _lodGroup->SetLODs(_lods);
}

void LODGroupSetting::Register()
{
    engine::TypeRegistry::Enum<LODKind>({{"General", 0}, {"Pedestrian", 1}, {"Enemy", 2}});
    engine::TypeRegistry::Component<LODGroupSetting>("LODGroupSetting").Field("LODType", &LODGroupSetting::LODType);
}
