#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/SceneTeleporters.h"

#include <vector>

class OnTriggerChangeSceneTeleport;

// The scene's teleporters to other scenes, every one below this object in hierarchy order.
class ChangeSceneTeleportManager : public SceneInstance<ChangeSceneTeleportManager>, public SceneTeleporters {
public:
    // The teleporters below this object, inactive ones included; filled at creation.
    std::vector<engine::Ref<OnTriggerChangeSceneTeleport>> teleporters;

    // The spawn point of the first teleporter leading to the scene; else null with exactOnly, else the first one's.
    engine::Transform* GetTeleportPosition(const std::string& sceneName, bool exactOnly) override;
    int TeleporterCount() const override { return static_cast<int>(teleporters.size()); }
    engine::Transform* TeleporterAt(int index) const override;
    // Registers the type.
    static void Register();

protected:
    void OnCreate() override;

private:
    // Its registration as the scene's teleporters in use.
    Registration<SceneTeleporters>::Handle teleportersJoin_;
};
