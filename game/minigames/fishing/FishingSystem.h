#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/minigames/fishing/FishingAudio.h"
#include "game/minigames/host/MinigameID.h"
#include "game/minigames/host/simpleFSM.h"

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class Animator;
class AudioSource;
class GameObject;
} // namespace engine
class ButtonWithSound;
class FishingBar;
class FishingRod;
class FishingSpot;
class LocalisedTextLabel;

// The scene's fishing: cast at a spot, wait for a bite, pull in its window, reel with the fishing bar to a
// full meter, and the caught fish flies in an arc into the spot's basket. Each change of state and each
// result writes a debug line ("fishing: ...").
class FishingSystem : public SceneInstance<FishingSystem> {
public:
    // Adds the type and its enumeration to the content registry.
    static void Register();

    // The states of a game.
    enum class FishingState { IDLE = 0, STARTFISHING = 1, FISHING = 2, PULLINGFISH = 3, DONEFISHING = 4 };

    // The minigame's states.
    simpleFSM<FishingState> stateMachine;
    // Id given to the minigame host.
    MinigameID minigameID = MinigameID::MinigameFishing;
    // Shortest wait for a bite, in seconds.
    float minFishWaitTime = 2.0f;
    // Longest wait for a bite, in seconds.
    float maxFishWaitTime = 5.0f;
    // Seconds a bite lasts.
    float fishBiteWindow = 1.5f;
    // The bar; hidden outside reeling.
    engine::Ref<FishingBar> fishingBar;
    // The on-screen pull button.
    engine::Ref<ButtonWithSound> fishingButton;
    // The button's label.
    engine::Ref<LocalisedTextLabel> fishingButtonText;
    // Selects the spot's normal table.
    bool usingGoldenRod = false;
    // Selects the spot's normal table.
    bool usingPremiumBait = false;
    // Hand model with the rod, shown while fishing.
    engine::Ref<engine::GameObject> fishingHand;
    // Drives the hand: trigger "isCasting", bool "isPulling", trigger "Pull".
    engine::Ref<engine::Animator> handAnimation;
    // Bite, lure-dip and other one-shot sounds.
    engine::Ref<engine::AudioSource> audioSource;
    // The reel loop.
    engine::Ref<engine::AudioSource> reelingAudioSource;
    // The reel loop's sound.
    FishingAudio reelAudio;
    // The bite's sound.
    FishingAudio fishBiteAudio;
    // The lure's dip into the water.
    FishingAudio lureDipAudio;
    // The rod that is used.
    engine::Ref<FishingRod> normalRod;
    // FishCaught or FishLost, run on entering DONEFISHING.
    std::function<void()> pendingResult;
    // Time left until the next bite.
    float biteWaitTimer = 0.0f;
    // Time left of the current bite.
    float biteWindowTimer = 0.0f;
    // Progress of the caught fish's flight.
    float flightProgress = 0.0f;
    // Upper clamp of the flight's progress; reaching it lands the fish in the basket.
    float flightProgressMax = 3.0f;
    // Wait for the hand animation in STARTFISHING and DONEFISHING.
    float animationWait = 0.0f;
    // Arc height of the flight; 3 once a result is known.
    float flightHeight = 0.0f;
    // The item on the hook.
    std::shared_ptr<BuildSystem::BuildItem> hookedFish;
    // True while waiting, false during a bite.
    bool waitingForBite = false;
    // The caught fish has reached the basket.
    bool fishInBasket = false;
    // The caught fish's object during its flight.
    engine::Ref<engine::GameObject> flyingFish;
    // The rod in use.
    engine::Ref<FishingRod> currentRod;
    // Trigger of the cast.
    std::string castingParam = "isCasting";
    // Bool held while reeling.
    std::string pullingParam = "isPulling";
    // Trigger of a pull without reeling.
    std::string pullParam = "Pull";

    // The spot of the running game.
    FishingSpot* currentSpot() const { return currentSpot_.get(); }
    // Sets the spot of the running game.
    void SetCurrentSpot(FishingSpot* spot);
    // True when a game can start at the spot: no game runs and the bar has a difficulty row to reel
    // with; a refusal writes an error naming the spot.
    bool CanFishAt(const FishingSpot& spot) const;
    // Begins a game at the current spot.
    void StartFishing();
    // The pull input: reels in PULLINGFISH, pulls the rod in FISHING, nothing otherwise.
    void FishingInteract();
    // Pulls the rod: a hooked fish starts reeling, otherwise the game ends empty.
    void PullRod();
    // Stops the bar's pointer while reeling.
    void PullReel();
    // Called by the basket: the flying fish has arrived; gravity pulls it in.
    void FishInsideBasket();
    // True when the object (or one of its parents) is the fish in flight.
    bool IsFlyingFish(const engine::GameObject* object) const;
    // Takes the normal rod.
    void EquipRod();
    // Hides the bar, forgets the fish and gives the spot back.
    void ResetFishingSystem();
    // The state of the game.
    FishingState state() const { return stateMachine.currentState; }
    // The arc of a flight: the line from start to end at t (clamped), raised by 4 h t (1 - t).
    static glm::vec3 FishArc(glm::vec3 start, glm::vec3 end, float height, float t);

protected:
    // Runs when the system starts: builds the state table, goes idle and hides the bar and the button.
    void OnStart() override;
    // Runs every frame: ticks the machine, then the F key pulls.
    void OnUpdate() override;

private:
    // Runs on entering STARTFISHING: the reel sound, the cast animation and the rod.
    void Cast();
    // Runs every tick of STARTFISHING: after the cast animation the line goes out and fishing begins.
    void CastWait();
    // Runs on entering FISHING: the pull button and a random wait for a bite.
    void BeginWaiting();
    // Runs every tick of FISHING: bites come after their wait and pass after the bite window.
    void BiteCycle();
    // Runs on entering PULLINGFISH: the reel button, the pulling animation and the bar with the spot's row.
    void BeginReeling();
    // Runs every tick of PULLINGFISH: a full meter catches the fish, an empty one loses it.
    void CheckBar();
    // Runs on leaving PULLINGFISH: the reel sound stops and the bar hides.
    void EndReeling();
    // Runs on entering DONEFISHING: hides the button and runs the pending result.
    void Resolve();
    // Runs every tick of DONEFISHING: the hand's wait and the fish's flight, then back to IDLE.
    void DoneWaitAndFlight();
    // Runs on leaving DONEFISHING: the closing fade and the host's colliders back.
    void FinishGame();
    // The catch: achievements, the special table's cooldown, the fish's object and the ad occasion.
    void FishCaught();
    // The loss: the hook is empty and the loose banner shows.
    void FishLost();
    // The game's end once the closing fade is back; banner with an empty end.
    void EndGame(bool caught);
    // Reels the line in and stops the bite effect.
    void StopRodEffects();
    // A new random wait for the next bite.
    void NewBiteWait();
    // Label and visibility of the pull button for the state.
    void UpdateFishingButton(FishingState state);
    // One fade: at black the hands swap and the player is put at the spot; done runs when it is back.
    void SetFishingHand(bool show, std::function<void()> done);
    // Lands the fish in the basket when its flight has run out or it never flew.
    void ArriveAtBasket();
    // Puts the flying fish at a position of its flight.
    void MoveFish(glm::vec3 position);
    // Plays the reel sound as a loop.
    void StartReelLoop();
    // Stops the reel sound.
    void StopReelLoop();
    // Lets a looping one-shot sound end after its current pass.
    void StopAudioLoop();
    // Plays a sound once, or as the one-shot source's loop.
    void PlayFishingAudio(const FishingAudio& audio);
    // Seconds of the hand animation now playing (one per playing clip of its first layer).
    float HandAnimationWait() const;
    // Shows or hides the bar.
    void SetBarActive(bool active);

    // The spot of the running game.
    engine::Ref<FishingSpot> currentSpot_;
};
