#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/host/MinigameID.h"
#include "game/minigames/timed/TimedMinigameSystem.h"
#include "game/minigames/treasure/Difficulty.h"
#include "game/minigames/treasure/TreasureHuntState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
class LocalisedTextLabel;
class PickablesScript;
class TreasureHuntNPC;
class TreasureSpawnPos;

// The treasure hunt: paid for at the NPC, treasures are hidden at free spawn points and handed in one
// at a time for bonus time; handing in all before the time runs out wins a stack of a reward item.
class TreasureHuntSystem : public TimedMinigameSystem<TreasureHuntSystem, TreasureHuntState> {
public:
    // Adds the type and its records to the content registry.
    static void Register();
    // The states of a game.
    using TreasureHuntState = ::TreasureHuntState;
    // The game-over text and the cooldown of the hunt.
    static constexpr const char* kGameOverID = "ui-treasure-hunt-game-over";
    static constexpr const char* kCooldownID = "treasure-hunt";
    // View distance while the player looks over the hunting ground.
    static constexpr float kPlayViewDistance = 300.0f;
    // Share of the play time left at which the treasures light up once more.
    static constexpr float kLowTimeShare = 0.25f;

    TreasureHuntSystem();

    // Id given to the minigame host.
    MinigameID minigameID = MinigameID::MinigameTreasureHunt;
    // The handed-in counter.
    engine::Ref<LocalisedTextLabel> itemFoundCounter;
    // String id of the go text.
    std::string gameStartTextID;
    // The difficulties.
    std::vector<Difficulty> huntDifficulty;
    // The treasure item; its template must carry a PickablesScript.
    std::shared_ptr<BuildSystem::BuildItem> treasure;
    // Seconds added per treasure handed in.
    float bonusTime = 0.0f;
    // Seconds left.
    float durationCounter = 0.0f;
    // Treasures of the running game.
    int treasureToFind = 0;
    // Parent of the placed treasures.
    engine::Ref<engine::Transform> spawnTreasureRoot;
    // Where the player starts, with its rotation.
    engine::Ref<engine::Transform> playerPlayPosition;
    // Where reward items are spawned.
    engine::Ref<engine::Transform> rewardSpawnPos;
    // Carried in the scene data; not used at run time.
    engine::Ref<engine::Transform> spawnPosRoot;
    // The hunt's NPC.
    engine::Ref<TreasureHuntNPC> npcTreasureHunt;
    // The hiding places.
    std::vector<engine::Ref<TreasureSpawnPos>> treasureSpawnPos;
    // Seconds a highlight lasts.
    float treasureHighlightDur = 3.0f;
    // The difficulty of the next or running game.
    std::optional<Difficulty> currentDifficulty;
    // Treasure objects lying in the world that belong to the game.
    std::vector<engine::Ref<PickablesScript>> spawnedTreasures;
    // Treasures handed in.
    int treasuresFound = 0;
    // The highlight still due at a quarter of the time.
    std::function<void()> lowTimeHighlight;
    // The table chosen when the game was paid; none outside a game.
    const ItemDropChances* rewardTable = nullptr;

    // Pays and starts a game at the current difficulty (bound to the play dialogue's acceptance);
    // refused outside IDLE, without a difficulty, spawn points or a usable treasure, and when the
    // balance no longer covers the price.
    void InitializeGame();
    // Counts one treasure handed in (bound to the hand-in trigger's event) while the timed part runs.
    void TreasureSubmited();
    // The treasure was picked up: its point is free and the world no longer holds it.
    void TreasurePickUp(TreasureSpawnPos* point, PickablesScript* treasureObject);
    // A carried treasure was thrown: it lies in the world again.
    void TreasureThrown(PickablesScript* treasureObject);
    // Lights up every point that holds a treasure.
    void HighlightTreasures();
    // Ends the game at once as a failure.
    void ConfirmAbortGame() override;
    // Every item the hunt can give, each once.
    std::vector<Item> GetRewardList() const;

protected:
    // Runs at the start of the first frame: builds the states, takes the input manager, picks a difficulty.
    void OnStart() override;
    // Runs when the system stops: its locks go, and a running game gives back what it took.
    void OnDisable() override;

private:
    // Why a game cannot start now; empty when it can.
    std::string Refusal() const;
    // Hides up to count treasures at shuffled free points; the number placed.
    int PlaceTreasures(int count);
    // A difficulty drawn at random, its price told to the NPC; none without difficulties.
    std::optional<Difficulty> PickDifficulty();
    void Prepare();
    void Countdown();
    void TickTimer();
    void GameOver();
    void FinishTreasureHunt();
    void GiveTreasureReward();
    void UpdateFoundCounter();
    // Takes every treasure out of the bag and the hand.
    void RemoveCarriedTreasures() const;
    // Destroys the world treasures, frees the points and forgets the game's table.
    void ClearLeftovers();
    void ResetTreasureHunt();
    void StopPlayed();
    // The player's view distance: the hunting ground's, or back to the saved setting.
    static void ViewDistance(float distance);
};
