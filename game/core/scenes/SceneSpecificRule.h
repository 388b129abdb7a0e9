#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Scene.h"
#include "game/core/scenes/ScenePermission.h"

#include <set>
#include <string>
#include <vector>

// The rule of objects that may exist only while the loaded scenes permit them: with WhiteList only
// while a listed scene is loaded, with BlackList unless a listed scene is loaded.
class SceneSpecificRule {
public:
    // How sceneSelection is read.
    ScenePermission scenePermission = ScenePermission::BlackList;
    // The listed scene names; consumed into the name set on the first test.
    std::vector<std::string> sceneSelection;

    // True when the loaded scenes permit the object.
    bool IsAllowedInLoadedScenes();
    // True when the object must go after this scene load.
    bool ForbidsAfterLoad(const engine::Scene& scene, engine::LoadSceneMode mode);
    // True when the object must go after a scene unload.
    bool ForbidsAfterUnload();
    // Registers the rule's serialised fields on a type that has it as a base.
    template <class T> static void Describe(engine::TypeBuilder<T>& type)
    {
        engine::TypeRegistry::Enum<ScenePermission>({{"BlackList", 0}, {"WhiteList", 1}});
        type.Field("scenePermission", &SceneSpecificRule::scenePermission).Field("sceneSelection", &SceneSpecificRule::sceneSelection);
    }

private:
    // The non-empty names of sceneSelection, built once.
    const std::set<std::string>& SceneNames();

    std::set<std::string> _sceneNameSet;
    bool _sceneNameSetBuilt = false;
};
