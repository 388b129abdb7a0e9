#pragma once
#include "engine/core/Ref.h"
#include "game/quests/cutscene/MultiNPCCutsceneStuff.h"
#include "game/quests/dialogue/DialogueRunner.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CameraDirector;
class GameObject;
class Transform;
} // namespace engine
class DialogueSceneInstance;
class NPCControllerScript;

// Plays the quest dialogues of its lists in the dialogue box: places the player and the NPCs,
// switches dialogue mode on, shows the lines with their talking NPCs, cameras, answers and notices,
// and at the end puts everyone at their end spots and tells the caller. Beginning a scene while one
// runs finishes the running one first; dialogue mode is given back on every way a scene ends.
class QuestDialogScript : public DialogueRunner {
public:
    // Adds the type to the content registry.
    static void Register();
    using Action = std::function<void()>;
    // Seconds after which a hidden line without a duration advances.
    static constexpr float kHiddenLineSeconds = 5.0f;
    // Seconds after which a scene without lines ends.
    static constexpr float kEmptySceneSeconds = 0.05f;
    // Seconds before the view turns to line 0's camera target.
    static constexpr float kFirstLookAtDelay = 0.25f;
    // Seconds of the box's fade in for a shown line.
    static constexpr float kBoxFadeInSeconds = 0.1f;
    // The line index that ends the scene ("---").
    static constexpr int kPastTheEnd = 999;

    // Scenes for quest starts and other dialogues.
    std::vector<MultiNPCCutsceneStuff> startingQuestMultiNPCCutscenes;
    // Scenes for quest ends.
    std::vector<MultiNPCCutsceneStuff> finishQuestMultiNPCCutscenes;
    // The scene running, or none.
    std::optional<MultiNPCCutsceneStuff> currentCutscene;
    // The id the running scene was started with.
    std::string currentQuestID;
    // The NPC in its talking animation, or none.
    engine::Ref<NPCControllerScript> currentTalkingNPC;
    // The fixed camera now active, or none.
    engine::Ref<engine::GameObject> activeStaticCam;
    // Runs when a starting scene has finished.
    Action onStartingCutsceneDone;
    // Runs when a finishing scene has finished.
    Action onFinishingCutsceneDone;
    // The continue input may advance the scene.
    bool isDialogueSkippable = false;
    // The story this runner belongs to.
    std::string storyID;
    // Index of the line on screen.
    int currentLineIdx = 0;

    // Plays the first starting scene of the id: onStart at once, onDone when it has finished; only
    // onNotFound runs when there is none.
    void StartStartingCutscene(const std::string& id, Action onStart = {}, Action onNotFound = {}, Action onDone = {});
    // The same over the finishing scenes.
    void StartEndingCutscene(const std::string& id, Action onStart = {}, Action onNotFound = {}, Action onDone = {});
    // True while the continue input may advance the scene.
    bool IsDialogueSkippable() const override { return isDialogueSkippable; }
    // Advances the running scene by its own next rule (the box's continue input).
    void SkipDialogue() override;
    // Advances the running scene to the line the answer leads to (the box's answer buttons).
    void ChooseDialogueOption(int index) override;
    // The story this runner belongs to.
    const std::string& StoryID() const override { return storyID; }
    // True from the beginning of a scene until it has finished.
    bool IsRunning() const { return phase_ != Phase::Idle; }

protected:
    // Runs at the start of the first frame: prepares every scene of both lists.
    void OnStart() override;
    // Runs when the runner stops (also before it is destroyed): a running scene stops and gives
    // back dialogue mode, the box, the camera and the NPCs; its callbacks do not run.
    void OnDisable() override;

private:
    enum class Phase { Idle, Beginning, Playing, Ending };

    void Start(std::vector<MultiNPCCutsceneStuff>& list, bool finishing, const std::string& id, Action onStart, Action onNotFound,
               Action onDone);
    static void Prepare(MultiNPCCutsceneStuff& scene);
    void Begin(const MultiNPCCutsceneStuff& scene, bool finishing, const std::string& id, Action onStart, Action onDone);
    void SetUp();
    void ShowLine(int index);
    void SwitchCamera(const MultiNPCCutsceneDialogue& line);
    void SkipByTime();
    void Advance(int target);
    int IndexOf(const std::string& dialogueID) const;
    void End(bool fade);
    void EndByTime();
    void Finish();
    void FinishAtOnce();
    void GiveBackNPCs(const MultiNPCCutsceneStuff& scene, bool placeThem);
    void DeactivateStaticCam();
    void StopTalking();
    void HoldDialogueMode(bool held);
    void Wait(float seconds, void (QuestDialogScript::*step)());
    void CancelWaits();
    // Runs the step later unless another scene has begun or this one has ended by then.
    Action Later(void (QuestDialogScript::*step)());
    static DialogueSceneInstance* Box();

    Phase phase_ = Phase::Idle;
    // Counts the scenes begun, so that a step queued for one never runs in another.
    int run_ = 0;
    // The running or ending scene belongs to the finishing list.
    bool finishing_ = false;
    // The scene between its end and its finish.
    std::optional<MultiNPCCutsceneStuff> ending_;
    std::vector<int> waits_;
    CamSwitchType activeCamSwitch_ = CamSwitchType::Cut;
    engine::Ref<engine::CameraDirector> director_;
    bool holdsDialogueMode_ = false;
};
