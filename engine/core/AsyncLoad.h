#pragma once
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <string>

namespace engine {

// A scene load spread over frames: the file is read in one frame, the scene activated in a later one.
class AsyncLoad {
public:
    // Progress from 0 to 1 (stays at 0.9 while activation is held back).
    float progress() const { return progress_; }
    // True once the scene is loaded (or the load failed).
    bool isDone() const { return done_; }
    // True when the load failed.
    bool failed() const { return failed_; }
    // While false, the scene waits at 0.9 without being activated.
    bool allowSceneActivation = true;
    // Raised once when the load is done.
    Event<AsyncLoad&> completed;

    AsyncLoad(std::string name, LoadSceneMode mode) : name_(std::move(name)), mode_(mode) {}

private:
    std::string name_;
    LoadSceneMode mode_;
    float progress_ = 0.0f;
    int frames_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::function<bool(Scene&, std::string&)> build_;

    friend class World;
};

} // namespace engine
