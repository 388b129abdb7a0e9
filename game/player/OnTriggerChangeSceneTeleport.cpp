/*
 * Sends the player to another scene when a trigger fires. Execute runs the base trigger handling
 * first and then DoTeleport, which is also registered by name and works without Execute. Listeners
 * and the stored return position are dealt with before the load is requested.
 */
#include "game/player/OnTriggerChangeSceneTeleport.h"

#include "engine/core/SceneManager.h"
#include "game/core/AudioManager.h"
#include "game/ui/SceneLoadManager.h"

void OnTriggerChangeSceneTeleport::Execute()
{
    TriggerEventBaseClass::Execute();
    // The ground-item warning waits for the placed-object storage.
    DoTeleport();
}

void OnTriggerChangeSceneTeleport::DoTeleport()
{
    // Without a loader the whole teleport is dropped: no sound, no event, no stored position.
    if (!SceneLoadManager::HasInstance()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("Teleport");
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (forcedHereWhenReturn && spawnAbisTeleportPos) {
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        // With no active scene the position is stored under an empty scene name.
        loader->ForcedReturnPos(active ? active->name() : std::string(), spawnAbisTeleportPos->position(),
                                spawnAbisTeleportPos->eulerAngles());
    }
    OnChangeScene.Invoke();
    loader->LoadScene(_sceneName, false, false, true);
}

void OnTriggerChangeSceneTeleport::Register()
{
    engine::TypeRegistry::Component<OnTriggerChangeSceneTeleport>("OnTriggerChangeSceneTeleport")
        .Base<TriggerEventBaseClass>()
        .Field("_sceneName", &OnTriggerChangeSceneTeleport::_sceneName)
        .Field("spawnAbisTeleportPos", &OnTriggerChangeSceneTeleport::spawnAbisTeleportPos)
        .Field("forcedHereWhenReturn", &OnTriggerChangeSceneTeleport::forcedHereWhenReturn)
        .Field("OnChangeScene", &OnTriggerChangeSceneTeleport::OnChangeScene)
        .Method("DoTeleport", &OnTriggerChangeSceneTeleport::DoTeleport);
}
