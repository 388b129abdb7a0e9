/*
 * Collects the teleporters below this object and answers where a player arriving from a given
 * scene should appear. The list is built once at creation, and lookups by scene or index read it
 * afterwards.
 */
#include "game/player/interaction/ChangeSceneTeleportManager.h"

#include "engine/core/GameObject.h"
#include "game/player/interaction/OnTriggerChangeSceneTeleport.h"

void ChangeSceneTeleportManager::OnCreate()
{
    SceneInstance::OnCreate();
    teleporters.clear();
    for (OnTriggerChangeSceneTeleport* teleporter : gameObject()->GetComponentsInChildren<OnTriggerChangeSceneTeleport>(true))
        teleporters.emplace_back(teleporter);
    // Joined after the list is filled, so whoever finds this registration sees the teleporters.
    teleportersJoin_.Join(this);
}

engine::Transform* ChangeSceneTeleportManager::GetTeleportPosition(const std::string& sceneName, bool exactOnly)
{
    for (const auto& teleporter : teleporters)
        if (teleporter && teleporter->_sceneName == sceneName) return teleporter->spawnAbisTeleportPos.get();
    // With no match, a lookup that is not exact falls back to the first teleporter's spawn point.
    if (exactOnly || teleporters.empty() || !teleporters.front()) return nullptr;
    return teleporters.front()->spawnAbisTeleportPos.get();
}

engine::Transform* ChangeSceneTeleportManager::TeleporterAt(int index) const
{
    if (index < 0 || index >= TeleporterCount() || !teleporters[index]) return nullptr;
    return teleporters[index]->transform();
}

void ChangeSceneTeleportManager::Register() { engine::TypeRegistry::Component<ChangeSceneTeleportManager>("ChangeSceneTeleportManager"); }
