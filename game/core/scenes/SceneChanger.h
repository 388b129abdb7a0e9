#pragma once
#include "engine/content/EventList.h"
#include "engine/core/AsyncLoad.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

// Loads a scene in place of the current one, at once or spread over frames with progress events.
class SceneChanger : public engine::Behaviour {
public:
    // Loaded when ChangeScene gets an empty name.
    std::string _sceneName;
    // Load asynchronously, reporting progress.
    bool _loadAsync = false;
    // Raised when a change begins.
    engine::EventList<> onStartChangingScene;
    // Raised with the progress (0 to 1) in the frame the load starts and once per frame after; 1 when done.
    engine::EventList<float> onAsyncProgress;
    // The running asynchronous load, or null.
    std::shared_ptr<engine::AsyncLoad> asyncLoad;

    // Loads the scene (empty: _sceneName); refused with a warning while an asynchronous load runs.
    void ChangeScene(std::string sceneName);
    // True when the last finished load failed (the current scene stayed).
    bool lastLoadFailed() const { return lastLoadFailed_; }
    // Adds the type to the content registry.
    static void Register();

private:
    engine::Routine LoadSceneAsyncRoutine(std::string sceneName);

    bool lastLoadFailed_ = false;
};
