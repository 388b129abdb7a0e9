/*
 * Runs an obstacle course game through the states STARTING, GAMEPLAY and ENDING and back to IDLE.
 * Prepare places a random layout and moves the player, Countdown frees the controls, TickTimer
 * runs the clock, GameOver shows the end, and FinishObstacleCourse settles the result as the
 * machine returns to IDLE. Several steps go on in callbacks given to transitions and text
 * sequences, so a state can be current before its work is done. The steps share timeLeft,
 * isPlaying, destinationReached and currentObstacle, and ResetObstacleCourse must come after the
 * last use of the layout.
 */
#include "game/minigames/obstacle/ObstacleCourseSystem.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/external/ExternalManager.h"
#include "game/minigames/host/MinigameManager.h"
#include "game/minigames/obstacle/ObstacleCourseNPC.h"
#include "game/minigames/obstacle/ObstaclePrefab.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

namespace {

// Handed over together on each success.
const std::vector<std::string> kParkourAchievements{"achievement-parkour-1", "achievement-parkour-2", "achievement-parkour-3"};

} // namespace

ObstacleCourseSystem::ObstacleCourseSystem()
    : TimedMinigameSystem(kCooldownID, "ui-obstacle-course-abort-game-title", "ui-obstacle-course-abort-game-desc")
{
}

void ObstacleCourseSystem::Register()
{
    ObstacleData::Register();
    engine::TypeRegistry::Enum<ObstacleCourseState>({{"IDLE", 0}, {"STARTING", 1}, {"GAMEPLAY", 2}, {"ENDING", 3}});
    auto type = engine::TypeRegistry::Component<ObstacleCourseSystem>("ObstacleCourseSystem");
    type.Field("id", &ObstacleCourseSystem::id)
        .Field("obstacles", &ObstacleCourseSystem::obstacles)
        .Field("obstaclePosition", &ObstacleCourseSystem::obstaclePosition)
        .Field("playerStartPosition", &ObstacleCourseSystem::playerStartPosition)
        .Field("rewardSpawnPosition", &ObstacleCourseSystem::rewardSpawnPosition)
        .Field("npc", &ObstacleCourseSystem::npc)
        .Field("timeLeft", &ObstacleCourseSystem::timeLeft)
        .Field("spawnedObstacle", &ObstacleCourseSystem::spawnedObstacle)
        .Field("destinationReached", &ObstacleCourseSystem::destinationReached)
        .Method("StartGame", &ObstacleCourseSystem::StartGame)
        .Method("DestinationReach", &ObstacleCourseSystem::DestinationReach);
    Describe(type);
}

void ObstacleCourseSystem::OnStart()
{
    // The five steps are passed in the order in which a game runs through them.
    StartMachine([this] { Prepare(); }, [this] { Countdown(); }, [this] { TickTimer(); }, [this] { GameOver(); },
                 [this] { FinishObstacleCourse(); });
}

void ObstacleCourseSystem::OnDisable()
{
    ReleaseAll();
    if (state() == ObstacleCourseState::IDLE) return;
    StopPlayed();
    ResetObstacleCourse();
    // Set directly and not through ChangeState, so that no exit or enter callback runs while the
    // system is stopping.
    stateMachine.currentState = ObstacleCourseState::IDLE;
}

void ObstacleCourseSystem::StartGame()
{
    if (state() != ObstacleCourseState::IDLE) return;
    // Prepare draws an index from this list, so an empty one has to be refused before the state
    // changes.
    if (obstacles.empty()) {
        engine::Log::Error("ObstacleCourseSystem on '{}': the course has no layouts; the game cannot start", name());
        return;
    }
    if (MinigameManager::HasInstance()) MinigameManager::Instance()->MinigamePlayed(id);
    stateMachine.ChangeState(ObstacleCourseState::STARTING);
}

void ObstacleCourseSystem::Prepare()
{
    Hold({InputLock::TopRightBtnsDisabled, InputLock::HUDDisabled, InputLock::EscapeDisabled}, true);
    if (npc) npc->EnableDialogInteraction(false);
    // The index must stay below the size, 0 to 2 for three layouts, so this relies on Range
    // leaving out its upper bound. The layout is copied, so the running game keeps its own reward
    // tables.
    currentObstacle = obstacles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(obstacles.size())))];
    timeLeft = currentObstacle->playTime;
    if (currentObstacle->obstaclePrefab) {
        spawnedObstacle = currentObstacle->obstaclePrefab->Instantiate(transform());
        if (spawnedObstacle && obstaclePosition) spawnedObstacle->transform()->SetPosition(obstaclePosition->position());
        // A template without this component gets no callback; the arrival must then come through
        // the registered DestinationReach method.
        if (auto* layout = spawnedObstacle ? spawnedObstacle->GetComponent<ObstaclePrefab>() : nullptr)
            layout->InitializeObstacle([this] { DestinationReach(); });
    }
    UpdateTimerText(timeLeft);
    SetupTransition(
        true, true,
        [this] {
            // These two locks stay on until the go sequence ends in Countdown.
            Hold({InputLock::Movement, InputLock::Look}, true);
            if (PlayerScript* player = PlayerScript::HasInstance() ? PlayerScript::Instance() : nullptr; player && playerStartPosition)
                player->TeleportPlayer(playerStartPosition->position(), playerStartPosition->eulerAngles(), true, false);
        },
        [this] { stateMachine.ChangeState(ObstacleCourseState::GAMEPLAY); });
}

void ObstacleCourseSystem::Countdown()
{
    ShowGoSequence(kGoTextID, false, {}, [this] {
        Hold({InputLock::Movement, InputLock::Look}, false);
        // Set only after the go sequence, so the clock stands still while the text is shown,
        // although GAMEPLAY is already the current state.
        isPlaying = true;
    });
}

void ObstacleCourseSystem::TickTimer()
{
    if (!isPlaying || timeLeft <= 0.0f) return;
    timeLeft -= engine::Time::deltaTime();
    // The result depends on destinationReached alone, so an arrival noted by the frame in which
    // time runs out still wins: 0.01 seconds left and a frame of 0.02 gives -0.01 and ends the
    // game, as a success if the flag is set.
    if (timeLeft <= 0.0f || destinationReached) stateMachine.ChangeState(ObstacleCourseState::ENDING);
    UpdateTimerText(timeLeft);
}

void ObstacleCourseSystem::DestinationReach()
{
    // An arrival during STARTING is kept and ends the game on the first tick that runs the clock.
    // Once the state is ENDING the flag can't be set here, so a late arrival doesn't turn a
    // failure into a success.
    if (state() == ObstacleCourseState::STARTING || state() == ObstacleCourseState::GAMEPLAY) destinationReached = true;
}

void ObstacleCourseSystem::ConfirmAbortGame()
{
    timeLeft = 0.0f;
    // FinishObstacleCourse reads this flag as the result, so clearing it makes the abort a failure
    // even if the player had just arrived.
    destinationReached = false;
    UpdateTimerText(timeLeft);
    stateMachine.ChangeState(ObstacleCourseState::ENDING);
}

void ObstacleCourseSystem::GameOver()
{
    Hold({InputLock::Movement, InputLock::Look}, true);
    // The change to IDLE waits for the game over text and then for the transition's first
    // callback. The controls locked above stay locked beyond that, until controlsBack runs in
    // FinishObstacleCourse.
    ShowGameOverSequence(kGameOverID, false, {},
                         [this] { SetupTransition(false, true, [this] { stateMachine.ChangeState(ObstacleCourseState::IDLE); }, {}); });
}

void ObstacleCourseSystem::FinishObstacleCourse()
{
    Hold({InputLock::TopRightBtnsDisabled, InputLock::HUDDisabled, InputLock::EscapeDisabled}, false);
    const bool success = destinationReached;
    if (success) {
        if (AchievementManager* achievements = AchievementManager::Instance())
            achievements->AddAchievementProgress(kParkourAchievements, 1);
        // Needs currentObstacle, so it has to run before the reset at the end of this method.
        SpawnReward();
        if (ExternalManager* ads = ExternalManager::Instance()) ads->ShowAdsWhenMiniGame([] {});
    }
    // The dialogue may end after this system is gone, so the callback holds a Ref and tests it.
    // The StopPlayed callback can capture this because GameFinished runs it at once.
    auto controlsBack = [self = engine::Ref<ObstacleCourseSystem>(this)] {
        if (self) self->Hold({InputLock::Movement, InputLock::Look}, false);
    };
    if (npc)
        npc->GameFinished(
            success, [this] { StopPlayed(); }, controlsBack);
    else {
        StopPlayed();
        controlsBack();
    }
    if (npc) npc->EnableDialogInteraction(true);
    ResetObstacleCourse();
}

void ObstacleCourseSystem::StopPlayed()
{
    if (MinigameManager::HasInstance()) MinigameManager::Instance()->MinigameStopPlayed(id);
}

void ObstacleCourseSystem::SpawnReward()
{
    if (!currentObstacle) return;
    const ItemDropChances* table = PickRewardTable(currentObstacle->reward, currentObstacle->specialReward);
    // The special table is recognised by its address, so PickRewardTable must return a pointer to
    // one of the two tables it was given, not to a copy.
    RollAndSpawn(*table, table == &currentObstacle->specialReward, 1, rewardSpawnPosition.get());
}

void ObstacleCourseSystem::ResetObstacleCourse()
{
    isPlaying = false;
    destinationReached = false;
    currentObstacle.reset();
    if (spawnedObstacle) engine::Object::Destroy(spawnedObstacle.get());
    // With the reference dropped, a repeated call finds nothing to destroy.
    spawnedObstacle.Reset();
}

std::vector<TimedMinigameFlow::Item> ObstacleCourseSystem::GetRewardList() const
{
    // Holds pointers into obstacles, so the layouts must stay in place until CollectRewards
    // returns. Two layouts give four tables, the ordinary and the special one of each.
    std::vector<const ItemDropChances*> tables;
    for (const ObstacleData& layout : obstacles) {
        tables.push_back(&layout.reward);
        tables.push_back(&layout.specialReward);
    }
    return CollectRewards(tables);
}
