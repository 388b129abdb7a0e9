#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/EaseType.h"
#include "game/core/Singleton.h"
#include "game/ui/animation/LTAnimationData.h"
#include "game/ui/popups/PopUpWindowContent.h"
#include "game/ui/popups/PopUpWindowType.h"
#include "game/ui/popups/WindowInputLock.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
} // namespace engine
class LocalisedTextLabel;
class OpenClosePopUp;
class PopUpWindowPageScript;

// The overlays every scene shares (the message text, the black fade, the dissolve, the input
// blocker, the loader, the autosave icon) and the two modal windows (paged and yes/no).
// Each overlay has at most one timer; a new request replaces it.
class UIUtilityManager : public Singleton<UIUtilityManager> {
public:
    // Adds the type to the content registry.
    static void Register();
    using Action = std::function<void()>;

    // Message colour when none is given.
    static constexpr glm::vec4 POP_UP_TEXT_DEFAULT_COLOR{1.0f};
    // Message seconds when the given duration is 0 or less.
    static constexpr float POP_UP_TEXT_DEFAULT_DURATION = 2.0f;

    // The message text.
    engine::Ref<engine::Label> _popUpText;
    // The message's transparency group; the text's own group when unset.
    engine::Ref<engine::CanvasGroup> _popUpTextCG;
    // Shapes the message's transparency over its duration.
    engine::AnimationCurve _popUpTextAnimation;
    // The black fade panel.
    engine::Ref<engine::CanvasGroup> _fadeTransitionCG;
    // The fade-to-black animation.
    LTAnimationData _fadeInTransition;
    // The fade-back animation.
    LTAnimationData _fadeOutTransition;
    // The dissolve panel; its material floats "_Cutoff" and "_EdgeSmoothing".
    engine::Ref<engine::Image> coolerTransitionPanel;
    // The full-screen input blocker.
    engine::Ref<engine::GameObject> _invisibleBlockerGO;
    // The loader screen.
    engine::Ref<engine::GameObject> _loaderScreenGO;
    // The autosave icon; may be absent.
    engine::Ref<engine::GameObject> autosaveIcon;
    // The paged window.
    engine::Ref<OpenClosePopUp> popUpWindow;
    // Its title.
    engine::Ref<LocalisedTextLabel> popUpWindowTitle;
    // Its page objects; page n shows content n.
    std::vector<engine::Ref<PopUpWindowPageScript>> popUpWindowPages;
    // The previous and next page buttons.
    engine::Ref<engine::GameObject> popUpWindowPageNavBtns;
    // The OK button.
    engine::Ref<engine::Button> popUpWindowOkButton;
    // Title colour of notices and tutorials.
    glm::vec4 popUpNoticeTitleColor{1.0f};
    // Title colour of alerts.
    glm::vec4 popUpAlertTitleColor{1.0f};
    // Title colour of successes.
    glm::vec4 popUpSuccessTitleColor{1.0f};
    // The yes/no window.
    engine::Ref<OpenClosePopUp> popUpWindow2Btns;
    // Its title.
    engine::Ref<LocalisedTextLabel> popUpWindow2BtnsTitle;
    // Its content text.
    engine::Ref<LocalisedTextLabel> popUpWindow2BtnsContent;
    // The yes button.
    engine::Ref<engine::Button> popUpWindow2BtnsYesButton;
    // The yes button's text.
    engine::Ref<LocalisedTextLabel> popUpWindow2BtnsYesBtnText;
    // The no button.
    engine::Ref<engine::Button> popUpWindow2BtnsNoButton;
    // The no button's text.
    engine::Ref<LocalisedTextLabel> popUpWindow2BtnsNoBtnText;

    // Queues a message (an empty one is ignored); the first in the queue shows at once.
    void PopUpText(const std::string& message, float duration = -1.0f, std::optional<glm::vec4> color = {});
    // Queues a message with the default duration and colour (the content-callable form).
    void PopUpTextById(const std::string& message);
    // Queues an already localised message; an empty one is ignored.
    void PopUpTextLanguage(const std::string& message, float duration = -1.0f, std::optional<glm::vec4> color = {});
    // Shows a message at once without queueing (the queue's own step).
    void ShowPopUpText(const std::string& message, float duration = -1.0f, std::optional<glm::vec4> color = {});
    // Fades to black, runs onFadeIn, fades back and runs onFadeOut (with prioritise, the fade back starts before onFadeIn).
    void FadeTransition(Action onFadeIn = {}, Action onFadeOut = {}, float fadeInDelay = -1.0f, float fadeInDuration = -1.0f,
                        float fadeOutDelay = -1.0f, float fadeOutDuration = -1.0f, engine::EaseType fadeInEase = engine::EaseType::InSine,
                        engine::EaseType fadeOutEase = engine::EaseType::OutSine, bool prioritizeInvoke = false);
    // Fades to black only; -1 keeps the preset's delay or duration.
    void FadeInTransition(Action onDone = {}, float delay = -1.0f, float duration = -1.0f,
                          engine::EaseType ease = engine::EaseType::InSine);
    // Fades back only, then deactivates the panel.
    void FadeOutTransition(Action onDone = {}, float delay = -1.0f, float duration = -1.0f,
                           engine::EaseType ease = engine::EaseType::OutSine);
    // The dissolve version of FadeTransition (unscaled time; the eases have no effect).
    void CoolerFadeTransition(Action onFadeIn = {}, Action onFadeOut = {}, float fadeInDelay = 0.0f, float fadeInDuration = 1.0f,
                              float fadeOutDelay = 0.0f, float fadeOutDuration = 1.0f,
                              engine::EaseType fadeInEase = engine::EaseType::InSine,
                              engine::EaseType fadeOutEase = engine::EaseType::OutSine, bool prioritizeInvoke = false);
    // Dissolves in only.
    void CoolerFadeInTransition(Action onDone = {}, float delay = 0.0f, float duration = 1.0f,
                                engine::EaseType ease = engine::EaseType::InSine);
    // Dissolves out only, then deactivates the panel.
    void CoolerFadeOutTransition(Action onDone = {}, float delay = 0.0f, float duration = 1.0f,
                                 engine::EaseType ease = engine::EaseType::OutSine);
    // Swallows input for the duration (scaled); a second call restarts the time.
    void InvisibleBlocker(float duration = 0.1f);
    // Shows the loader; after the duration it hides, shows the message and runs the action. Negative: until DoneLoaderScreen.
    void StartLoaderScreen(float duration = 10.0f, const std::string& message = {}, Action onEnd = {}, bool unscaled = false);
    // StartLoaderScreen with the first message of the list, in scaled time; nothing without a list.
    void StartLoaderScreenLanguage(float duration = 10.0f, const std::vector<std::string>* messages = nullptr, Action onEnd = {});
    // Hides the loader now; a cancelled loader's message and action never come.
    void DoneLoaderScreen();
    // Shows the autosave icon for the duration of unscaled time.
    void ShowAutoSaveIcon(float duration = 2.0f);

    // Opens the paged window at page 0; with lockInputAndPause the cursor shows, look, movement and time stop.
    void ShowPopUpWindow(PopUpWindowType type = PopUpWindowType::Notice, const std::vector<PopUpWindowContent>& contents = {},
                         Action onOk = {}, bool lockInputAndPause = false, bool allPagesNeedToBeSeen = false);
    // The page buttons: the next (true) or previous page, wrapping around.
    void NavigatePopUpContentPage(bool next);
    // Marks the shown page as seen; enables OK once every usable page was seen.
    void CheckOKBtn();
    // Closes the paged window and restores the state from before it opened.
    void ClosePopUpWindow();
    // Opens the yes/no window; empty text ids keep "general_ok" and "general_no".
    void ShowPopUpWindow2Btns(const std::string& titleID = {}, std::optional<glm::vec4> titleColor = {}, const std::string& contentID = {},
                              const std::vector<SubstituteText>* contentSubs = nullptr, Action onYes = {}, Action onNo = {},
                              const std::string& yesTextID = "general_ok", const std::string& noTextID = "general_no",
                              bool lockInputAndPause = false);
    // Closes the yes/no window and restores the state from before it opened.
    void ClosePopUpWindow2Btns();
    // Runs when Escape is pressed: a shown yes/no window answers it as its No button, else a shown
    // paged window as its OK button (nothing while OK waits for unseen pages); true when one was shown.
    bool AnswerEscape();

    // The page shown.
    int currPopUpPageIdx() const { return currPopUpPageIdx_; }
    // The number of usable pages.
    int popUpPageLength() const { return popUpPageLength_; }
    // Indexes of the pages seen since the window opened.
    const std::vector<int>& pagesSeen() const { return pagesSeen_; }
    // The messages waiting; the first is on screen.
    const std::deque<std::string>& popupTextsQueue() const { return _popupTextsQueue; }
    // The id of the running message tween, or -1.
    int ltPopUpText() const { return _ltPopUpText; }

private:
    engine::CanvasGroup* popUpTextCG();
    LTAnimationData FadePreset(const LTAnimationData& preset, float delay, float duration, engine::EaseType ease) const;
    void ShowPage(int index);
    static void CancelTimer(int& id);

    std::deque<std::string> _popupTextsQueue;
    std::deque<float> _popupDurQueue;
    std::deque<std::optional<glm::vec4>> _popupColorQueue;
    int _ltPopUpText = -1;
    int _ltInvisBlock = -1;
    int _ltLoaderScreen = -1;
    int _ltAutosaveIcon = -1;
    int currPopUpPageIdx_ = 0;
    int popUpPageLength_ = 0;
    std::vector<int> pagesSeen_;
    WindowInputLock popUpWindowLock_;
    WindowInputLock popUpWindow2BtnsLock_;
};
