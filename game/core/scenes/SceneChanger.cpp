/*
 * Changes scene either within the call or through a routine that polls the load once per frame. A
 * non-null asyncLoad marks a running load and makes ChangeScene refuse another, so the routine
 * must clear it when the load ends. Both paths record whether the load failed.
 */
#include "game/core/scenes/SceneChanger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"

void SceneChanger::ChangeScene(std::string sceneName)
{
    if (asyncLoad) {
        engine::Log::Warning("There's already a scene load async");
        return;
    }
    if (sceneName.empty()) sceneName = _sceneName;
    onStartChangingScene.Invoke();
    if (_loadAsync) {
        StartRoutine(LoadSceneAsyncRoutine(std::move(sceneName)));
        return;
    }
    lastLoadFailed_ = engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single) == nullptr;
}

engine::Routine SceneChanger::LoadSceneAsyncRoutine(std::string sceneName)
{
    // The name is a by-value parameter, so the routine owns it for as long as it runs.
    asyncLoad = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    for (;;) {
        if (asyncLoad->isDone()) {
            lastLoadFailed_ = asyncLoad->failed();
            // Cleared before the last event, so a listener that reacts to 1 can call ChangeScene
            // without being refused.
            asyncLoad.reset();
            onAsyncProgress.Invoke(1.0f);
            co_return;
        }
        onAsyncProgress.Invoke(asyncLoad->progress());
        co_await engine::Wait::Frame();
    }
}

void SceneChanger::Register()
{
    engine::TypeRegistry::Component<SceneChanger>("SceneChanger")
        .Field("_sceneName", &SceneChanger::_sceneName)
        .Field("_loadAsync", &SceneChanger::_loadAsync)
        .Field("onStartChangingScene", &SceneChanger::onStartChangingScene)
        .Field("onAsyncProgress", &SceneChanger::onAsyncProgress)
        .Method("ChangeScene", &SceneChanger::ChangeScene);
}
