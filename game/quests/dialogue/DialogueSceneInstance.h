#pragma once
#include "engine/content/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Typewriter.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/quests/dialogue/DialogueData.h"
#include "game/quests/dialogue/DialogueOption.h"
#include "game/quests/dialogue/DialogueOptionButtonScript.h"
#include "game/quests/dialogue/DialogueRunner.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
}

// The scene's dialogue box: queued lines are shown one at a time with the speaker's name, typed out,
// with a continue hint or up to four answers. A dialogue runner that owns the box decides what follows;
// while one owns it the box holds dialogue mode (movement and look locked, cursor shown, HUD hidden).
class DialogueSceneInstance : public SceneInstance<DialogueSceneInstance> {
public:
    // Adds the type to the content registry.
    static void Register();
    // Seconds between two typed characters, in real time.
    static constexpr float kTypeInterval = 0.01f;

    // The dialogue window, faded in and out.
    engine::Ref<engine::CanvasGroup> _window;
    // The continue button.
    engine::Ref<engine::GameObject> nextDialogueButton;
    // The speaker's name.
    engine::Ref<LocalisedTextLabel> characterNameTMP;
    // The line's text.
    engine::Ref<LocalisedTextLabel> dialogueTMP;
    // Seconds of the window's fades.
    float _durationFadeInOut = 0.2f;
    // Raised when the last queued line has been left.
    engine::EventList<> onDialogueQueueFullyDone;
    // Holder of the answer buttons.
    engine::Ref<engine::GameObject> dialogueOptionButtonsParent;
    // The answer buttons.
    std::vector<engine::Ref<DialogueOptionButtonScript>> dialogueOptionButtons;
    // True while answers belong to the current line.
    bool optionsPending = false;
    // The continue hint.
    engine::Ref<engine::GameObject> continueInfo;
    // Lines waiting, the next first.
    std::vector<DialogueData> dialogueQueue;
    // The line on screen.
    std::optional<DialogueData> currentDialogue;
    // The running window fade, -1 for none.
    int windowTweenID = -1;
    // The box's own panel, which fades the whole box.
    engine::Ref<engine::CanvasGroup> parentGroup;
    // The running whole-box fade, -1 for none.
    int parentTweenID = -1;
    // The whole text of the line being typed.
    std::string fullText;
    // The running typewriter routine, -1 for none.
    int typingRoutine = -1;

    // Queues the line (shown at once when none is on screen); the callbacks run when it starts, when it
    // is left and when the last queued line has been left.
    void AddQueueDialogue(DialogueData data, std::function<void()> onStart = {}, std::function<void()> onEnd = {},
                          std::function<void()> onQueueDone = {});
    // Leaves the current line: the next queued one comes up, or the window fades out.
    void NextDialogue();
    // The continue input: finishes the typing, else asks the owning runner to advance.
    void NextDialogueOrChooseOption();
    // An answer button: hands the answer to the owning runner.
    void ChooseDialogueOption(int index);
    // Offers the answers (up to one per button) with the line, in place of the continue hint.
    void ShowDialogueOptions(const std::vector<DialogueOption>& options);
    // Offers answers by their text ids joined by '|' (for scene data and scripts).
    void ShowDialogueOptionTexts(const std::string& textStringIDs);
    // Takes the answers away and shows the continue hint.
    void HideDialogueOptions();
    // Fades the whole box in or out over the seconds (at once for 0).
    void FadeParent(bool show, float duration = 0.1f);
    // Shows the whole text of the line being typed.
    void FinishTyping();
    // True while the window is active.
    bool IsDialogueActive() const;
    // True while a line is being typed.
    bool IsTyping() const { return typingRoutine != -1; }
    // The runner that owns the box now, or null.
    DialogueRunner* currDialogueRunning() const { return currDialogueRunning_.get(); }
    // Gives the box to the runner (null: to none); dialogue mode is held while a live runner owns it.
    void SetCurrDialogueRunning(DialogueRunner* runner);

protected:
    // Finds the box's own panel.
    void OnCreate() override;
    // Runs when the box starts running: dialogue mode is held again while a runner owns it.
    void OnEnable() override;
    // Runs once per frame: dialogue mode ends when the owning runner is gone.
    void OnUpdate() override;
    // Runs when the box stops: a line being typed is shown whole and dialogue mode is let go.
    void OnDisable() override;
    // Runs when the box is destroyed: dialogue mode it holds ends with it.
    void OnDestroyed() override;

private:
    void ShowNextQueued();
    engine::Routine Typing();
    void ShowTyped(std::string_view text);
    // Fades the group to the alpha, cancelling the fade whose id the member holds; only its own end clears the id.
    void Fade(engine::CanvasGroup* group, float alpha, float duration, int DialogueSceneInstance::*tweenID, bool deactivateAtEnd);
    void HoldDialogueMode(bool held);
    static std::vector<SubstituteText> PlayerNameSubstitution();

    engine::Ref<DialogueRunner> currDialogueRunning_;
    engine::Typewriter typewriter_{kTypeInterval};
    bool holdsDialogueMode_ = false;
};
