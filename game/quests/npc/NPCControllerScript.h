#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/quests/npc/NPCState.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class Transform;
} // namespace engine
struct DialogueData;
class NPCQuestScript;
class NPCQuestUtility;

// A character the player talks to: walks to a target on the navigation mesh, settles into the
// target's exact pose, drives its walk and talk animation and switches its interaction pieces off
// and on around moves, teleports and cutscenes.
class NPCControllerScript : public engine::Behaviour {
public:
    // Adds the type and NPCState to the content registry.
    static void Register();

    // Animation number of walking: 0.5 while walking, 0 standing.
    static constexpr const char* kSpeedParameter = "speed";
    // Animation flag of talking.
    static constexpr const char* kTalkingParameter = "talking";
    // Animation number that picks one of the talking poses, 0 to 3.
    static constexpr const char* kTalkingRandomParameter = "talkingRandom";
    // The "speed" value of walking.
    static constexpr float kWalkSpeed = 0.5f;
    // The least arrival radius: a smaller targetMinDist is read as this.
    static constexpr float kLeastArrivalRadius = 0.1f;
    // Seconds of RotateInPlace without a duration.
    static constexpr float kRotateInPlaceSeconds = 0.5f;

    // The path agent, found on the object when created; may be absent.
    engine::Ref<engine::NavMeshAgent> navAgent;
    // The animation controller, found on the object when created; may be absent.
    engine::Ref<engine::Animator> animator;
    // The audio source, found on the object when created.
    engine::Ref<engine::AudioSource> audioSource;
    // Where the current move goes.
    engine::Ref<engine::Transform> moveTarget;
    // Seconds of the settle into the target's pose.
    float tweenToIdlePosDur = 0.0f;
    // Arrival radius on the ground plane (at least kLeastArrivalRadius).
    float targetMinDist = 0.0f;
    // The character's interaction pieces.
    engine::Ref<NPCQuestUtility> questUtility;
    // The character's quest giver, found on the object when created; may be absent.
    engine::Ref<NPCQuestScript> questScript;
    // The arrival brings the interaction trigger, canvas and map icon back.
    bool restoreTriggerOnArrival = false;
    // The arrival switches the give-item interaction on.
    bool restoreGiveItemOnArrival = false;
    // Runs once on arrival, after the settle.
    std::function<void()> onArrivedAction;

    // The current state.
    NPCState State() const { return state_; }
    // Stores the state; Walk switches the path agent on and "speed" to 0.5, Idle the agent off and "speed" to 0.
    void SetState(NPCState state);

    // Walks to the target with every interaction piece off; the arrival restores what the flags ask
    // and then runs the action. The texts and their duration are not shown.
    void MoveToTarget(engine::Transform* target, const std::vector<std::string>& textIDs, float textDuration, bool restoreTrigger,
                      bool restoreGiveItem, std::function<void()> onArrived);
    // Walks to the target and brings the interaction trigger back on arrival; bound in scene data.
    void MoveToTarget(engine::Transform* target);
    // Switches the quest canvas, the interaction trigger and the map icon on or off.
    void SetInteractionTriggerAndCanvas(bool on);
    // Puts the character at the target's pose with the trigger, canvas and map icon shown or hidden,
    // then switches the give-item and the pay-money interaction.
    void TeleportNPC(engine::Transform* target, bool showTrigger, bool giveItemOn, bool payMoneyOn);
    // Turns to the target's rotation over the duration.
    void RotateInPlace(engine::Transform* target, float duration);
    // Turns to the target's rotation in kRotateInPlaceSeconds; bound in scene data.
    void RotateInPlace(engine::Transform* target);
    // Starts or stops the talking animation with a fresh pick of its pose.
    void SetTalkingAnim(bool talking);
    // Queues the line on the dialogue box.
    void SetDialogueText(const DialogueData& data);
    // Switches the give-item interaction; on also hides the interaction trigger.
    void SetGiveItemInteraction(bool on);
    // Switches the pay-money interaction; on also hides the interaction trigger.
    void SetPayMoneyInteraction(bool on);

protected:
    // Runs when the controller is made: finds its agent, animator, audio source and quest giver.
    void OnCreate() override;
    // Runs every frame: while walking, follows the target and arrives near it.
    void OnUpdate() override;
    // Runs when the controller is destroyed: ends its settle.
    void OnDestroyed() override;

private:
    // True when the path agent has ended its walk (arrived, path ended or stuck), or there is none.
    bool WalkEnded() const;
    // True when the target is within the arrival radius on the ground plane.
    bool WithinReach() const;
    // Stops and settles into the target's pose; the arrival step follows the settle.
    void Arrive();
    // The settle is over: restores the pieces the move asked for and runs the arrival action.
    void OnReachedIdlePose();
    // Shows the quest markers of the quest giver's current quest.
    void RefreshQuestMarkers();
    // Switches the interaction trigger's object.
    void SetTriggerActive(bool on);
    // Cancels the settle tweens that still run.
    void CancelSettle();

    NPCState state_ = NPCState::Idle;
    // The settle's position and rotation tweens (-1: none).
    int settleMove_ = -1;
    int settleTurn_ = -1;
};
