/*
 * Changes scenes behind a loading screen. LoadScene checks the request and records where the
 * player comes from, then StartSceneTransition saves, locks the player, shows the screen and hands
 * the target to sceneChanger after a delay. CheckLoadAsync takes over when progress reaches 1: it
 * frees the player, runs the arrival step if asked and schedules the hide. A failed load goes
 * through FailedLoad, which releases the same locks. isInLoading, previousSceneName and the
 * arrival flags carry the state from one stage to the next, so they must be set before the load
 * starts.
 */
#include "game/ui/screens/SceneLoadManager.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/PlayerArrival.h"
#include "game/interface/SceneTeleporters.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

namespace {

// Seconds between showing the loading screen and starting the load.
constexpr float kStartDelay = 1.0f;
// Seconds the screen stays after a load that began in the main menu, in place of
// delayAfterFinishedLoading.
constexpr float kDelayAfterMainMenu = 4.0f;

} // namespace

void SceneLoadManager::OnSingletonInit() { loadingJoin_.Join(this); }

std::string SceneLoadManager::ActiveSceneName()
{
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->name() : std::string();
}

// A scene exists when content resolves "Scenes/" plus its name with the .json extension. An empty
// name is refused before the lookup.
bool SceneLoadManager::SceneExists(const std::string& sceneName)
{
    std::string why;
    return !sceneName.empty() && engine::Content::Resolve("Scenes/" + sceneName, {".json"}, why).has_value();
}

void SceneLoadManager::LoadScene(std::string sceneName, bool a, bool b, bool t)
{
    if (!SceneExists(sceneName)) {
        engine::Log::Error("SceneLoadManager: there is no scene '{}'; staying in '{}'", sceneName, ActiveSceneName());
        return;
    }
    if (isInLoading) {
        engine::Log::Warning("SceneLoadManager: a scene change is under way; '{}' is not loaded again", sceneName);
        return;
    }
    // Recorded now because the active scene will be another one after the load. The hide delay and
    // the choice of teleporter both read it then.
    previousSceneName = ActiveSceneName();
    arriveInPlaceA = a;
    arriveInPlaceB = b;
    teleportOnArrival = t;
    // Museum to city, city to museum, and changes from or to the main menu start at once. Any
    // other pair, such as museum to a third scene, goes through ShowAdsWhenTeleport, and the
    // transition starts from its callback.
    const bool direct = (previousSceneName == museumSceneName && sceneName == citySceneName) ||
                        (previousSceneName == citySceneName && sceneName == museumSceneName) || previousSceneName == mainMenuSceneName ||
                        sceneName == mainMenuSceneName;
    if (direct) {
        StartSceneTransition(sceneName);
        return;
    }
    engine::Ref<SceneLoadManager> self(this);
    ExternalManager::Instance()->ShowAdsWhenTeleport([self, sceneName] {
        if (self) self->StartSceneTransition(sceneName);
    });
}

// With the last argument false, CheckLoadAsync skips the arrival step, so the player is neither
// scaled nor moved by the loader.
void SceneLoadManager::MainMenuPlayBtn() { LoadScene(museumSceneName, false, false, false); }

void SceneLoadManager::GoToMainMenu() { LoadScene(mainMenuSceneName, false, false, false); }

void SceneLoadManager::ForcedReturnPos(std::string sceneName, glm::vec3 position, glm::vec3 euler)
{
    forcedReturnScene = std::move(sceneName);
    forcedReturnPosition = position;
    forcedReturnEuler = euler;
}

void SceneLoadManager::StartSceneTransition(const std::string& target)
{
    // The save comes before the load, while the old scene is still active, and only where a
    // GameManager exists.
    if (GameManager::HasInstance())
        if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, false);
    HoldPlayer(true);
    ShowLoadingScreen(false, true, {}, {});
    // The delay ignores the time scale, so a paused game still changes scene. Without a changer
    // the attempt ends in FailedLoad, which undoes the locks and the screen.
    engine::Tween::DelayedCall(gameObject(), kStartDelay, [this, target] {
        if (sceneChanger) sceneChanger->ChangeScene(target);
        else FailedLoad();
    }).SetIgnoreTimeScale();
}

void SceneLoadManager::ShowLoadingScreen(bool pauseAtEnd, bool showTip, std::function<void()> onStart, std::function<void()> onDone)
{
    isInLoading = true;
    GameInputManager::SetHeld({InputLock::EscapeDisabled}, this, true);
    if (onStart) onStart();
    if (loadingTipsText) {
        loadingTipsText->gameObject()->SetActive(showTip);
        if (showTip && !loadingTipsStringIds.empty())
            loadingTipsText->SetStringID(
                loadingTipsStringIds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(loadingTipsStringIds.size())))]);
    }
    if (canvasObject) canvasObject->SetActive(true);
    engine::Ref<SceneLoadManager> self(this);
    auto done = [self, pauseAtEnd, onDone = std::move(onDone)] {
        // isInLoading is tested again because the screen may have been asked to hide while it was
        // still opening. A pause taken after that hide would have no matching release.
        if (pauseAtEnd && self && self->isInLoading) GameInputManager::SetHeld({InputLock::Pause}, self.get(), true);
        if (onDone) onDone();
    };
    PlayAnims(true, std::move(done));
}

void SceneLoadManager::HideLoadingScreen(std::function<void()> onStart, std::function<void()> onDone)
{
    // Cleared first, so onStart already sees the loading as over and an opening animation that
    // ends late takes no pause.
    isInLoading = false;
    if (onStart) onStart();
    GameInputManager::SetHeld({InputLock::EscapeDisabled, InputLock::Pause}, this, false);
    engine::Ref<engine::GameObject> canvas = canvasObject;
    auto done = [canvas, onDone = std::move(onDone)] {
        // The canvas goes inactive only after the leading close animation ends; earlier, the
        // animation would not be seen.
        if (canvas) canvas->SetActive(false);
        if (onDone) onDone();
    };
    PlayAnims(false, std::move(done));
}

// The first animation alone carries done, so the callback runs once however many animations there
// are. If the first is missing, done runs at once and the others are not played.
void SceneLoadManager::PlayAnims(bool open, std::function<void()> done)
{
    if (anims.empty() || !anims.front()) {
        done();
        return;
    }
    for (std::size_t i = 0; i < anims.size(); ++i) {
        if (!anims[i]) continue;
        std::function<void()> onDone = i == 0 ? done : std::function<void()>();
        if (open) anims[i]->AnimationOpen({}, {}, onDone);
        else anims[i]->AnimationClose({}, {}, onDone);
    }
}

// Progress below 1 is ignored. At 1 a failed load is told apart from a finished one through
// lastLoadFailed, before anything is done to the player.
void SceneLoadManager::CheckLoadAsync(float progress)
{
    if (progress < 1.0f) return;
    if (sceneChanger && sceneChanger->lastLoadFailed()) {
        FailedLoad();
        return;
    }
    // The scene's new lock manager: the player is free, Escape waits for the screen to go.
    HoldPlayer(false);
    GameInputManager::SetHeld({InputLock::EscapeDisabled}, this, isInLoading);
    if (teleportOnArrival) {
        TeleportPlayerToTeleporter();
        if (PlayerArrival* player = Registration<PlayerArrival>::Registered()) player->RefreshHeldItem();
    }
    // Coming from the main menu the wait is 4 seconds; otherwise it is delayAfterFinishedLoading,
    // 1 second by default.
    const float delay = previousSceneName == mainMenuSceneName ? kDelayAfterMainMenu : delayAfterFinishedLoading;
    engine::Tween::DelayedCall(gameObject(), delay, [this] { OnLoadingDelayElapsed(); }).SetIgnoreTimeScale();
}

void SceneLoadManager::FailedLoad()
{
    engine::Log::Error("SceneLoadManager: the scene change from '{}' failed; the player stays", previousSceneName);
    HoldPlayer(false);
    HideLoadingScreen({}, {});
}

void SceneLoadManager::HoldPlayer(bool frozen) { GameInputManager::SetHeld({InputLock::Movement, InputLock::Look}, this, frozen); }

void SceneLoadManager::OnLoadingDelayElapsed() { HideLoadingScreen({}, {}); }

void SceneLoadManager::ClearForcedReturn() { ForcedReturnPos("", glm::vec3(0.0f), glm::vec3(0.0f)); }

// The scale is applied first, whatever happens to the position. Then one rule decides the place:
// an arrive-in-place flag leaves the player where the scene has them, else a forced return for
// this scene is used, else the teleporter matching previousSceneName. The position rules need a
// GameManager and registered teleporters.
void SceneLoadManager::TeleportPlayerToTeleporter()
{
    const std::string active = ActiveSceneName();
    PlayerArrival* player = Registration<PlayerArrival>::Registered();
    float scale = defaultPlayerScale;
    for (const ScenePlayerScale& entry : scenePlayerScales)
        if (entry.sceneName == active) {
            scale = entry.playerScale;
            break;
        }
    if (player) player->SetPlayerScale(scale);
    SceneTeleporters* teleporters = Registration<SceneTeleporters>::Registered();
    if (!GameManager::HasInstance() || !teleporters) return;
    if (arriveInPlaceA || arriveInPlaceB) {
        // The flags and the forced-return record are used up together, so neither affects the next
        // arrival.
        arriveInPlaceA = arriveInPlaceB = false;
        ClearForcedReturn();
        return;
    }
    // A record for another scene is not used here and stays stored until its scene is reached, it
    // is replaced, or an in-place arrival clears it.
    if (!forcedReturnScene.empty() && forcedReturnScene == active) {
        if (player) player->TeleportPlayer(forcedReturnPosition, forcedReturnEuler, true, true);
        ClearForcedReturn();
        return;
    }
    engine::Transform* spawn = teleporters->GetTeleportPosition(previousSceneName, false);
    if (spawn && player) player->TeleportPlayer(spawn->position(), spawn->eulerAngles(), true, true);
}

// The forced-return and arrival members are not registered, since they are set at run time by
// LoadScene and ForcedReturnPos.
void SceneLoadManager::Register()
{
    engine::TypeRegistry::Record<ScenePlayerScale>("ScenePlayerScale")
        .Field("sceneName", &ScenePlayerScale::sceneName)
        .Field("playerScale", &ScenePlayerScale::playerScale);
    auto type = engine::TypeRegistry::Component<SceneLoadManager>("SceneLoadManager");
    Describe(type);
    type.Field("delayAfterFinishedLoading", &SceneLoadManager::delayAfterFinishedLoading)
        .Field("sceneChanger", &SceneLoadManager::sceneChanger)
        .Field("canvasObject", &SceneLoadManager::canvasObject)
        .Field("anims", &SceneLoadManager::anims)
        .Field("loadingTipsText", &SceneLoadManager::loadingTipsText)
        .Field("loadingTipsStringIds", &SceneLoadManager::loadingTipsStringIds)
        .Field("mainMenuSceneName", &SceneLoadManager::mainMenuSceneName)
        .Field("museumSceneName", &SceneLoadManager::museumSceneName)
        .Field("citySceneName", &SceneLoadManager::citySceneName)
        .Field("defaultPlayerScale", &SceneLoadManager::defaultPlayerScale)
        .Field("scenePlayerScales", &SceneLoadManager::scenePlayerScales)
        .Field("previousSceneName", &SceneLoadManager::previousSceneName)
        .Method("LoadScene", &SceneLoadManager::LoadScene)
        .Method("MainMenuPlayBtn", &SceneLoadManager::MainMenuPlayBtn)
        .Method("GoToMainMenu", &SceneLoadManager::GoToMainMenu)
        .Method("CheckLoadAsync", &SceneLoadManager::CheckLoadAsync)
        .Method("TeleportPlayerToTeleporter", &SceneLoadManager::TeleportPlayerToTeleporter);
}
