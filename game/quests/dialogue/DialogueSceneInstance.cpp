/*
 * Shows queued dialogue lines one at a time in a box that fades in and types its text.
 * AddQueueDialogue shows a line at once when none is current; NextDialogue leaves the current line
 * and shows the next or closes the box. With a scripted dialogue, the continue input and chosen
 * answers go to the DialogueRunner instead, which decides what follows. Answers stay hidden until
 * the line is typed, with optionsPending as the link between ShowDialogueOptions and FinishTyping.
 * The input lock is held while a runner is set and the box is enabled.
 */
#include "game/quests/dialogue/DialogueSceneInstance.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/GameInputManager.h"
#include "game/core/save/OfflineDataManager.h"

void DialogueSceneInstance::Register()
{
    engine::TypeRegistry::Component<DialogueSceneInstance>("DialogueSceneInstance")
        .Field("_window", &DialogueSceneInstance::_window)
        .Field("nextDialogueButton", &DialogueSceneInstance::nextDialogueButton)
        .Field("characterNameTMP", &DialogueSceneInstance::characterNameTMP)
        .Field("dialogueTMP", &DialogueSceneInstance::dialogueTMP)
        .Field("_durationFadeInOut", &DialogueSceneInstance::_durationFadeInOut)
        .Field("onDialogueQueueFullyDone", &DialogueSceneInstance::onDialogueQueueFullyDone)
        .Field("dialogueOptionButtonsParent", &DialogueSceneInstance::dialogueOptionButtonsParent)
        .Field("dialogueOptionButtons", &DialogueSceneInstance::dialogueOptionButtons)
        .Field("optionsPending", &DialogueSceneInstance::optionsPending)
        .Field("continueInfo", &DialogueSceneInstance::continueInfo)
        .Field("dialogueQueue", &DialogueSceneInstance::dialogueQueue)
        .Field("windowTweenID", &DialogueSceneInstance::windowTweenID)
        .Field("parentTweenID", &DialogueSceneInstance::parentTweenID)
        .Field("fullText", &DialogueSceneInstance::fullText)
        .Method("NextDialogue", &DialogueSceneInstance::NextDialogue)
        .Method("NextDialogueOrChooseOption", &DialogueSceneInstance::NextDialogueOrChooseOption)
        .Method("ChooseDialogueOption", &DialogueSceneInstance::ChooseDialogueOption)
        .Method("ShowDialogueOptionTexts", &DialogueSceneInstance::ShowDialogueOptionTexts)
        .Method("HideDialogueOptions", &DialogueSceneInstance::HideDialogueOptions)
        .Method("FadeParent", &DialogueSceneInstance::FadeParent)
        .Method("FinishTyping", &DialogueSceneInstance::FinishTyping);
}

void DialogueSceneInstance::OnCreate()
{
    SceneInstance::OnCreate();
    parentGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void DialogueSceneInstance::OnEnable()
{
    // OnDisable gave the lock up, so it is taken again if a runner is still set.
    if (currDialogueRunning_) HoldDialogueMode(true);
}

void DialogueSceneInstance::OnUpdate()
{
    // Catches a runner reference that became empty without SetCurrDialogueRunning, which would
    // have released the lock itself.
    if (holdsDialogueMode_ && !currDialogueRunning_) HoldDialogueMode(false);
}

void DialogueSceneInstance::OnDisable()
{
    // Completes a half-typed line, so the box holds the full text and any pending answers when it
    // is enabled again.
    if (IsTyping()) FinishTyping();
    HoldDialogueMode(false);
}

void DialogueSceneInstance::OnDestroyed()
{
    HoldDialogueMode(false);
    SceneInstance::OnDestroyed();
}

void DialogueSceneInstance::SetCurrDialogueRunning(DialogueRunner* runner)
{
    currDialogueRunning_ = runner;
    HoldDialogueMode(runner != nullptr && isActiveAndEnabled());
}

void DialogueSceneInstance::HoldDialogueMode(bool held)
{
    // Repeated calls with the same state stop here, so SetHeld is called on changes only, with
    // this object as the holder.
    if (held == holdsDialogueMode_) return;
    holdsDialogueMode_ = held;
    GameInputManager::SetHeld({InputLock::DialogueCutscene}, this, held);
}

void DialogueSceneInstance::AddQueueDialogue(DialogueData data, std::function<void()> onStart, std::function<void()> onEnd,
                                             std::function<void()> onQueueDone)
{
    // The listeners go in before the line is queued, because ShowNextQueued may raise the start
    // event within this call.
    if (onStart) data.onDialogueStart.AddListener(std::move(onStart));
    if (onEnd) data.onDialogueEnd.AddListener(std::move(onEnd));
    dialogueQueue.push_back(std::move(data));
    if (!currentDialogue) ShowNextQueued();
    // Raised when the whole queue has run out, not when this line ends; lines queued later delay
    // it.
    if (onQueueDone) onDialogueQueueFullyDone.AddListener(std::move(onQueueDone));
}

void DialogueSceneInstance::ShowNextQueued()
{
    if (dialogueQueue.empty()) return;
    currentDialogue = std::move(dialogueQueue.front());
    dialogueQueue.erase(dialogueQueue.begin());
    // A line without a speaker leaves the name label as the previous line set it.
    if (currentDialogue->NPCData && characterNameTMP) characterNameTMP->SetStringID(currentDialogue->NPCData->nameStringID);
    if (_window) {
        // Made transparent before it is activated, so the window does not flash up at full
        // strength before its fade-in.
        _window->SetAlpha(0.0f);
        _window->gameObject()->SetActive(true);
    }
    // A line queued without a runner shows even after a runner's hidden line left the box faded out.
    if (!currDialogueRunning_) FadeParent(true, 0.0f);
    if (dialogueOptionButtonsParent) dialogueOptionButtonsParent->SetActive(false);
    if (dialogueTMP) {
        dialogueTMP->SetStringIDText(currentDialogue->dialogueStringID, PlayerNameSubstitution());
        // The label resolves the id and the player's name; the result is read back as the text to
        // type out.
        fullText = dialogueTMP->label()->text();
    } else {
        fullText.clear();
    }
    // The previous line's typing must end first, or it would go on writing into the label beside
    // the new one.
    if (typingRoutine != -1) StopRoutine(std::exchange(typingRoutine, -1));
    typewriter_.Start(fullText);
    ShowTyped(typewriter_.Shown());
    // A text with nothing left to type is finished at once, which also brings up pending answers.
    if (typewriter_.IsComplete()) FinishTyping();
    else typingRoutine = StartRoutine(Typing());
    // A listener may move on to another line and so replace or reset currentDialogue; the copy
    // keeps the event list in existence while it is being raised.
    DialogueData shown = *currentDialogue;
    shown.onDialogueStart.Invoke();
    Fade(_window.get(), 1.0f, _durationFadeInOut, &DialogueSceneInstance::windowTweenID, false);
}

engine::Routine DialogueSceneInstance::Typing()
{
    while (!typewriter_.IsComplete()) {
        co_await engine::Wait::Frame();
        // Unscaled time keeps the text typing while the game's time scale is zero.
        if (typewriter_.Update(engine::Time::unscaledDeltaTime())) ShowTyped(typewriter_.Shown());
    }
    // Cleared first, so that FinishTyping does not try to stop the routine it is called from.
    typingRoutine = -1;
    FinishTyping();
}

void DialogueSceneInstance::ShowTyped(std::string_view text)
{
    if (dialogueTMP) dialogueTMP->label()->SetText(std::string(text));
}

void DialogueSceneInstance::FinishTyping()
{
    if (typingRoutine != -1) StopRoutine(std::exchange(typingRoutine, -1));
    typewriter_.Finish();
    ShowTyped(fullText);
    // Answers offered while the line was still being typed were held back by ShowDialogueOptions
    // and appear here.
    if (optionsPending && dialogueOptionButtonsParent) dialogueOptionButtonsParent->SetActive(true);
}

void DialogueSceneInstance::NextDialogue()
{
    if (!currentDialogue && dialogueQueue.empty()) return;
    // A line left early is completed first, so its typing routine does not outlive it.
    if (IsTyping()) FinishTyping();
    if (currentDialogue) {
        // The copy shares the listeners, so removing them from it removes them from the line.
        DialogueData left = *currentDialogue;
        left.onDialogueEnd.Invoke();
        left.onDialogueStart.RemoveAllListeners();
        left.onDialogueEnd.RemoveAllListeners();
    }
    if (!dialogueQueue.empty()) {
        ShowNextQueued();
        return;
    }
    onDialogueQueueFullyDone.Invoke();
    // Removed after being raised, so callbacks given for this queue do not run again for the next.
    onDialogueQueueFullyDone.RemoveAllListeners();
    currentDialogue.reset();
    // The window object is switched off when the fade ends, so IsDialogueActive stays true while
    // it fades out.
    Fade(_window.get(), 0.0f, _durationFadeInOut, &DialogueSceneInstance::windowTweenID, true);
}

void DialogueSceneInstance::NextDialogueOrChooseOption()
{
    // The first press completes the text and a second one advances. While answers are pending a
    // press does not advance, as the runner waits for a choice.
    if (IsTyping()) {
        FinishTyping();
        return;
    }
    DialogueRunner* runner = currDialogueRunning_.get();
    if (runner && runner->IsDialogueSkippable() && IsDialogueActive() && !optionsPending) runner->SkipDialogue();
}

void DialogueSceneInstance::ChooseDialogueOption(int index)
{
    // The index counts from zero; the log shows it from one.
    engine::Log::Debug("dialogue box: answer {} chosen", index + 1);
    if (DialogueRunner* runner = currDialogueRunning_.get()) runner->ChooseDialogueOption(index);
}

void DialogueSceneInstance::ShowDialogueOptions(const std::vector<DialogueOption>& options)
{
    if (nextDialogueButton) nextDialogueButton->SetActive(false);
    optionsPending = true;
    // Every button is reset first, so answers left from a longer earlier set do not stay visible.
    for (const auto& button : dialogueOptionButtons) {
        if (!button) continue;
        button->SetSelected(false);
        button->gameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Answers beyond the number of buttons are dropped: with 4 buttons and 5 answers the fifth
        // is not shown.
        if (i >= dialogueOptionButtons.size()) {
            engine::Log::Warning("MORE THAN 4 DIALOGUE OPTIONS!");
            break;
        }
        DialogueOptionButtonScript* button = dialogueOptionButtons[i].get();
        if (!button) continue;
        button->gameObject()->SetActive(true);
        if (button->text) button->text->SetStringIDText(options[i].textStringID, PlayerNameSubstitution());
        button->SetKeyboardIndicator(false);
    }
    if (continueInfo) continueInfo->SetActive(false);
    // If the line is still being typed the answers stay hidden, and FinishTyping shows them.
    if (dialogueOptionButtonsParent) dialogueOptionButtonsParent->SetActive(currentDialogue && !IsTyping());
}

void DialogueSceneInstance::ShowDialogueOptionTexts(const std::string& textStringIDs)
{
    std::vector<DialogueOption> options;
    // Splits at the bars. For "a|b" the first pass takes "a" and moves from to 2, the second takes
    // "b" and moves it to 4, past the size of 3. An empty text gives one answer with an empty id,
    // and a bar at the end adds an empty answer.
    for (std::size_t from = 0; from <= textStringIDs.size();) {
        const std::size_t bar = std::min(textStringIDs.find('|', from), textStringIDs.size());
        options.push_back({textStringIDs.substr(from, bar - from), {}});
        from = bar + 1;
    }
    ShowDialogueOptions(options);
}

void DialogueSceneInstance::HideDialogueOptions()
{
    if (nextDialogueButton) nextDialogueButton->SetActive(true);
    if (dialogueOptionButtonsParent) dialogueOptionButtonsParent->SetActive(false);
    optionsPending = false;
    if (continueInfo) continueInfo->SetActive(true);
}

bool DialogueSceneInstance::IsDialogueActive() const { return _window && _window->gameObject()->activeSelf(); }

void DialogueSceneInstance::FadeParent(bool show, float duration)
{
    // Uses its own tween id, so fading the whole box does not cancel the window's fade.
    Fade(parentGroup.get(), show ? 1.0f : 0.0f, duration, &DialogueSceneInstance::parentTweenID, false);
}

void DialogueSceneInstance::Fade(engine::CanvasGroup* group, float alpha, float duration, int DialogueSceneInstance::*tweenID,
                                 bool deactivateAtEnd)
{
    if (!group) return;
    // A fade still running (a fade-in when the last line is left at once) must not finish over this one.
    engine::Tween::Cancel(std::exchange(this->*tweenID, -1));
    // Without a duration the end state is applied at once and no tween is made, so the id stays
    // -1.
    if (duration <= 0.0f) {
        group->SetAlpha(alpha);
        if (deactivateAtEnd) group->gameObject()->SetActive(false);
        return;
    }
    // Ignores the time scale, so the box still fades while the game is paused.
    engine::TweenHandle fade = engine::Tween::Alpha(group, alpha, duration).SetIgnoreTimeScale();
    const int id = fade.id();
    this->*tweenID = id;
    engine::Ref<DialogueSceneInstance> self(this);
    engine::Ref<engine::GameObject> target(group->gameObject());
    fade.SetOnComplete([self, target, id, tweenID, deactivateAtEnd] {
        // A fade that is no longer the current one for this id must not clear the newer id or
        // switch the object off. The references are tested because the box or the group's object
        // may be gone by then.
        if (!self || self.get()->*tweenID != id) return;
        self.get()->*tweenID = -1;
        if (deactivateAtEnd && target) target->SetActive(false);
    });
}

std::vector<SubstituteText> DialogueSceneInstance::PlayerNameSubstitution()
{
    // Without a store the name is empty, and the substitution is still passed on.
    const std::string name = OfflineDataManager::HasInstance() ? OfflineDataManager::Instance()->playerName : std::string();
    return {SubstituteText(SubstituteText::kPlayerName, name)};
}
