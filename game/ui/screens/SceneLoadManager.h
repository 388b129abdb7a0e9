#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/scenes/SceneChanger.h"
#include "game/interface/SceneLoadingState.h"
#include "game/ui/screens/ScenePlayerScale.h"

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class AnimationOpenClose;
class LocalisedTextLabel;

// Changes scenes behind a loading screen with a random tip: saves, holds the player's locks, loads the next
// scene asynchronously, places the player at the teleporter that leads back and hides the screen after a delay.
class SceneLoadManager : public Singleton<SceneLoadManager>, public SceneLoadingState {
public:
    // Seconds the loading screen stays after the new scene has loaded.
    float delayAfterFinishedLoading = 1.0f;
    // Performs the load.
    engine::Ref<SceneChanger> sceneChanger;
    // The loading-screen canvas.
    engine::Ref<engine::GameObject> canvasObject;
    // Open and close animations of the loading screen; the first is the leading one.
    std::vector<engine::Ref<AnimationOpenClose>> anims;
    // Label showing a loading tip.
    engine::Ref<LocalisedTextLabel> loadingTipsText;
    // Localisation ids of the tips.
    std::vector<std::string> loadingTipsStringIds;
    // Scene name of the main menu.
    std::string mainMenuSceneName;
    // Scene name of the museum.
    std::string museumSceneName;
    // Scene name of the city.
    std::string citySceneName;
    // Player scale in scenes without an entry below.
    float defaultPlayerScale = 1.0f;
    // Player scale per scene.
    std::vector<ScenePlayerScale> scenePlayerScales;
    // The active scene's name when the last change began.
    std::string previousSceneName;
    // Forced-return record: the scene in which it applies (empty: none).
    std::string forcedReturnScene;
    // Forced-return record: position.
    glm::vec3 forcedReturnPosition{0.0f};
    // Forced-return record: euler angles in degrees.
    glm::vec3 forcedReturnEuler{0.0f};
    // Arrive without teleport.
    bool arriveInPlaceA = false;
    // Same effect as arriveInPlaceA.
    bool arriveInPlaceB = false;
    // Run the arrival step when the load completes.
    bool teleportOnArrival = false;

    // True from the moment the loading screen is asked to show until it is asked to hide.
    bool IsInLoading() const override { return isInLoading; }
    // Begins a change to the scene; an unknown scene (error line) or a change while one is under way (warning) is refused.
    void LoadScene(std::string sceneName, bool arriveInPlaceA, bool arriveInPlaceB, bool teleportOnArrival);
    // Loads the museum from the main menu.
    void MainMenuPlayBtn();
    // Loads the main menu.
    void GoToMainMenu();
    // Sets the forced-return record.
    void ForcedReturnPos(std::string sceneName, glm::vec3 position, glm::vec3 euler);
    // Listener of the changer's progress: at 1, unfreezes, places the player and schedules the hide.
    void CheckLoadAsync(float progress);
    // The arrival step in the new scene: scale, then forced-return point or the teleporter leading back.
    void TeleportPlayerToTeleporter();
    // Shows the loading screen (with a random tip when asked) and holds Escape until it hides; holds
    // the pause at the end of its animation when asked.
    void ShowLoadingScreen(bool pauseAtEnd, bool showTip, std::function<void()> onStart, std::function<void()> onDone);
    // Hides the loading screen and lets go of the loader's Escape and pause locks (time runs again once
    // no other owner holds the pause).
    void HideLoadingScreen(std::function<void()> onStart, std::function<void()> onDone);
    // Adds the type to the content registry.
    static void Register();

protected:
    void OnSingletonInit() override;

private:
    void StartSceneTransition(const std::string& target);
    // Holds (or lets go of) the player's movement and look in the scene's input locks, the loader as owner.
    void HoldPlayer(bool frozen);
    void OnLoadingDelayElapsed();
    // Plays the open or close animation of every element; done runs when the first one ends (at once without one).
    void PlayAnims(bool open, std::function<void()> done);
    void FailedLoad();
    void ClearForcedReturn();
    static std::string ActiveSceneName();
    static bool SceneExists(const std::string& sceneName);

    bool isInLoading = false;
    // Its registration as the loading state in use.
    Registration<SceneLoadingState>::Handle loadingJoin_;
};
