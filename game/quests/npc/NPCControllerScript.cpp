/*
 * Moves an NPC to a target and keeps its interaction pieces in step with what it is doing.
 * MoveToTarget hides the pieces and stores what to restore; OnUpdate then steers the agent each
 * frame until the walk ends or the target is near. Arrive switches to Idle and starts two tweens
 * into the target's pose, and the end of the rotation tween calls OnReachedIdlePose, which
 * restores the pieces and runs the stored action. The restore flags, the action and the tween ids
 * belong to one move at a time, so a new move first cancels the settle of the last one.
 */
#include "game/quests/npc/NPCControllerScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestScript.h"
#include "game/quests/npc/NPCQuestUtility.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace {
// How many talking poses "talkingRandom" picks from.
constexpr int kTalkingPoses = 4;
} // namespace

void NPCControllerScript::Register()
{
    engine::TypeRegistry::Enum<NPCState>({{"Idle", 0}, {"Walk", 1}});
    using Self = NPCControllerScript;
    // MoveToTarget and RotateInPlace are overloaded, so the casts pick the versions that take just
    // a target.
    engine::TypeRegistry::Component<Self>("NPCControllerScript")
        .Field("tweenToIdlePosDur", &Self::tweenToIdlePosDur)
        .Field("targetMinDist", &Self::targetMinDist)
        .Field("questUtility", &Self::questUtility)
        .Method("SetState", &Self::SetState)
        .Method("MoveToTarget", static_cast<void (Self::*)(engine::Transform*)>(&Self::MoveToTarget))
        .Method("SetInteractionTriggerAndCanvas", &Self::SetInteractionTriggerAndCanvas)
        .Method("TeleportNPC", &Self::TeleportNPC)
        .Method("RotateInPlace", static_cast<void (Self::*)(engine::Transform*)>(&Self::RotateInPlace))
        .Method("SetTalkingAnim", &Self::SetTalkingAnim)
        .Method("SetGiveItemInteraction", &Self::SetGiveItemInteraction)
        .Method("SetPayMoneyInteraction", &Self::SetPayMoneyInteraction);
}

void NPCControllerScript::OnCreate()
{
    navAgent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    audioSource = GetComponent<engine::AudioSource>();
    questScript = GetComponent<NPCQuestScript>();
    onArrivedAction = nullptr;
}

// The rotation tween's completion captures a bare this, so the tween must not outlive the
// controller.
void NPCControllerScript::OnDestroyed() { CancelSettle(); }

void NPCControllerScript::SetState(NPCState state)
{
    state_ = state;
    const bool walk = state == NPCState::Walk;
    // The agent is on only while walking; during the settle the tweens alone move the character.
    if (navAgent) navAgent->SetEnabled(walk);
    if (animator) animator->SetFloat(kSpeedParameter, walk ? kWalkSpeed : 0.0f);
}

void NPCControllerScript::MoveToTarget(engine::Transform* target, const std::vector<std::string>&, float, bool restoreTrigger,
                                       bool restoreGiveItem, std::function<void()> onArrived)
{
    // Checked before anything changes, so a null target leaves a running move, its flags and its
    // action as they were.
    if (!target) {
        engine::Log::Warning("NPC '{}' was sent to no target: it stays", gameObject()->name());
        return;
    }
    // Must come before the flags and the action are replaced: an old settle that finished later
    // would restore this move's pieces and run its action while the NPC is still walking.
    CancelSettle();
    moveTarget = target;
    SetState(NPCState::Walk);
    SetTriggerActive(false);
    if (questUtility) {
        questUtility->SetQuestCanvas(false);
        questUtility->SetMapIcon(false);
        questUtility->SetActiveGiveItemInteraction(false);
        questUtility->SetActivePayMoneyInteraction(false);
    }
    // Replaces the action of a move that has not arrived yet; that earlier action is then not run.
    onArrivedAction = std::move(onArrived);
    restoreTriggerOnArrival = restoreTrigger;
    restoreGiveItemOnArrival = restoreGiveItem;
}

void NPCControllerScript::MoveToTarget(engine::Transform* target) { MoveToTarget(target, {}, 0.0f, true, false, nullptr); }

void NPCControllerScript::OnUpdate()
{
    if (state_ != NPCState::Walk || !moveTarget) return;
    // WalkEnded is true without an agent, so navAgent is set whenever this call is made. Sending
    // the position every frame lets the walk follow a moving target.
    if (!WalkEnded()) navAgent->SetDestination(moveTarget->position());
    // Without an agent this is true on the first frame, and the settle tween covers the whole
    // distance.
    if (WalkEnded() || WithinReach()) Arrive();
}

bool NPCControllerScript::WalkEnded() const
{
    if (!navAgent) return true;
    const engine::NavMeshAgentStatus status = navAgent->status();
    return status == engine::NavMeshAgentStatus::Arrived || status == engine::NavMeshAgentStatus::PathComplete ||
           status == engine::NavMeshAgentStatus::Stuck;
}

// Height is left out, so a target on a step above still counts as reached. Squares are compared to
// avoid a root: with targetMinDist 0 the radius is 0.1, and an offset of 0.06 by 0.07 gives
// 0.0085, below 0.01, so the NPC has arrived.
bool NPCControllerScript::WithinReach() const
{
    const glm::vec3 to = moveTarget->position() - transform()->position();
    const glm::vec2 flat(to.x, to.z);
    const float radius = std::max(targetMinDist, kLeastArrivalRadius);
    return glm::dot(flat, flat) < radius * radius;
}

void NPCControllerScript::Arrive()
{
    // Leaving Walk stops OnUpdate from calling Arrive again on the next frame. It also switches
    // the agent off before the tweens take over the transform.
    SetState(NPCState::Idle);
    // The target's pose is read once here, so the settle does not follow a target that moves on.
    // Both tweens last equally long, and only the rotation carries the completion.
    settleMove_ = engine::Tween::Position(transform(), moveTarget->position(), tweenToIdlePosDur).SetEase(engine::EaseType::InOutSine).id();
    settleTurn_ = engine::Tween::Rotation(transform(), moveTarget->eulerAngles(), tweenToIdlePosDur)
                      .SetEase(engine::EaseType::InOutSine)
                      .SetOnComplete([this] { OnReachedIdlePose(); })
                      .id();
}

void NPCControllerScript::OnReachedIdlePose()
{
    // Forgotten before the action runs, so a move started by it does not cancel ids of tweens that
    // are over.
    settleMove_ = settleTurn_ = -1;
    if (restoreTriggerOnArrival) {
        SetTriggerActive(true);
        if (questUtility) {
            questUtility->SetQuestCanvas(true);
            questUtility->SetMapIcon(true);
        }
        RefreshQuestMarkers();
    }
    // Comes after the trigger is restored, because switching give-item on hides the trigger again.
    // With both flags set, the NPC ends with give-item on and the trigger off.
    if (restoreGiveItemOnArrival) SetGiveItemInteraction(true);
    // Cleared before it runs, so an action that starts the next move keeps that move's action.
    std::function<void()> action = std::exchange(onArrivedAction, nullptr);
    if (action) action();
}

void NPCControllerScript::RefreshQuestMarkers()
{
    // Without a quest giver or the interaction pieces, the markers keep what they last showed.
    if (!questScript || !questUtility) return;
    NPCQuestCanvasScript* canvas = questUtility->canvas.get();
    if (questScript->IsQuestStarted()) {
        const std::string questID = questScript->GetCurrQuestID().value_or(std::string());
        if (canvas) canvas->SetQuestOnProgress(questID);
        questUtility->SetMapIconInProgress(questID);
    } else {
        if (canvas) canvas->SetQuestAvailable();
        questUtility->SetMapIconAvailable();
    }
}

void NPCControllerScript::SetInteractionTriggerAndCanvas(bool on)
{
    if (questUtility) questUtility->SetQuestCanvas(on);
    SetTriggerActive(on);
    if (questUtility) questUtility->SetMapIcon(on);
}

void NPCControllerScript::TeleportNPC(engine::Transform* target, bool showTrigger, bool giveItemOn, bool payMoneyOn)
{
    if (!target) {
        engine::Log::Warning("NPC '{}' was teleported to no target: it stays", gameObject()->name());
        return;
    }
    transform()->SetPosition(target->position());
    transform()->SetEulerAngles(target->eulerAngles());
    SetTriggerActive(showTrigger);
    if (questUtility) {
        questUtility->SetQuestCanvas(showTrigger);
        questUtility->SetMapIcon(showTrigger);
    }
    if (showTrigger) RefreshQuestMarkers();
    // These two come last because either one, when on, hides the trigger: showTrigger and
    // giveItemOn together leave the trigger off.
    SetGiveItemInteraction(giveItemOn);
    SetPayMoneyInteraction(payMoneyOn);
}

void NPCControllerScript::RotateInPlace(engine::Transform* target, float duration)
{
    if (!target) return;
    engine::Tween::Rotation(transform(), target->eulerAngles(), duration).SetEase(engine::EaseType::InOutCubic);
}

void NPCControllerScript::RotateInPlace(engine::Transform* target) { RotateInPlace(target, kRotateInPlaceSeconds); }

void NPCControllerScript::SetTalkingAnim(bool talking)
{
    if (!animator) return;
    animator->SetBool(kTalkingParameter, talking);
    // A pose is drawn on stopping as well, and the whole number is passed as a float because the
    // parameter is numeric.
    animator->SetFloat(kTalkingRandomParameter, static_cast<float>(engine::Random::Range(0, kTalkingPoses)));
}

void NPCControllerScript::SetDialogueText(const DialogueData& data)
{
    if (!DialogueSceneInstance::HasInstance()) {
        engine::Log::Warning("NPC '{}' has no dialogue box to show its line on", gameObject()->name());
        return;
    }
    DialogueSceneInstance::Instance()->AddQueueDialogue(data);
}

void NPCControllerScript::SetGiveItemInteraction(bool on)
{
    if (questUtility) questUtility->SetActiveGiveItemInteraction(on);
    // Switching off does not bring the trigger back; a caller that wants it must show it itself.
    if (on) SetTriggerActive(false);
}

void NPCControllerScript::SetPayMoneyInteraction(bool on)
{
    if (questUtility) questUtility->SetActivePayMoneyInteraction(on);
    if (on) SetTriggerActive(false);
}

void NPCControllerScript::SetTriggerActive(bool on)
{
    if (questUtility && questUtility->interactionTrigger) questUtility->interactionTrigger->SetActive(on);
}

void NPCControllerScript::CancelSettle()
{
    engine::Tween::Cancel(settleMove_);
    engine::Tween::Cancel(settleTurn_);
    settleMove_ = settleTurn_ = -1;
}
