/*
 * Drives the popup through a chain of tweens: the slide in starts the hold, the hold starts the
 * slide out, and the end of that hides the object and tells the listeners. The pending step's id
 * is kept in tweenId_, so a new request can stop the chain before starting its own.
 */
#include "game/ui/popups/MovePopupTextTemplate.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

void MovePopupTextTemplate::Register()
{
    auto type = engine::TypeRegistry::Component<MovePopupTextTemplate>("MovePopupTextTemplate");
    Describe(type);
    type.Field("iconParent", &MovePopupTextTemplate::iconParent)
        .Field("_animateIn", &MovePopupTextTemplate::_animateIn)
        .Field("_animateOut", &MovePopupTextTemplate::_animateOut);
}

engine::RectTransform* MovePopupTextTemplate::rect()
{
    if (!rect_) rect_ = engine::RectTransform::Of(gameObject());
    return rect_.get();
}

void MovePopupTextTemplate::SetData(const PopupTextData& data)
{
    if (iconParent) iconParent->SetActive(!data.iconSprite.empty());
    // Without this the earlier hold would still run out and send the new request away early.
    if (tweenId_ != -1) engine::Tween::Cancel(tweenId_);
    BasePopupTextTemplate::SetData(data);
}

void MovePopupTextTemplate::AnimateIn()
{
    IsPopupStillAnimating = true;
    gameObject()->SetActive(true);
    const std::string& sound = _currData && !_currData->sfxPopup.empty() ? _currData->sfxPopup : defaultSFXPopup;
    if (!sound.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(sound);
    // Slides from wherever the rectangle is now, which after an exit is the exit's target.
    tweenId_ = Slide(_animateIn, [this] { AnimateHold(); });
}

void MovePopupTextTemplate::AnimateHold()
{
    tweenId_ = engine::Tween::DelayedCall(gameObject(), _durationHoldUsed, [this] {
                   tweenId_ = -1;
                   // A callback that answers false leaves the popup up with no step pending, until
                   // a new request or an outside AnimateOut. When holds may not be changed, the
                   // callbacks are not asked.
                   if (!isAbleToChangeOnHold || InvokeOnAnimationHoldComplete()) AnimateOut();
               }).id();
}

void MovePopupTextTemplate::AnimateOut()
{
    tweenId_ = Slide(_animateOut, [this] {
        tweenId_ = -1;
        // Flag and visibility are settled before the listeners run, so one that calls SetData gets
        // a full entry and the object is not hidden again afterwards.
        IsPopupStillAnimating = false;
        gameObject()->SetActive(false);
        onAnimateComplete.Invoke(this);
    });
}

int MovePopupTextTemplate::Slide(const LTAnimationData& preset, std::function<void()> onDone)
{
    return engine::Tween::AnchoredPosition(rect(), glm::vec2(preset.ValueTo), preset.Duration)
        .SetDelay(preset.StartDelay)
        .SetEase(preset.Easing)
        .SetIgnoreTimeScale(preset.IgnoreTimeScale)
        .SetOnComplete(std::move(onDone))
        .id();
}
