/*
 * Drives the shared overlays and the two modal windows by switching objects on and off and leaving
 * the timing to engine tweens. Messages pass through three parallel queues, and the end of one
 * message's tween starts the next. The blocker, loader and autosave icon each keep a timer id,
 * with -1 for none, which a new request cancels first. Both full-screen transitions chain a fade
 * in to a fade out through completion callbacks. The windows pair a Take of their input lock on
 * opening with a Restore on closing, and Escape handling reads those same locks.
 */
#include "game/ui/UIUtilityManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/animation/LTAnimationController.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/popups/PopUpWindowPageScript.h"

#include <algorithm>

namespace {

constexpr const char* kCutoff = engine::Image::kDissolveCutoff;
constexpr const char* kEdgeSmoothing = engine::Image::kDissolveEdge;

} // namespace

void UIUtilityManager::Register()
{
    auto type = engine::TypeRegistry::Component<UIUtilityManager>("UIUtilityManager");
    Describe(type);
    // The strings are the names given to the registry and are independent of the C++ names:
    // "PopUpText" leads to PopUpTextById. Renaming a member leaves its string valid, while
    // changing a string changes the name that content has to use.
    type.Field("_popUpText", &UIUtilityManager::_popUpText)
        .Field("_popUpTextCG", &UIUtilityManager::_popUpTextCG)
        .Field("_popUpTextAnimation", &UIUtilityManager::_popUpTextAnimation)
        .Field("_fadeTransitionCG", &UIUtilityManager::_fadeTransitionCG)
        .Field("_fadeInTransition", &UIUtilityManager::_fadeInTransition)
        .Field("_fadeOutTransition", &UIUtilityManager::_fadeOutTransition)
        .Field("coolerTransitionPanel", &UIUtilityManager::coolerTransitionPanel)
        .Field("_invisibleBlockerGO", &UIUtilityManager::_invisibleBlockerGO)
        .Field("_loaderScreenGO", &UIUtilityManager::_loaderScreenGO)
        .Field("autosaveIcon", &UIUtilityManager::autosaveIcon)
        .Field("popUpWindow", &UIUtilityManager::popUpWindow)
        .Field("popUpWindowTitle", &UIUtilityManager::popUpWindowTitle)
        .Field("popUpWindowPages", &UIUtilityManager::popUpWindowPages)
        .Field("popUpWindowPageNavBtns", &UIUtilityManager::popUpWindowPageNavBtns)
        .Field("popUpWindowOkButton", &UIUtilityManager::popUpWindowOkButton)
        .Field("popUpNoticeTitleColor", &UIUtilityManager::popUpNoticeTitleColor)
        .Field("popUpAlertTitleColor", &UIUtilityManager::popUpAlertTitleColor)
        .Field("popUpSuccessTitleColor", &UIUtilityManager::popUpSuccessTitleColor)
        .Field("popUpWindow2Btns", &UIUtilityManager::popUpWindow2Btns)
        .Field("popUpWindow2BtnsTitle", &UIUtilityManager::popUpWindow2BtnsTitle)
        .Field("popUpWindow2BtnsContent", &UIUtilityManager::popUpWindow2BtnsContent)
        .Field("popUpWindow2BtnsYesButton", &UIUtilityManager::popUpWindow2BtnsYesButton)
        .Field("popUpWindow2BtnsYesBtnText", &UIUtilityManager::popUpWindow2BtnsYesBtnText)
        .Field("popUpWindow2BtnsNoButton", &UIUtilityManager::popUpWindow2BtnsNoButton)
        .Field("popUpWindow2BtnsNoBtnText", &UIUtilityManager::popUpWindow2BtnsNoBtnText)
        .Method("PopUpText", &UIUtilityManager::PopUpTextById)
        .Method("InvisibleBlocker", &UIUtilityManager::InvisibleBlocker)
        .Method("DoneLoaderScreen", &UIUtilityManager::DoneLoaderScreen)
        .Method("ShowAutoSaveIcon", &UIUtilityManager::ShowAutoSaveIcon)
        .Method("NavigatePopUpContentPage", &UIUtilityManager::NavigatePopUpContentPage)
        .Method("CheckOKBtn", &UIUtilityManager::CheckOKBtn)
        .Method("ClosePopUpWindow", &UIUtilityManager::ClosePopUpWindow)
        .Method("ClosePopUpWindow2Btns", &UIUtilityManager::ClosePopUpWindow2Btns);
}

// Default arguments are not part of a member function pointer, so this one-argument form is what
// Register binds in place of the three-argument PopUpText.
void UIUtilityManager::PopUpTextById(const std::string& message) { PopUpText(message); }

// Takes the id by reference so that the field itself goes back to -1. A second call then does
// nothing, and a stale id is never cancelled twice.
void UIUtilityManager::CancelTimer(int& id)
{
    if (id == -1) return;
    engine::Tween::Cancel(id);
    id = -1;
}

// ---- message text

engine::CanvasGroup* UIUtilityManager::popUpTextCG()
{
    // Looked up when first needed and then kept in the field. If the label has no group, the
    // result is null and the next call looks again, so callers check for null.
    if (!_popUpTextCG && _popUpText) _popUpTextCG = _popUpText->gameObject()->GetComponent<engine::CanvasGroup>();
    return _popUpTextCG.get();
}

// The message on screen stays at the front of the queue until its tween ends, so an empty queue
// means nothing queued is showing. For A, B and C sent in a row, A shows at once and the queue
// holds all three; when A ends it is popped and B shows, then C.
void UIUtilityManager::PopUpText(const std::string& message, float duration, std::optional<glm::vec4> color)
{
    if (message.empty()) return;
    if (_popupTextsQueue.empty()) ShowPopUpText(message, duration, color);
    // The three queues are pushed and popped together, so the same position in each belongs to the
    // same message. The raw duration is stored, and ShowPopUpText turns 0 or less into the default
    // when the message's turn comes.
    _popupTextsQueue.push_back(message);
    _popupDurQueue.push_back(duration);
    _popupColorQueue.push_back(color);
}

// Does no lookup of its own: UtilityOverlays resolves a text id through LanguageLibraryManager
// before calling this.
void UIUtilityManager::PopUpTextLanguage(const std::string& message, float duration, std::optional<glm::vec4> color)
{
    PopUpText(message, duration, color);
}

// Sets the text and colour, then runs one tween from 0 to 1 whose end moves the queue on. The
// queue goes on even without a label or group, because the tween belongs to this object and its
// callbacks check each reference.
void UIUtilityManager::ShowPopUpText(const std::string& message, float duration, std::optional<glm::vec4> color)
{
    if (message.empty()) return;
    if (_popUpText) {
        _popUpText->SetText(message);
        _popUpText->SetColor(color.value_or(POP_UP_TEXT_DEFAULT_COLOR));
    }
    engine::CanvasGroup* group = popUpTextCG();
    const float seconds = duration <= 0.0f ? POP_UP_TEXT_DEFAULT_DURATION : duration;
    // The tween can outlast this object, so the callback holds a Ref and tests it instead of using
    // a bare this.
    engine::Ref<UIUtilityManager> self(this);
    auto done = [self] {
        if (!self) return;
        UIUtilityManager& m = *self;
        // The entry popped is the message that has just ended. The check covers a message shown
        // directly through ShowPopUpText, which has no entry.
        if (!m._popupTextsQueue.empty()) {
            m._popupTextsQueue.pop_front();
            m._popupDurQueue.pop_front();
            m._popupColorQueue.pop_front();
        }
        if (!m._popupTextsQueue.empty()) {
            // The next entry is shown but left in the queue, so a PopUpText call made meanwhile
            // waits behind it.
            m.ShowPopUpText(m._popupTextsQueue.front(), m._popupDurQueue.front(), m._popupColorQueue.front());
            return;
        }
        // Reached when no message is left: the id returns to -1, and the label is emptied while
        // its group goes back to opaque.
        m._ltPopUpText = -1;
        if (engine::CanvasGroup* g = m.popUpTextCG()) g->SetAlpha(1.0f);
        if (m._popUpText) m._popUpText->SetText({});
    };
    engine::Ref<engine::CanvasGroup> target(group);
    engine::AnimationCurve curve = _popUpTextAnimation;
    // Makes the new text transparent right away, so it does not appear at the previous alpha
    // before the tween's first step.
    if (group) group->SetAlpha(0.0f);
    // The curve shapes the transparency over the whole duration (an empty curve leaves it linear).
    _ltPopUpText = engine::Tween::Value(gameObject(), 0.0f, 1.0f, seconds,
                                        [target, curve](float t) {
                                            if (target) target->SetAlpha(curve.keys().empty() ? t : curve.Evaluate(t));
                                        })
                       .SetOnComplete(done)
                       .id();
}

// ---- black fade

LTAnimationData UIUtilityManager::FadePreset(const LTAnimationData& preset, float delay, float duration, engine::EaseType ease) const
{
    // Works on a copy, so one call's overrides do not stay in the preset. Only exactly -1 keeps a
    // preset value: a delay of 0 replaces a preset delay of 0.5 with no delay. The easing has no
    // such marker and is always replaced.
    LTAnimationData copy = preset;
    if (duration != -1.0f) copy.Duration = duration;
    if (delay != -1.0f) copy.StartDelay = delay;
    copy.Easing = ease;
    return copy;
}

// Starts the fade back from the completion callback of the fade in. Without a fade panel both
// halves call their action directly, so onFadeIn and onFadeOut have run before this returns.
void UIUtilityManager::FadeTransition(Action onFadeIn, Action onFadeOut, float fadeInDelay, float fadeInDuration, float fadeOutDelay,
                                      float fadeOutDuration, engine::EaseType fadeInEase, engine::EaseType fadeOutEase,
                                      bool prioritizeInvoke)
{
    engine::Ref<UIUtilityManager> self(this);
    // Captures by value because the arguments are gone by the time the fade in completes.
    FadeInTransition(
        [=] {
            if (!self) return;
            if (!prioritizeInvoke && onFadeIn) onFadeIn();
            self->FadeOutTransition(onFadeOut, fadeOutDelay, fadeOutDuration, fadeOutEase);
            if (prioritizeInvoke && onFadeIn) onFadeIn();
        },
        fadeInDelay, fadeInDuration, fadeInEase);
}

void UIUtilityManager::FadeInTransition(Action onDone, float delay, float duration, engine::EaseType ease)
{
    // Without a panel there is nothing to animate, but onDone still runs so that a chained
    // transition does not stall.
    if (!_fadeTransitionCG) {
        if (onDone) onDone();
        return;
    }
    LTAnimationData preset = FadePreset(_fadeInTransition, delay, duration, ease);
    engine::GameObject* panel = _fadeTransitionCG->gameObject();
    // Stops whatever still runs on the panel, such as an unfinished fade out, so that two tweens
    // do not write the same alpha.
    engine::Tween::CancelAll(panel);
    // A panel that is already fully opaque starts from 1, not from the preset's start value, so a
    // black screen does not flash clear before fading again.
    if (_fadeTransitionCG->alpha() == 1.0f) preset.ValueFrom = glm::vec3(1.0f, 0.0f, 0.0f);
    panel->SetActive(true);
    LTAnimationController::PlayWithCallbacks(panel, &preset, {}, {}, std::move(onDone));
}

// Does not activate the panel, so it relies on an earlier fade in having done so.
void UIUtilityManager::FadeOutTransition(Action onDone, float delay, float duration, engine::EaseType ease)
{
    if (!_fadeTransitionCG) {
        if (onDone) onDone();
        return;
    }
    LTAnimationData preset = FadePreset(_fadeOutTransition, delay, duration, ease);
    engine::Ref<engine::GameObject> panel(_fadeTransitionCG->gameObject());
    engine::Tween::CancelAll(panel.get());
    // Holds the panel through a Ref, since it may be destroyed before the animation completes.
    LTAnimationController::PlayWithCallbacks(panel.get(), &preset, {}, {}, [panel, onDone = std::move(onDone)] {
        if (onDone) onDone();
        if (panel) panel->SetActive(false);
    });
}

// ---- dissolve

void UIUtilityManager::CoolerFadeTransition(Action onFadeIn, Action onFadeOut, float fadeInDelay, float fadeInDuration, float fadeOutDelay,
                                            float fadeOutDuration, engine::EaseType fadeInEase, engine::EaseType fadeOutEase,
                                            bool prioritizeInvoke)
{
    // Same chain as FadeTransition, but on the dissolve panel. Delays and durations go to the
    // tween as given: -1 does not select a preset here.
    engine::Ref<UIUtilityManager> self(this);
    CoolerFadeInTransition(
        [=] {
            if (!self) return;
            if (!prioritizeInvoke && onFadeIn) onFadeIn();
            self->CoolerFadeOutTransition(onFadeOut, fadeOutDelay, fadeOutDuration, fadeOutEase);
            if (prioritizeInvoke && onFadeIn) onFadeIn();
        },
        fadeInDelay, fadeInDuration, fadeInEase);
}

// Moves the material's cutoff from 1 down to minus the edge smoothing. With an edge of 0.2 and a
// duration of 1 second, the cutoff is 1 at the start, 0.4 halfway and -0.2 at the end. The ease
// parameter is unnamed because it is not used.
void UIUtilityManager::CoolerFadeInTransition(Action onDone, float delay, float duration, engine::EaseType)
{
    if (!coolerTransitionPanel) {
        if (onDone) onDone();
        return;
    }
    engine::GameObject* panel = coolerTransitionPanel->gameObject();
    panel->SetActive(true);
    engine::Tween::CancelAll(panel);
    // Set before the tween starts, so that during a delay the panel does not show the cutoff left
    // by an earlier dissolve.
    coolerTransitionPanel->SetMaterialFloat(kCutoff, 1.0f);
    const float target = -coolerTransitionPanel->materialFloat(kEdgeSmoothing);
    engine::Ref<engine::Image> image(coolerTransitionPanel.get());
    engine::Tween::Value(panel, 1.0f, target, duration,
                         [image](float value) {
                             if (image) image->SetMaterialFloat(kCutoff, value);
                         })
        .SetDelay(delay)
        .SetIgnoreTimeScale(true)
        .SetOnComplete(std::move(onDone));
}

// Runs the cutoff the opposite way, from minus the edge smoothing back to 1, so it starts where
// CoolerFadeInTransition ended. The panel is not activated here and has to be active already.
void UIUtilityManager::CoolerFadeOutTransition(Action onDone, float delay, float duration, engine::EaseType)
{
    if (!coolerTransitionPanel) {
        if (onDone) onDone();
        return;
    }
    engine::Ref<engine::GameObject> panel(coolerTransitionPanel->gameObject());
    engine::Tween::CancelAll(panel.get());
    const float start = -coolerTransitionPanel->materialFloat(kEdgeSmoothing);
    engine::Ref<engine::Image> image(coolerTransitionPanel.get());
    engine::Tween::Value(panel.get(), start, 1.0f, duration,
                         [image](float value) {
                             if (image) image->SetMaterialFloat(kCutoff, value);
                         })
        .SetDelay(delay)
        .SetIgnoreTimeScale(true)
        .SetOnComplete([panel, onDone = std::move(onDone)] {
            if (onDone) onDone();
            if (panel) panel->SetActive(false);
        });
}

// ---- blocker, loader, autosave icon

void UIUtilityManager::InvisibleBlocker(float duration)
{
    // Cancels the earlier timer first; otherwise it would switch the blocker off in the middle of
    // the new duration.
    CancelTimer(_ltInvisBlock);
    if (!_invisibleBlockerGO) return;
    _invisibleBlockerGO->SetActive(true);
    engine::Ref<UIUtilityManager> self(this);
    _ltInvisBlock = engine::Tween::DelayedCall(gameObject(), duration, [self] {
                        if (!self) return;
                        // The timer has fired, so its id is cleared to keep a later CancelTimer
                        // from acting on a finished tween.
                        self->_ltInvisBlock = -1;
                        if (self->_invisibleBlockerGO) self->_invisibleBlockerGO->SetActive(false);
                    }).id();
}

// A negative duration shows the loader without a timer, and then the message and onEnd are not
// used. A duration of 0 still goes through the timer.
void UIUtilityManager::StartLoaderScreen(float duration, const std::string& message, Action onEnd, bool unscaled)
{
    CancelTimer(_ltLoaderScreen);
    if (_loaderScreenGO) _loaderScreenGO->SetActive(true);
    if (duration < 0.0f) return;
    engine::Ref<UIUtilityManager> self(this);
    _ltLoaderScreen = engine::Tween::DelayedCall(gameObject(), duration,
                                                 [self, message, onEnd = std::move(onEnd)] {
                                                     if (!self) return;
                                                     // The id is cleared and the screen hidden before
                                                     // onEnd runs. If onEnd starts another loader, the
                                                     // new id and the visible screen are then left
                                                     // intact.
                                                     self->_ltLoaderScreen = -1;
                                                     if (self->_loaderScreenGO) self->_loaderScreenGO->SetActive(false);
                                                     // An empty message is ignored by PopUpText, so a
                                                     // loader without a message needs no special case.
                                                     self->PopUpText(message);
                                                     if (onEnd) onEnd();
                                                 })
                          .SetIgnoreTimeScale(unscaled)
                          .id();
}

void UIUtilityManager::StartLoaderScreenLanguage(float duration, const std::vector<std::string>* messages, Action onEnd)
{
    // Without a list no loader starts and onEnd does not run. An empty list still starts the
    // loader, just without a message; entries after the first are not used.
    if (!messages) return;
    StartLoaderScreen(duration, messages->empty() ? std::string() : messages->front(), std::move(onEnd), false);
}

void UIUtilityManager::DoneLoaderScreen()
{
    // A timer left running would show its message and run its action after the loader had already
    // been dismissed. For a loader without a timer the id is -1 and this does nothing.
    CancelTimer(_ltLoaderScreen);
    if (_loaderScreenGO) _loaderScreenGO->SetActive(false);
}

void UIUtilityManager::ShowAutoSaveIcon(float duration)
{
    CancelTimer(_ltAutosaveIcon);
    if (!autosaveIcon) return;
    autosaveIcon->SetActive(true);
    // With a negative duration the icon stays on, and a later call with 0 or more is what sets a
    // timer to hide it.
    if (duration < 0.0f) return;
    engine::Ref<UIUtilityManager> self(this);
    _ltAutosaveIcon = engine::Tween::DelayedCall(gameObject(), duration,
                                                 [self] {
                                                     if (!self) return;
                                                     self->_ltAutosaveIcon = -1;
                                                     if (self->autosaveIcon) self->autosaveIcon->SetActive(false);
                                                 })
                          .SetIgnoreTimeScale(true)
                          .id();
}

// ---- paged window

void UIUtilityManager::ShowPopUpWindow(PopUpWindowType type, const std::vector<PopUpWindowContent>& contents, Action onOk,
                                       bool lockInputAndPause, bool allPagesNeedToBeSeen)
{
    if (popUpWindowTitle) {
        switch (type) {
        case PopUpWindowType::Notice: popUpWindowTitle->SetStringID("popup_window_notice_title"); break;
        case PopUpWindowType::Alert: popUpWindowTitle->SetStringID("popup_window_alert_title"); break;
        case PopUpWindowType::Success: popUpWindowTitle->SetStringID("popup_window_success_title"); break;
        case PopUpWindowType::Tutorial: popUpWindowTitle->SetStringID("popup_window_tutorial_title"); break;
        }
        if (engine::Label* title = popUpWindowTitle->label()) {
            switch (type) {
            case PopUpWindowType::Alert: title->SetColor(popUpAlertTitleColor); break;
            case PopUpWindowType::Success: title->SetColor(popUpSuccessTitleColor); break;
            case PopUpWindowType::Notice:
            case PopUpWindowType::Tutorial: title->SetColor(popUpNoticeTitleColor); break;
            }
        }
    }
    currPopUpPageIdx_ = 0;
    // Contents and page objects are paired by index, so the smaller count limits both: 5 contents
    // with 3 page objects give 3 usable pages, and the last 2 contents are not shown.
    popUpPageLength_ = static_cast<int>(std::min(contents.size(), popUpWindowPages.size()));
    ShowPage(0);
    if (popUpWindowPageNavBtns) popUpWindowPageNavBtns->SetActive(contents.size() > 1);
    for (int i = 0; i < popUpPageLength_; ++i)
        if (popUpWindowPages[i]) popUpWindowPages[i]->SetUI(contents[i]);
    pagesSeen_.clear();
    const bool mustSeeAll = allPagesNeedToBeSeen && contents.size() > 1;
    // Page 0 is visible from the start without passing through CheckOKBtn, so it is entered by
    // hand. With 3 pages the list goes from {0} to {0, 1} to {0, 1, 2}, and OK is then enabled.
    if (mustSeeAll) pagesSeen_.push_back(0);
    if (popUpWindowOkButton) {
        popUpWindowOkButton->SetInteractable(!mustSeeAll);
        // Drops the previous opening's action, which would otherwise run together with the new
        // one.
        popUpWindowOkButton->onClick.RemoveAllListeners();
        if (onOk) popUpWindowOkButton->onClick.AddListener(this, std::move(onOk));
    }
    // AnswerEscape asks this lock whether the window is shown, so Take is called for either value
    // of lockInputAndPause.
    popUpWindowLock_.Take(lockInputAndPause);
    if (popUpWindow) popUpWindow->OpenMenu();
}

// Hides every page before showing one, so at most one is visible. An index out of range or an
// empty slot leaves them all hidden.
void UIUtilityManager::ShowPage(int index)
{
    for (const auto& page : popUpWindowPages)
        if (page) page->gameObject()->SetActive(false);
    if (index >= 0 && index < static_cast<int>(popUpWindowPages.size()) && popUpWindowPages[index])
        popUpWindowPages[index]->gameObject()->SetActive(true);
}

void UIUtilityManager::NavigatePopUpContentPage(bool next)
{
    // With no usable pages, stepping back would leave the index at -1.
    if (popUpPageLength_ <= 0) return;
    currPopUpPageIdx_ += next ? 1 : -1;
    // Wraps at both ends. With 3 pages, next from 2 gives 3 and becomes 0, and previous from 0
    // gives -1 and becomes 2.
    if (currPopUpPageIdx_ >= popUpPageLength_) currPopUpPageIdx_ = 0;
    if (currPopUpPageIdx_ < 0) currPopUpPageIdx_ = popUpPageLength_ - 1;
    ShowPage(currPopUpPageIdx_);
    CheckOKBtn();
}

void UIUtilityManager::CheckOKBtn()
{
    // Each index is stored once, so the list's size is the number of different pages seen, and
    // paging back and forth between two pages does not enable OK early.
    if (std::find(pagesSeen_.begin(), pagesSeen_.end(), currPopUpPageIdx_) == pagesSeen_.end()) pagesSeen_.push_back(currPopUpPageIdx_);
    if (static_cast<int>(pagesSeen_.size()) >= popUpPageLength_ && popUpWindowOkButton) popUpWindowOkButton->SetInteractable(true);
}

void UIUtilityManager::ClosePopUpWindow()
{
    if (popUpWindow) popUpWindow->CloseMenu();
    // Runs even without a window object, as Take does on opening, so the lock is not left held.
    popUpWindowLock_.Restore();
}

// ---- yes/no window

void UIUtilityManager::ShowPopUpWindow2Btns(const std::string& titleID, std::optional<glm::vec4> titleColor, const std::string& contentID,
                                            const std::vector<SubstituteText>* contentSubs, Action onYes, Action onNo,
                                            const std::string& yesTextID, const std::string& noTextID, bool lockInputAndPause)
{
    if (popUpWindow2BtnsTitle) {
        popUpWindow2BtnsTitle->SetStringID(titleID);
        // White is applied when no colour is given, so a colour from an earlier question does not
        // remain.
        if (engine::Label* title = popUpWindow2BtnsTitle->label()) title->SetColor(titleColor.value_or(glm::vec4(1.0f)));
    }
    if (popUpWindow2BtnsContent) {
        if (contentSubs) popUpWindow2BtnsContent->SetStringIDText(contentID, *contentSubs, {}, {});
        else popUpWindow2BtnsContent->SetStringID(contentID);
    }
    if (popUpWindow2BtnsYesBtnText) popUpWindow2BtnsYesBtnText->SetStringID(yesTextID);
    if (popUpWindow2BtnsNoBtnText) popUpWindow2BtnsNoBtnText->SetStringID(noTextID);
    // Pairs each button with the address of its action, because elements of an initialiser list
    // are const and a function stored there could not be moved out. An empty action adds no
    // listener, but the old ones are still removed.
    for (auto [button, action] : {std::pair{popUpWindow2BtnsYesButton.get(), &onYes}, std::pair{popUpWindow2BtnsNoButton.get(), &onNo}}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        if (*action) button->onClick.AddListener(this, std::move(*action));
    }
    popUpWindow2BtnsLock_.Take(lockInputAndPause);
    if (popUpWindow2Btns) popUpWindow2Btns->OpenMenu();
}

void UIUtilityManager::ClosePopUpWindow2Btns()
{
    if (popUpWindow2Btns) popUpWindow2Btns->CloseMenu();
    popUpWindow2BtnsLock_.Restore();
}

// The yes/no window is asked first, so with both windows shown one press answers only that one and
// the paged window stays for the next.
bool UIUtilityManager::AnswerEscape()
{
    if (popUpWindow2BtnsLock_.IsShown()) {
        // Pressing the button runs the same listeners as a click, so onNo is not skipped. Closing
        // directly is the fallback when there is no button.
        if (popUpWindow2BtnsNoButton) popUpWindow2BtnsNoButton->Press();
        else ClosePopUpWindow2Btns();
        return true;
    }
    if (popUpWindowLock_.IsShown()) {
        if (popUpWindowOkButton) popUpWindowOkButton->Press();
        else ClosePopUpWindow();
        // Returns true even if the press had no effect, as when OK is still disabled, so the
        // caller knows a window was shown.
        return true;
    }
    return false;
}
