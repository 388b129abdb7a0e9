/*
 * Tests the loaded scenes against a name set built on first use. Load and unload have their own
 * tests because each can break only certain permissions.
 */
#include "game/core/scenes/SceneSpecificRule.h"

#include "engine/core/SceneManager.h"

const std::set<std::string>& SceneSpecificRule::SceneNames()
{
    if (!_sceneNameSetBuilt) {
        _sceneNameSetBuilt = true;
        for (const auto& name : sceneSelection)
            if (!name.empty()) _sceneNameSet.insert(name);
        // Names added to the selection after this point have no effect.
        sceneSelection.clear();
    }
    return _sceneNameSet;
}

bool SceneSpecificRule::IsAllowedInLoadedScenes()
{
    const auto& names = SceneNames();
    bool white = scenePermission == ScenePermission::WhiteList;
    for (engine::Scene* scene : engine::SceneManager::loadedScenes())
        if (names.count(scene->name())) return white;
    // With no listed scene loaded, or an empty list, BlackList allows and WhiteList forbids.
    return !white;
}

bool SceneSpecificRule::ForbidsAfterLoad(const engine::Scene& scene, engine::LoadSceneMode mode)
{
    // An additive load removes no scene, so it can't end a WhiteList permission.
    if (scenePermission == ScenePermission::WhiteList) return mode == engine::LoadSceneMode::Single && !IsAllowedInLoadedScenes();
    return SceneNames().count(scene.name()) > 0;
}

bool SceneSpecificRule::ForbidsAfterUnload() { return scenePermission == ScenePermission::WhiteList && !IsAllowedInLoadedScenes(); }
