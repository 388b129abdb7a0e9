#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "game/core/scenes/SceneSpecificRule.h"

// Keeps its object only while the loaded scenes permit it (the rule of SceneSpecificRule).
class SceneSpecificObject : public engine::Behaviour, public SceneSpecificRule {
public:
    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once: destroys the object when the loaded scenes forbid it, else follows scene loads and unloads.
    void OnCreate() override;
    // Runs once when destroyed: stops following the scenes.
    void OnDestroyed() override;

private:
    engine::Connection loadedConnection_;
    engine::Connection unloadedConnection_;
};
