/*
 * Runs a paid treasure hunt as a state machine whose steps are handed to the timed minigame base
 * as callbacks. InitializeGame checks, charges and hides the treasures, then Prepare, Countdown,
 * TickTimer, GameOver and FinishTreasureHunt carry the game from STARTING back to IDLE. Pick-up,
 * throw and hand-in events change the shared counters, the list of treasures lying in the world
 * and the used flags of the spawn points. A win is treasuresFound being equal to treasureToFind,
 * so both must stay untouched until FinishTreasureHunt has read them. The price, play time and
 * rewards come from currentDifficulty, which is drawn before the player pays and again after each
 * finished game.
 */
#include "game/minigames/treasure/TreasureHuntSystem.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/data/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/host/MinigameManager.h"
#include "game/minigames/treasure/TreasureHuntNPC.h"
#include "game/minigames/treasure/TreasureSpawnPos.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickablesScript.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

namespace {

// One win passes all three ids on together, so each of these achievements gains 1 from the same
// game.
const std::vector<std::string> kHuntAchievements{"achievement-treasure-hunt-1", "achievement-treasure-hunt-2",
                                                 "achievement-treasure-hunt-3"};

} // namespace

TreasureHuntSystem::TreasureHuntSystem()
    : TimedMinigameSystem(kCooldownID, "ui-treasure-hunt-abort-game-title", "ui-treasure-hunt-abort-game-desc")
{
}

// The strings are the names under which content refers to the fields and methods, so renaming a
// member must leave its string alone. currentDifficulty, lowTimeHighlight and rewardTable are left
// out because they are built at run time.
void TreasureHuntSystem::Register()
{
    Difficulty::Register();
    // These numbers repeat the values of the TreasureHuntState enum and have to change together
    // with it.
    engine::TypeRegistry::Enum<TreasureHuntState>({{"IDLE", 0}, {"STARTING", 1}, {"GAMEPLAY", 2}, {"ENDING", 3}});
    auto type = engine::TypeRegistry::Component<TreasureHuntSystem>("TreasureHuntSystem");
    type.Field("minigameID", &TreasureHuntSystem::minigameID)
        .Field("itemFoundCounter", &TreasureHuntSystem::itemFoundCounter)
        .Field("gameStartTextID", &TreasureHuntSystem::gameStartTextID)
        .Field("huntDifficulty", &TreasureHuntSystem::huntDifficulty)
        .Field("treasure", &TreasureHuntSystem::treasure)
        .Field("bonusTime", &TreasureHuntSystem::bonusTime)
        .Field("durationCounter", &TreasureHuntSystem::durationCounter)
        .Field("treasureToFind", &TreasureHuntSystem::treasureToFind)
        .Field("spawnTreasureRoot", &TreasureHuntSystem::spawnTreasureRoot)
        .Field("playerPlayPosition", &TreasureHuntSystem::playerPlayPosition)
        .Field("rewardSpawnPos", &TreasureHuntSystem::rewardSpawnPos)
        .Field("spawnPosRoot", &TreasureHuntSystem::spawnPosRoot)
        .Field("npcTreasureHunt", &TreasureHuntSystem::npcTreasureHunt)
        .Field("treasureSpawnPos", &TreasureHuntSystem::treasureSpawnPos)
        .Field("treasureHighlightDur", &TreasureHuntSystem::treasureHighlightDur)
        .Field("spawnedTreasures", &TreasureHuntSystem::spawnedTreasures)
        .Field("treasuresFound", &TreasureHuntSystem::treasuresFound)
        .Method("InitializeGame", &TreasureHuntSystem::InitializeGame)
        .Method("TreasureSubmited", &TreasureHuntSystem::TreasureSubmited)
        .Method("TreasurePickUp", &TreasureHuntSystem::TreasurePickUp)
        .Method("TreasureThrown", &TreasureHuntSystem::TreasureThrown)
        .Method("HighlightTreasures", &TreasureHuntSystem::HighlightTreasures);
    Describe(type);
}

// An empty difficulty list is logged but does not stop the start: currentDifficulty stays empty
// and Refusal then turns down each attempt to play.
void TreasureHuntSystem::OnStart()
{
    StartMachine([this] { Prepare(); }, [this] { Countdown(); }, [this] { TickTimer(); }, [this] { GameOver(); },
                 [this] { FinishTreasureHunt(); });
    if (huntDifficulty.empty()) engine::Log::Error("TreasureHuntSystem on '{}': the hunt has no difficulties; no game can start", name());
    currentDifficulty = PickDifficulty();
}

void TreasureHuntSystem::OnDisable()
{
    // Comes before the IDLE check because locks can outlast the game: FinishTreasureHunt leaves
    // the return of Movement and Look to a callback it gives the NPC.
    ReleaseAll();
    if (state() == TreasureHuntState::IDLE) return;
    ViewDistance(kNoOverride);
    StopPlayed();
    // A hunt cut short (a scene change) takes back what the player carries too.
    RemoveCarriedTreasures();
    ClearLeftovers();
    // Assigned directly instead of going through ChangeState, since the hunt is dropped here and
    // not played to its end.
    stateMachine.currentState = TreasureHuntState::IDLE;
}

// The result is a copy, so later changes to huntDifficulty do not touch a running game. The NPC is
// told the price here, and InitializeGame charges the playCost of that same copy, which keeps the
// announced and the paid price equal.
std::optional<Difficulty> TreasureHuntSystem::PickDifficulty()
{
    if (huntDifficulty.empty()) return std::nullopt;
    // The drawn number is used directly as an index, so this relies on the upper bound of Range
    // being exclusive: three difficulties give 0, 1 or 2.
    const Difficulty picked = huntDifficulty[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(huntDifficulty.size())))];
    if (npcTreasureHunt) npcTreasureHunt->InitNPC(picked.playCost);
    return picked;
}

// Tests run from missing setup to the player's balance, and the first that fails supplies the text
// for the log. Nothing is changed here, so it can be called before any payment.
std::string TreasureHuntSystem::Refusal() const
{
    if (!currentDifficulty) return "there is no difficulty to play";
    if (currentDifficulty->treasureCount < 1) return "the difficulty hides no treasure";
    // A point counts only if it has a spawnPos. Its isUsed flag is not looked at, because
    // InitializeGame calls ClearLeftovers, which frees all points, before it places anything.
    const bool anyPoint = std::any_of(treasureSpawnPos.begin(), treasureSpawnPos.end(),
                                      [](const engine::Ref<TreasureSpawnPos>& point) { return point && point->spawnPos; });
    if (!anyPoint) return "there are no spawn points";
    const std::shared_ptr<engine::Template> prefab = treasure ? treasure->Prefab() : nullptr;
    // PlaceTreasures uses the PickablesScript of each new object without a check of its own and
    // depends on this test.
    if (!prefab || !prefab->RootHasComponent("PickablesScript")) return "the treasure item has no template with a PickablesScript";
    // A balance equal to the price is enough: with 50 in hand and a price of 50 the comparison is
    // false and the game may start.
    if (GameManager::Instance()->GetCurrency(CurrencyType::Lp) < static_cast<float>(currentDifficulty->playCost))
        return "the balance no longer covers the price";
    return {};
}

// The order matters. All reasons to refuse are tested before the price is taken, old treasures are
// cleared before new ones are placed, and the time, target and reward table are set before
// STARTING begins the steps that read them.
void TreasureHuntSystem::InitializeGame()
{
    // A second call during a game ends here, so the player is not charged twice.
    if (state() != TreasureHuntState::IDLE) return;
    if (const std::string why = Refusal(); !why.empty()) {
        engine::Log::Error("TreasureHuntSystem on '{}': the game cannot start: {}", name(), why);
        return;
    }
    if (MinigameManager::HasInstance()) MinigameManager::Instance()->MinigamePlayed(minigameID);
    // Treasures kept from a run that never ended (a quit mid-hunt) do not count in this one.
    RemoveCarriedTreasures();
    // Has to run before PlaceTreasures and PickRewardTable, as it frees the points, empties
    // spawnedTreasures and sets rewardTable to null.
    ClearLeftovers();
    if (npcTreasureHunt) npcTreasureHunt->EnableDialogInteraction(false);
    GameManager::Instance()->AddCurrency(CurrencyType::Lp, -static_cast<float>(currentDifficulty->playCost), false);
    durationCounter = currentDifficulty->playtimeDuration;
    // The target is the number of points chosen, not the number asked for: 5 asked for with 3 free
    // points gives a target of 3.
    treasureToFind = PlaceTreasures(currentDifficulty->treasureCount);
    // The table belongs to currentDifficulty, so that value must not be replaced while rewardTable
    // is still needed.
    rewardTable = PickRewardTable(currentDifficulty->completeReward, currentDifficulty->specialReward);
    stateMachine.ChangeState(TreasureHuntState::STARTING);
}

// Collects the usable points, shuffles them and takes the first ones, so no point is chosen twice
// in a game.
int TreasureHuntSystem::PlaceTreasures(int count)
{
    std::vector<TreasureSpawnPos*> free;
    for (const engine::Ref<TreasureSpawnPos>& point : treasureSpawnPos)
        if (point && point->spawnPos && !point->isUsed) free.push_back(point.get());
    // A Fisher-Yates shuffle from the back: with 4 points i runs 4, 3, 2, and each step swaps the
    // last open slot with one drawn from 0 to i - 1. Lists of zero or one point skip the loop.
    for (std::size_t i = free.size(); i > 1; --i)
        std::swap(free[i - 1], free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    const int placed = std::min(count, static_cast<int>(free.size()));
    if (placed < count)
        engine::Log::Warning("TreasureHuntSystem on '{}': {} treasures asked for, {} free spawn points; {} are hidden", name(), count,
                             free.size(), placed);
    const std::shared_ptr<engine::Template> prefab = treasure->Prefab();
    for (int i = 0; i < placed; ++i) {
        TreasureSpawnPos* point = free[static_cast<std::size_t>(i)];
        engine::GameObject* made = prefab->Instantiate(spawnTreasureRoot.get());
        if (!made) continue;
        made->transform()->SetPosition(point->spawnPos->position());
        made->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        PickablesScript* pickable = made->GetComponent<PickablesScript>();
        // The listeners below keep these handles instead of raw pointers, since the events may
        // fire long after this loop has ended.
        engine::Ref<TreasureSpawnPos> at(point);
        engine::Ref<PickablesScript> held(pickable);
        pickable->onItemPickedUp.AddListener(this, [this, at, held] { TreasurePickUp(at.get(), held.get()); });
        pickable->OnThrown.AddListener(this, [this, held] { TreasureThrown(held.get()); });
        spawnedTreasures.emplace_back(pickable);
        // HighlightTreasures goes by this flag, so a point lights up from here until its treasure
        // is picked up.
        point->isUsed = true;
        engine::Log::Debug("treasure hunt: a treasure is hidden at '{}'", point->name());
    }
    return placed;
}

// The two button locks are taken at once and last until FinishTreasureHunt. Movement is locked
// inside the transition's callback, together with the teleport and the wide view, and the final
// callback moves on to GAMEPLAY.
void TreasureHuntSystem::Prepare()
{
    Hold({InputLock::TopRightBtnsDisabled, InputLock::EscapeDisabled}, true);
    SetupTransition(
        true, true,
        [this] {
            Hold({InputLock::Movement}, true);
            if (PlayerScript* player = PlayerScript::HasInstance() ? PlayerScript::Instance() : nullptr; player && playerPlayPosition)
                player->TeleportPlayer(playerPlayPosition->position(), playerPlayPosition->eulerAngles(), true, false);
            ViewDistance(kPlayViewDistance);
        },
        [this] { stateMachine.ChangeState(TreasureHuntState::GAMEPLAY); });
}

// GAMEPLAY begins with the go sequence, and the clock does not run yet. The last callback opens
// the hand-in, returns the controls and the normal view and sets isPlaying, which TickTimer and
// TreasureSubmited wait for.
void TreasureHuntSystem::Countdown()
{
    HighlightTreasures();
    // Arms the late highlight anew for this game; TickTimer empties it when it fires.
    lowTimeHighlight = [this] { HighlightTreasures(); };
    ShowGoSequence(
        gameStartTextID, true,
        [this] {
            UpdateTimerText(durationCounter);
            UpdateFoundCounter();
        },
        [this] {
            if (npcTreasureHunt) npcTreasureHunt->EnableSubmitInteraction(true);
            Hold({InputLock::Movement, InputLock::Look}, false);
            ViewDistance(kNoOverride);
            isPlaying = true;
        });
}

void TreasureHuntSystem::TickTimer()
{
    // Once the time has reached zero, by running out or by an abort, further ticks do nothing and
    // cannot ask for ENDING again.
    if (!isPlaying || durationCounter <= 0.0f) return;
    durationCounter -= engine::Time::deltaTime();
    // With 120 seconds of play time this fires at 30 seconds or less. The function is emptied
    // before it is called, so bonus time that lifts the clock above 30 again does not bring a
    // second highlight.
    if (currentDifficulty && durationCounter <= currentDifficulty->playtimeDuration * kLowTimeShare && lowTimeHighlight)
        std::exchange(lowTimeHighlight, {})();
    // If the last treasure is handed in just before the time runs out, the game still counts as
    // won, because GameOver and FinishTreasureHunt compare the counts and not the clock.
    if (durationCounter <= 0.0f || treasuresFound == treasureToFind) stateMachine.ChangeState(TreasureHuntState::ENDING);
    UpdateTimerText(durationCounter);
}

// Does not end the game itself; TickTimer notices the full count on its next run. The bonus has no
// upper limit, so the clock can rise above the starting play time.
void TreasureHuntSystem::TreasureSubmited()
{
    if (!isPlaying) return;
    durationCounter += bonusTime;
    treasuresFound += 1;
    UpdateFoundCounter();
    HighlightTreasures();
}

// Freeing the point stops it from being highlighted, and leaving the list keeps ClearLeftovers
// from destroying an object the player now carries.
void TreasureHuntSystem::TreasurePickUp(TreasureSpawnPos* point, PickablesScript* treasureObject)
{
    if (point) point->isUsed = false;
    std::erase_if(spawnedTreasures, [treasureObject](const engine::Ref<PickablesScript>& each) { return each.get() == treasureObject; });
}

// Back in the list, the treasure is destroyed with the other leftovers. It gets no spawn point
// again, so highlights no longer show where it lies.
void TreasureHuntSystem::TreasureThrown(PickablesScript* treasureObject)
{
    if (treasureObject) spawnedTreasures.emplace_back(treasureObject);
}

void TreasureHuntSystem::HighlightTreasures()
{
    for (const engine::Ref<TreasureSpawnPos>& point : treasureSpawnPos)
        if (point && point->isUsed) point->ActiveParticle(treasureHighlightDur);
}

void TreasureHuntSystem::UpdateFoundCounter()
{
    if (engine::Label* label = itemFoundCounter ? itemFoundCounter->label() : nullptr)
        label->SetText(std::to_string(treasuresFound) + "/" + std::to_string(treasureToFind));
}

// Setting the clock to zero also makes TickTimer return early, so the abort alone asks for ENDING.
void TreasureHuntSystem::ConfirmAbortGame()
{
    durationCounter = 0.0f;
    UpdateTimerText(durationCounter);
    stateMachine.ChangeState(TreasureHuntState::ENDING);
}

void TreasureHuntSystem::GameOver()
{
    if (treasuresFound == treasureToFind)
        if (AchievementManager* achievements = AchievementManager::Instance()) achievements->AddAchievementProgress(kHuntAchievements, 1);
    if (npcTreasureHunt) npcTreasureHunt->EnableSubmitInteraction(false);
    Hold({InputLock::Movement, InputLock::Look}, true);
    // The move to IDLE waits for the end of the game-over sequence, and the counts must hold until
    // then.
    ShowGameOverSequence(kGameOverID, true, {}, [this] {
        SetupTransition(false, false, {}, {});
        stateMachine.ChangeState(TreasureHuntState::IDLE);
    });
}

// Reads the outcome first, pays the reward, hands over to the NPC and resets last, because
// ResetTreasureHunt wipes the counts and the reward table used above it.
void TreasureHuntSystem::FinishTreasureHunt()
{
    const bool success = treasuresFound == treasureToFind;
    if (success) {
        GiveTreasureReward();
        if (ExternalManager* ads = ExternalManager::Instance()) ads->ShowAdsWhenMiniGame({});
    }
    // Holds a Ref to the system and tests it, since the NPC may call this after the system is
    // gone.
    auto controlsBack = [self = engine::Ref<TreasureHuntSystem>(this)] {
        if (self) self->Hold({InputLock::Movement, InputLock::Look}, false);
    };
    if (npcTreasureHunt)
        npcTreasureHunt->GameFinished(
            success, [this] { StopPlayed(); }, controlsBack);
    else {
        StopPlayed();
        controlsBack();
    }
    // After a loss the player keeps no treasure, neither in the bag nor in the hand.
    if (!success) RemoveCarriedTreasures();
    Hold({InputLock::TopRightBtnsDisabled, InputLock::EscapeDisabled}, false);
    ResetTreasureHunt();
}

void TreasureHuntSystem::GiveTreasureReward()
{
    if (!rewardTable || !currentDifficulty) return;
    // The upper bound is raised by one to include the maximum: a maxRewardAmount of 3 gives 1 to
    // 3, and zero or less still gives 1.
    const int amount = engine::Random::Range(1, std::max(1, currentDifficulty->maxRewardAmount) + 1);
    // Compares addresses, not contents, to learn which table was picked; a special reward is a
    // single item.
    const bool special = rewardTable == &currentDifficulty->specialReward;
    RollAndSpawn(*rewardTable, special, special ? 1 : amount, rewardSpawnPos.get());
}

void TreasureHuntSystem::RemoveCarriedTreasures() const
{
    if (!treasure || !InventoryManager::HasInstance()) return;
    InventoryManager* inventory = InventoryManager::Instance();
    inventory->DestroyItemTypeAll(treasure, InventoryType::GlobalBag, ItemChangeSource::System);
    inventory->DestroyItemTypeAll(treasure, InventoryType::Hand, ItemChangeSource::System);
}

// Shared by start, finish and shutdown, so it must cope with a hunt at any stage. Entries whose
// object is already gone are skipped, and carried treasures are not in this list, which is why
// RemoveCarriedTreasures exists beside it.
void TreasureHuntSystem::ClearLeftovers()
{
    treasuresFound = 0;
    for (const engine::Ref<PickablesScript>& each : spawnedTreasures)
        if (each) engine::Object::Destroy(each->gameObject());
    for (const engine::Ref<TreasureSpawnPos>& point : treasureSpawnPos)
        if (point) point->isUsed = false;
    isPlaying = false;
    spawnedTreasures.clear();
    rewardTable = nullptr;
}

void TreasureHuntSystem::ResetTreasureHunt()
{
    ClearLeftovers();
    // Drawn after the clearing, when rewardTable no longer points into the old difficulty.
    currentDifficulty = PickDifficulty();
}

void TreasureHuntSystem::StopPlayed()
{
    if (MinigameManager::HasInstance()) MinigameManager::Instance()->MinigameStopPlayed(minigameID);
}

void TreasureHuntSystem::ViewDistance(float distance)
{
    if (PlayerScript::HasInstance()) PlayerScript::Instance()->OverrideCameraViewDistance(distance);
}

// Covers both tables of every difficulty, not just the drawn one. The loop must go by reference,
// as the collected pointers would dangle if they pointed into a copy.
std::vector<TimedMinigameFlow::Item> TreasureHuntSystem::GetRewardList() const
{
    std::vector<const ItemDropChances*> tables;
    for (const Difficulty& difficulty : huntDifficulty) {
        tables.push_back(&difficulty.completeReward);
        tables.push_back(&difficulty.specialReward);
    }
    return CollectRewards(tables);
}
