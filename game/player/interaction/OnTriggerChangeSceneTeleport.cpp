/*
 * Takes the player to another scene, asking first when placed objects call for a warning. Execute
 * either opens the question, whose yes answer calls DoTeleport, or calls it directly. DoTeleport
 * checks the loader before it has any effect, then records the return point, raises its event and
 * starts the load, in that order.
 */
#include "game/player/interaction/OnTriggerChangeSceneTeleport.h"

#include "engine/core/SceneManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/screens/SceneLoadManager.h"

void OnTriggerChangeSceneTeleport::Execute()
{
    // The base action runs before the question, so it has happened even when the player then
    // declines.
    TriggerEventBaseClass::Execute();
    UIUtilityManager* ui = UIUtilityManager::Instance();
    if (ui && PlacedObjectStorage::HasInstance() && PlacedObjectStorage::Instance()->ShouldShowPopUpWarning()) {
        // The answer comes after this method has returned, so the callback holds a reference and
        // tests it in case the teleporter is gone by then.
        engine::Ref<OnTriggerChangeSceneTeleport> self(this);
        auto onYes = [self] {
            if (self) self->DoTeleport();
        };
        ui->ShowPopUpWindow2Btns("general-alert", glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), "popup-ground-item-teleport-warning-desc", nullptr,
                                 onYes, {}, "general_ok", "general_no", true);
        // Without this return the scene would change before the player has answered.
        return;
    }
    DoTeleport();
}

void OnTriggerChangeSceneTeleport::DoTeleport()
{
    if (!SceneLoadManager::HasInstance()) return;
    // A press while the loader is up changes nothing, not even the forced-return point.
    if (SceneLoadManager::Instance()->IsInLoading()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("Teleport");
    SceneLoadManager* loader = SceneLoadManager::Instance();
    // Needs both the flag and a spawn point; without the point the teleport goes ahead and records
    // nothing.
    if (forcedHereWhenReturn && spawnAbisTeleportPos) {
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        loader->ForcedReturnPos(active ? active->name() : std::string(), spawnAbisTeleportPos->position(),
                                spawnAbisTeleportPos->eulerAngles());
    }
    // Listeners run before the load is requested, so they still act in the scene being left.
    OnChangeScene.Invoke();
    loader->LoadScene(_sceneName, false, false, true);
}

// DoTeleport is registered for content too; calling it that way skips the base action and the
// warning.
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
