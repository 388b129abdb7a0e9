/*
 * Forwards the static scene calls to the single World, which holds the scenes, the scene source
 * and the events, so no state is kept here. Lookup by name walks the loaded scenes, and unloading
 * by name builds on it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/detail/World.h"

namespace engine {

void SceneManager::SetSceneSource(SceneSource source) { World::Get().source = std::move(source); }

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return World::Get().LoadScene(name, mode); }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    return World::Get().LoadSceneAsync(name, mode);
}

Scene* SceneManager::CreateScene(const std::string& name) { return World::Get().CreateScene(name); }

// An unknown name gives null, which World::UnloadScene finds among no loaded scenes and answers
// with false.
bool SceneManager::UnloadScene(const std::string& name) { return World::Get().UnloadScene(GetSceneByName(name)); }

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) { return World::Get().SetActiveScene(scene); }

std::vector<Scene*> SceneManager::loadedScenes() { return World::Get().loadedScenes(); }

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    // Of two scenes with the same name the earlier one in the list wins.
    for (Scene* s : World::Get().loadedScenes())
        if (s->name() == name) return s;
    return nullptr;
}

Scene* SceneManager::persistentScene() { return World::Get().persistentScene(); }

void SceneManager::MakePersistent(GameObject* object) { World::Get().MakePersistent(object); }

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return World::Get().sceneLoaded; }

Event<Scene&>& SceneManager::sceneUnloaded() { return World::Get().sceneUnloaded; }

} // namespace engine
