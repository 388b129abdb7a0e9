/*
 * Runs a cutscene as a chain of steps: Begin takes the box and the NPCs, SetUp places everyone,
 * ShowLine and Advance go through the lines, End releases the box and Finish gives back camera and
 * input. phase_ decides which step may run, and run_ is raised when a scene begins, finishes or is
 * stopped, so steps queued for an earlier scene do nothing. The scene plays from a copy in
 * currentCutscene, which moves to ending_ for the closing fade. Continue input, answers and line
 * timers all lead into Advance.
 */
#include "game/quests/cutscene/QuestDialogScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameInputManager.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/controller/SmoothLook.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/rewards/RewardGrant.h"

#include <algorithm>
#include <utility>

namespace {

PlayerScript* Player() { return PlayerScript::HasInstance() ? PlayerScript::Instance() : nullptr; }

// Null when any link from the player to its look component is missing, so callers test the result.
Trekkor::SmoothLook* PlayerLook()
{
    PlayerScript* player = Player();
    Trekkor::Player* body = player ? player->playerMovementScript.get() : nullptr;
    return body ? body->smoothLook.get() : nullptr;
}

// An empty spot or a missing player makes this a no-op, which is how an unset spot leaves the
// player in place.
void TeleportPlayerTo(const engine::Transform* spot)
{
    if (PlayerScript* player = Player(); player && spot) player->TeleportPlayer(spot->position(), spot->eulerAngles(), true, true);
}

void Place(NPCControllerScript* npc, const engine::Transform* spot)
{
    if (!npc || !spot) return;
    npc->transform()->SetPosition(spot->position());
    npc->transform()->SetRotation(spot->rotation());
}

void ShowNotices(const std::vector<RewardData>& rewards)
{
    for (const RewardData& reward : rewards) RewardGrant::ShowObtainNotification(reward);
}

} // namespace

void QuestDialogScript::Register()
{
    // A scene overwrites currentQuestID, isDialogueSkippable and currentLineIdx, so values given
    // to them through the registry last only until one plays.
    engine::TypeRegistry::Component<QuestDialogScript>("QuestDialogScript")
        .Field("startingQuestMultiNPCCutscenes", &QuestDialogScript::startingQuestMultiNPCCutscenes)
        .Field("finishQuestMultiNPCCutscenes", &QuestDialogScript::finishQuestMultiNPCCutscenes)
        .Field("currentQuestID", &QuestDialogScript::currentQuestID)
        .Field("isDialogueSkippable", &QuestDialogScript::isDialogueSkippable)
        .Field("storyID", &QuestDialogScript::storyID)
        .Field("currentLineIdx", &QuestDialogScript::currentLineIdx)
        .Method("SkipDialogue", &QuestDialogScript::SkipDialogue)
        .Method("ChooseDialogueOption", &QuestDialogScript::ChooseDialogueOption);
}

void QuestDialogScript::OnStart()
{
    for (auto* list : {&startingQuestMultiNPCCutscenes, &finishQuestMultiNPCCutscenes})
        for (MultiNPCCutsceneStuff& scene : *list) Prepare(scene);
}

// Can be repeated without harm: OnStart runs it over both lists and Start runs it again on the
// chosen scene, which covers scenes added or changed since. A scene-wide camera replaces the
// camera and switch type of each line, so it must be applied before the naming below.
void QuestDialogScript::Prepare(MultiNPCCutsceneStuff& scene)
{
    for (MultiNPCCutsceneDialogue& line : scene.dialogues) {
        line.dialogueData.dialogueStringID = line.dialogueStringID;
        if (scene.allDialoguesCam) {
            line.staticCam = scene.allDialoguesCam;
            line.prevCamToThisSwitchType = scene.allDialoguesCamSwitchType;
        }
        // The object's name carries the switch type. Lines sharing a camera overwrite each other's
        // name here, so SwitchCamera sets it again before use.
        if (line.staticCam) line.staticCam->SetName(CamSwitchCameraName(line.prevCamToThisSwitchType));
    }
}

void QuestDialogScript::StartStartingCutscene(const std::string& id, Action onStart, Action onNotFound, Action onDone)
{
    Start(startingQuestMultiNPCCutscenes, false, id, std::move(onStart), std::move(onNotFound), std::move(onDone));
}

void QuestDialogScript::StartEndingCutscene(const std::string& id, Action onStart, Action onNotFound, Action onDone)
{
    Start(finishQuestMultiNPCCutscenes, true, id, std::move(onStart), std::move(onNotFound), std::move(onDone));
}

// The first scene with the id wins when there are duplicates. When none matches, a running scene
// is left untouched and onStart and onDone are dropped.
void QuestDialogScript::Start(std::vector<MultiNPCCutsceneStuff>& list, bool finishing, const std::string& id, Action onStart,
                              Action onNotFound, Action onDone)
{
    const auto found = std::find_if(list.begin(), list.end(), [&id](const MultiNPCCutsceneStuff& s) { return s.questID == id; });
    if (found == list.end()) {
        engine::Log::Debug("cutscene '{}': none on '{}'", id, name());
        if (onNotFound) onNotFound();
        return;
    }
    Prepare(*found);
    // A copy: the done callback of the running scene may change the lists.
    const MultiNPCCutsceneStuff scene = *found;
    Begin(scene, finishing, id, std::move(onStart), std::move(onDone));
}

void QuestDialogScript::Begin(const MultiNPCCutsceneStuff& scene, bool finishing, const std::string& id, Action onStart, Action onDone)
{
    // The scene running gives everything back and tells its caller before the new one takes over.
    while (IsRunning()) FinishAtOnce();
    // Runs before any state of the new scene is set, so the callback still finds currentQuestID
    // empty.
    if (onStart) onStart();
    engine::Log::Debug("cutscene '{}' begins", id);
    // Must come before Later is called for the new scene, because Later stores the current number.
    ++run_;
    phase_ = Phase::Beginning;
    Box()->SetCurrDialogueRunning(this);
    currentCutscene = scene;
    currentQuestID = id;
    finishing_ = finishing;
    // Only the slot of the scene's own kind is filled; the other is emptied so that no older
    // callback remains in it.
    onStartingCutsceneDone = finishing ? Action() : std::move(onDone);
    onFinishingCutsceneDone = finishing ? std::move(onDone) : Action();
    for (const MultiNPCCutscenePos& pos : scene.NPCPositions) {
        if (!pos.NPC) continue;
        pos.NPC->SetInteractionTriggerAndCanvas(false);
        // An inactive NPC is switched on for the scene, and the end of the scene does not switch
        // it off again.
        pos.NPC->gameObject()->SetActive(true);
    }
    // Both times must be above 0 for a fade: 0.5 and 1.0 fade, while 0.5 and 0 set the scene up at
    // once.
    if (scene.beginCutsceneFadeToBlackDur > 0.0f && scene.beginCutsceneFadeInDur > 0.0f) {
        UIUtilityManager::Instance()->FadeTransition(Later(&QuestDialogScript::SetUp), {}, -1.0f, scene.beginCutsceneFadeToBlackDur, -1.0f,
                                                     scene.beginCutsceneFadeInDur, engine::EaseType::InSine, engine::EaseType::InCubic);
    } else {
        SetUp();
    }
}

void QuestDialogScript::SetUp()
{
    // From here on input and timers are accepted; during the opening fade the Beginning phase
    // turns them away.
    phase_ = Phase::Playing;
    HoldDialogueMode(true);
    isDialogueSkippable = true;
    if (PlayerScript* player = Player()) {
        if (player->playerInteractScript) player->playerInteractScript->ClearAllTriggerEvents();
        TeleportPlayerTo(currentCutscene->playerCutscenePos.get());
        player->SetDialogueCam(true);
    }
    for (const MultiNPCCutscenePos& pos : currentCutscene->NPCPositions) Place(pos.NPC.get(), pos.cutscenePos.get());
    currentLineIdx = 0;
    // A scene without lines still ends through a timer, not inside this call, so it takes the same
    // End path as others.
    if (currentCutscene->dialogues.empty()) Wait(kEmptySceneSeconds, &QuestDialogScript::EndByTime);
    else ShowLine(0);
}

void QuestDialogScript::ShowLine(int index)
{
    const MultiNPCCutsceneDialogue& line = currentCutscene->dialogues[static_cast<std::size_t>(index)];
    DialogueSceneInstance* box = Box();
    if (line.options.empty()) box->HideDialogueOptions();
    else box->ShowDialogueOptions(line.options);
    // A line without a talking NPC leaves the previous one talking, and a line with the same NPC
    // does not restart the animation. For lines by A, nobody, A, B, the animation starts once for
    // A and stops when B begins.
    if (NPCControllerScript* talking = line.talkingNPC.get(); talking && talking != currentTalkingNPC.get()) {
        StopTalking();
        talking->SetTalkingAnim(true);
        currentTalkingNPC = talking;
    }
    SwitchCamera(line);
    // The view is turned only when no fixed camera is set; with both set, the fixed camera wins.
    if (!line.staticCam && line.mainCamTarget) {
        if (Trekkor::SmoothLook* look = PlayerLook())
            look->LookAt(line.mainCamTarget->position(), line.mainCamLookAtTweenDur, index == 0 ? kFirstLookAtDelay : 0.0f);
    }
    ShowNotices(line.dialogueLineStartItemPopUp);
    box->AddQueueDialogue(line.dialogueData);
    // A hidden line refuses input, so it needs a timer to go on.
    isDialogueSkippable = line.showDialogue;
    box->FadeParent(line.showDialogue, line.showDialogue ? kBoxFadeInSeconds : 0.0f);
    // Shown with duration 0 waits for input, shown with 3 advances after 3 seconds or on input,
    // hidden with 2 advances after 2 seconds, and hidden with 0 after kHiddenLineSeconds.
    if (line.duration > 0.0f) Wait(line.duration, &QuestDialogScript::SkipByTime);
    else if (!line.showDialogue) Wait(kHiddenLineSeconds, &QuestDialogScript::SkipByTime);
}

void QuestDialogScript::SwitchCamera(const MultiNPCCutsceneDialogue& line)
{
    engine::GameObject* next = line.staticCam.get();
    // Consecutive lines on the same camera keep it without a new blend, even if their switch types
    // differ.
    if (activeStaticCam.get() == next) return;
    if (!next) {
        DeactivateStaticCam();
        return;
    }
    if (activeStaticCam) activeStaticCam->SetActive(false);
    next->SetName(CamSwitchCameraName(line.prevCamToThisSwitchType));
    next->SetActive(true);
    // Recorded before the checks below, so that a camera without a usable blend is still switched
    // off later. The switch type is kept because the way back uses the same blend time as the way
    // in.
    activeStaticCam = next;
    activeCamSwitch_ = line.prevCamToThisSwitchType;
    engine::VirtualCamera* target = next->GetComponent<engine::VirtualCamera>();
    // A director that is holding is kept even if the main camera has changed since, so the way
    // back goes through the one that took the view. Otherwise it is looked up afresh and may be
    // null.
    if (!director_ || !director_->holding()) {
        engine::Camera* main = engine::Camera::main();
        director_ = main ? main->GetComponent<engine::CameraDirector>() : nullptr;
    }
    if (!target) {
        engine::Log::Warning("cutscene '{}': camera '{}' has no virtual camera", currentQuestID, next->name());
        return;
    }
    if (!director_) {
        engine::Log::Warning("cutscene '{}': no camera director on the main camera takes the view to '{}'", currentQuestID, next->name());
        return;
    }
    director_->BlendTo(target, CamSwitchSeconds(activeCamSwitch_));
}

void QuestDialogScript::DeactivateStaticCam()
{
    if (!activeStaticCam) return;
    activeStaticCam->SetActive(false);
    activeStaticCam.Reset();
    if (director_) director_->BlendBack(CamSwitchSeconds(activeCamSwitch_));
}

void QuestDialogScript::SkipDialogue()
{
    if (!isDialogueSkippable || phase_ != Phase::Playing) return;
    // Waits are cancelled before Advance, not after, because Advance may show a line that queues
    // its own timer.
    CancelWaits();
    Advance(-1);
}

// Leaves out the isDialogueSkippable test of SkipDialogue, since hidden lines are not skippable
// and advance through here.
void QuestDialogScript::SkipByTime()
{
    CancelWaits();
    Advance(-1);
}

void QuestDialogScript::ChooseDialogueOption(int index)
{
    if (!isDialogueSkippable || phase_ != Phase::Playing) return;
    const auto& options = currentCutscene->dialogues[static_cast<std::size_t>(currentLineIdx)].options;
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) {
        engine::Log::Warning("cutscene '{}': line '{}' has no answer {}", currentQuestID,
                             currentCutscene->dialogues[static_cast<std::size_t>(currentLineIdx)].dialogueStringID, index + 1);
        return;
    }
    // An answer whose target is not found gives -1, which makes Advance follow the line's own next
    // rule.
    const int target = IndexOf(options[static_cast<std::size_t>(index)].nextDialogueID);
    CancelWaits();
    Advance(target);
}

// Gives the first line with the id, or -1 with a warning when there is none.
int QuestDialogScript::IndexOf(const std::string& dialogueID) const
{
    const auto& lines = currentCutscene->dialogues;
    const auto found = std::find_if(lines.begin(), lines.end(), [&dialogueID](const auto& l) { return l.dialogueStringID == dialogueID; });
    if (found != lines.end()) return static_cast<int>(found - lines.begin());
    engine::Log::Warning("cutscene '{}': no line '{}' to jump to", currentQuestID, dialogueID);
    return -1;
}

// A target of -1 means the line's own next rule; other values are line indexes or kPastTheEnd.
void QuestDialogScript::Advance(int target)
{
    if (phase_ != Phase::Playing) return;
    const auto& lines = currentCutscene->dialogues;
    const MultiNPCCutsceneDialogue& line = lines[static_cast<std::size_t>(currentLineIdx)];
    ShowNotices(line.dialogueLineEndsItemPopUp);
    // Stops a turn still under way, so it cannot pull against the camera or turn of the next line.
    if (Trekkor::SmoothLook* look = PlayerLook()) look->StopLookAtTween();
    if (target == -1) {
        if (line.nextDialogueID.empty()) target = currentLineIdx + 1;
        else if (line.nextDialogueID == MultiNPCCutsceneDialogue::kEndScene) target = kPastTheEnd;
        else target = IndexOf(line.nextDialogueID);
    }
    currentLineIdx = target;
    DialogueSceneInstance* box = Box();
    if (target >= 1 && target < static_cast<int>(lines.size())) {
        // ShowLine hands the new line to the box before NextDialogue moves the box on from the old
        // one.
        ShowLine(target);
        box->NextDialogue();
        return;
    }
    // Begin, Finish and OnDisable raise run_, so an unchanged number means this scene is still the
    // one to end.
    const int run = run_;
    box->NextDialogue();
    // The line's end events may have begun another scene.
    if (run == run_) End(true);
}

// Gives End the argument-free form that Wait needs.
void QuestDialogScript::EndByTime() { End(true); }

// Takes effect only while Playing, so a second call during the closing fade is ignored. Dialogue
// mode, camera and NPCs stay held until Finish.
void QuestDialogScript::End(bool fade)
{
    if (phase_ != Phase::Playing) return;
    CancelWaits();
    phase_ = Phase::Ending;
    // The box is released only while it still belongs to this runner, as another may have taken it
    // over.
    if (DialogueSceneInstance* box = Box(); box->currDialogueRunning() == this) box->SetCurrDialogueRunning(nullptr);
    ending_ = std::move(currentCutscene);
    // Moving from an optional leaves it holding a moved-from value, so it is emptied explicitly.
    currentCutscene.reset();
    isDialogueSkippable = false;
    StopTalking();
    if (fade && ending_->endCutsceneFadeToBlackDur > 0.0f && ending_->endCutsceneFadeInDur > 0.0f) {
        UIUtilityManager::Instance()->FadeTransition(Later(&QuestDialogScript::Finish), {}, -1.0f, ending_->endCutsceneFadeToBlackDur,
                                                     -1.0f, ending_->endCutsceneFadeInDur, engine::EaseType::InSine,
                                                     engine::EaseType::InCubic, true);
    } else {
        Finish();
    }
}

// Reached from the closing fade, straight from End, or from FinishAtOnce cutting the fade short.
// It needs ending_ to hold a scene.
void QuestDialogScript::Finish()
{
    const MultiNPCCutsceneStuff scene = std::move(*ending_);
    ending_.reset();
    phase_ = Phase::Idle;
    // Drops a Finish still queued by the fade: if the scene ran as 1 and is cut short, run_
    // becomes 2 and the queued step for 1 does nothing.
    ++run_;
    CancelWaits();
    DeactivateStaticCam();
    HoldDialogueMode(false);
    TeleportPlayerTo(scene.playerDonePos.get());
    if (PlayerScript* player = Player()) player->SetDialogueCam(false);
    GiveBackNPCs(scene, true);
    engine::Log::Debug("cutscene '{}' done", currentQuestID);
    currentQuestID.clear();
    // The callback is taken out and both slots are cleared before it runs, since it may begin
    // another scene that fills them. For the same reason it runs last, with the phase already
    // Idle.
    Action done = finishing_ ? std::exchange(onFinishingCutsceneDone, {}) : std::exchange(onStartingCutsceneDone, {});
    onStartingCutsceneDone = {};
    onFinishingCutsceneDone = {};
    if (done) done();
}

// Ends the scene without a fade, done callback included. That callback may begin yet another
// scene, which is why Begin repeats this in a loop.
void QuestDialogScript::FinishAtOnce()
{
    // Closes the line on screen first. The phase is read again afterwards because the line's end
    // events may have changed it.
    if (phase_ == Phase::Playing && !currentCutscene->dialogues.empty()) Box()->NextDialogue();
    if (phase_ == Phase::Beginning || phase_ == Phase::Playing) {
        // A scene that has not been set up yet ends as one that has.
        phase_ = Phase::Playing;
        End(false);
        return;
    }
    if (phase_ == Phase::Ending) Finish();
}

void QuestDialogScript::OnDisable()
{
    if (!IsRunning()) return;
    engine::Log::Debug("cutscene '{}' stopped", currentQuestID);
    // The scene sits in currentCutscene up to End and in ending_ during the closing fade, so
    // whichever holds it is taken.
    const std::optional<MultiNPCCutsceneStuff> scene = currentCutscene ? std::move(currentCutscene) : std::move(ending_);
    currentCutscene.reset();
    ending_.reset();
    const Phase phase = std::exchange(phase_, Phase::Idle);
    // Fade steps are not in waits_, so only the raised number stops them from running later.
    ++run_;
    CancelWaits();
    // Being destroyed, the box's handle to this runner already reads as none.
    if (DialogueSceneInstance* box = DialogueSceneInstance::HasInstance() ? Box() : nullptr;
        box && (box->currDialogueRunning() == this || (destroyed() && !box->currDialogueRunning()))) {
        if (phase == Phase::Playing && !scene->dialogues.empty()) box->NextDialogue();
        box->SetCurrDialogueRunning(nullptr);
    }
    isDialogueSkippable = false;
    StopTalking();
    if (activeStaticCam) activeStaticCam->SetActive(false);
    activeStaticCam.Reset();
    // Zero seconds returns the view at once, since no runner stays active to follow a blend.
    if (director_) director_->BlendBack(0.0f);
    HoldDialogueMode(false);
    if (PlayerScript* player = Player()) player->SetDialogueCam(false);
    // NPCs are not moved to their end spots on a stop, and the player is not teleported either.
    if (scene) GiveBackNPCs(*scene, false);
    currentQuestID.clear();
    onStartingCutsceneDone = {};
    onFinishingCutsceneDone = {};
}

// Depends on finishing_ still describing this scene, so it must run before another begins. After a
// finishing scene the interaction stays off here, even for quest NPCs.
void QuestDialogScript::GiveBackNPCs(const MultiNPCCutsceneStuff& scene, bool placeThem)
{
    for (const MultiNPCCutscenePos& pos : scene.NPCPositions) {
        if (placeThem) Place(pos.NPC.get(), pos.donePos.get());
        if (pos.NPC && pos.isQuestNPC && !finishing_) pos.NPC->SetInteractionTriggerAndCanvas(true);
    }
}

void QuestDialogScript::StopTalking()
{
    if (currentTalkingNPC) currentTalkingNPC->SetTalkingAnim(false);
    currentTalkingNPC.Reset();
}

void QuestDialogScript::HoldDialogueMode(bool held)
{
    // Repeated calls with the same value do nothing, so several ending paths can release the lock
    // without counting.
    if (held == holdsDialogueMode_) return;
    holdsDialogueMode_ = held;
    GameInputManager::SetHeld({InputLock::DialogueCutscene}, this, held);
}

// Guarded twice: the stored id lets CancelWaits stop the call, and Later ignores it if the scene
// has changed.
void QuestDialogScript::Wait(float seconds, void (QuestDialogScript::*step)())
{
    waits_.push_back(engine::Tween::DelayedCall(gameObject(), seconds, Later(step)).id());
}

void QuestDialogScript::CancelWaits()
{
    // The list is emptied before cancelling. It may include the id of the timer now running, as
    // when SkipByTime calls this.
    for (const int id : std::exchange(waits_, {})) engine::Tween::Cancel(id);
}

QuestDialogScript::Action QuestDialogScript::Later(void (QuestDialogScript::*step)())
{
    engine::Ref<QuestDialogScript> self(this);
    // The run number is copied when the step is queued and compared when it fires; the Ref covers
    // the runner being destroyed in between.
    return [self, step, run = run_] {
        if (self && self->run_ == run) (self.get()->*step)();
    };
}

DialogueSceneInstance* QuestDialogScript::Box() { return DialogueSceneInstance::Instance(); }
