#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/host/MinigameID.h"
#include "game/minigames/obstacle/ObstacleCourseState.h"
#include "game/minigames/obstacle/ObstacleData.h"
#include "game/minigames/timed/TimedMinigameSystem.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class ObstacleCourseNPC;

// The obstacle course: a random layout is placed, the player races to its destination against the
// clock and wins a reward item; the NPC comments and the layout goes again.
class ObstacleCourseSystem : public TimedMinigameSystem<ObstacleCourseSystem, ObstacleCourseState> {
public:
    // Adds the type and its records to the content registry.
    static void Register();
    // The states of a game.
    using ObstacleCourseState = ::ObstacleCourseState;
    // The texts and the cooldown of the course.
    static constexpr const char* kGoTextID = "ui-obstacle-course-go-text";
    static constexpr const char* kGameOverID = "ui-obstacle-course-game-over";
    static constexpr const char* kCooldownID = "obstacle-course";

    ObstacleCourseSystem();

    // Id given to the minigame host.
    MinigameID id = MinigameID::MinigameObstacleCourse;
    // The layouts.
    std::vector<ObstacleData> obstacles;
    // Where a layout's template is placed.
    engine::Ref<engine::Transform> obstaclePosition;
    // Where the player starts, with its rotation.
    engine::Ref<engine::Transform> playerStartPosition;
    // Where a reward item is spawned.
    engine::Ref<engine::Transform> rewardSpawnPosition;
    // The course's NPC.
    engine::Ref<ObstacleCourseNPC> npc;
    // Seconds left.
    float timeLeft = 0.0f;
    // The layout of the running game.
    std::optional<ObstacleData> currentObstacle;
    // The placed instance of its template.
    engine::Ref<engine::GameObject> spawnedObstacle;
    // The player has reached the destination.
    bool destinationReached = false;

    // Starts a game (bound to the play dialogue's acceptance); refused outside IDLE or without layouts.
    void StartGame();
    // The player has reached the destination; counts only while the game is set up or played.
    void DestinationReach();
    // Rolls the running layout's table and spawns one item.
    void SpawnReward();
    // Forgets the running layout and destroys its instance.
    void ResetObstacleCourse();
    // Ends the game at once as a failure.
    void ConfirmAbortGame() override;
    // Every item the course can give, each once.
    std::vector<Item> GetRewardList() const;

protected:
    // Runs at the start of the first frame: builds the states and takes the input manager.
    void OnStart() override;
    // Runs when the system stops: its locks go, and a running game gives back what it took.
    void OnDisable() override;

private:
    void Prepare();
    void Countdown();
    void TickTimer();
    void GameOver();
    void FinishObstacleCourse();
    // Gives back the host's colliders.
    void StopPlayed();
};
