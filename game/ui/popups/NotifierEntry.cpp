/*
 * Runs one feed row through its display cycle on unscaled time. DisplayNotif dresses the row,
 * starts its timer and slides it in; OnUpdate counts down and starts the slide out; FinishEntry
 * then reports to the owner and resets the row for reuse. The owner reads isActive to find a free
 * row and isFinishAnimating to know when the next may come.
 */
#include "game/ui/popups/NotifierEntry.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

using engine::EaseType;
using engine::Tween;

void NotifierEntry::Register()
{
    engine::TypeRegistry::Enum<NotifyIconType>({{"Item", 0}, {"General", 1}, {"LP", 2}, {"Crystal", 3}, {"Other", 4}});
    engine::TypeRegistry::Component<NotifierEntry>("NotifierEntry")
        .Field("itemBG", &NotifierEntry::itemBG)
        .Field("generalBG", &NotifierEntry::generalBG)
        .Field("otherBG", &NotifierEntry::otherBG)
        .Field("lpBG", &NotifierEntry::lpBG)
        .Field("crystalBG", &NotifierEntry::crystalBG)
        .Field("itemSprite", &NotifierEntry::itemSprite)
        .Field("generalSprite", &NotifierEntry::generalSprite)
        .Field("otherSprite", &NotifierEntry::otherSprite)
        .Field("lpSprite", &NotifierEntry::lpSprite)
        .Field("crystalSprite", &NotifierEntry::crystalSprite)
        .Field("hiddenPosition", &NotifierEntry::hiddenPosition)
        .Field("shownPosition", &NotifierEntry::shownPosition)
        .Field("canvasGroup", &NotifierEntry::canvasGroup)
        .Field("objTransform", &NotifierEntry::objTransform)
        .Field("obtainText", &NotifierEntry::obtainText)
        .Field("obtainIcon", &NotifierEntry::obtainIcon)
        .Field("obtainBG", &NotifierEntry::obtainBG);
}

void NotifierEntry::SetupEntry(Callback displayed)
{
    onDisplayed = std::move(displayed);
    ResetEntry();
}

void NotifierEntry::DisplayNotif(Callback hidden, float lifetime, const engine::Sprite& icon)
{
    // Starts with the pair for Other, which also serves a number outside the enum, since SetType
    // casts without a check.
    const engine::Sprite* background = &otherBG;
    const engine::Sprite* fallback = &otherSprite;
    switch (iconType) {
    case NotifyIconType::Item: background = &itemBG, fallback = &itemSprite; break;
    case NotifyIconType::General: background = &generalBG, fallback = &generalSprite; break;
    case NotifyIconType::LP: background = &lpBG, fallback = &lpSprite; break;
    case NotifyIconType::Crystal: background = &crystalBG, fallback = &crystalSprite; break;
    default: break;
    }
    if (obtainBG) obtainBG->SetSprite(*background);
    if (obtainIcon) obtainIcon->SetSprite(icon.empty() ? *fallback : icon);
    gameObject()->SetActive(true);
    // The countdown includes the slide in: with a lifetime of 3 and a slide of 0.75 the row rests
    // for 2.25 seconds.
    lifetimeTimer = lifetime;
    isActive = true;
    isFinishAnimating = false;
    // Runs while the row is already marked active but before it starts to move.
    if (onDisplayed) onDisplayed(this);
    onHidden = std::move(hidden);
    AnimateIn();
}

void NotifierEntry::OnUpdate()
{
    // Once the timer has run out this returns early, so HideEntry is called a single time per
    // display. A lifetime of zero or less never starts the countdown.
    if (lifetimeTimer <= 0.0f) return;
    lifetimeTimer -= engine::Time::unscaledDeltaTime();
    if (lifetimeTimer <= 0.0f) HideEntry();
}

void NotifierEntry::AnimateIn()
{
    // Puts back both coordinates, so a reused row does not start at the height it was shifted to
    // last time.
    if (objTransform) objTransform->SetAnchoredPosition(hiddenPosition);
    Tween::Value(gameObject(), 0.0f, 1.0f, 0.3f, [this](float a) { SetAlpha(a); }).SetEase(EaseType::OutQuad).SetIgnoreTimeScale();
    // Tweens x alone; the owner may be shifting y at the same moment. The fade takes 0.3 seconds,
    // so the row is opaque before a default slide ends.
    Tween::Value(gameObject(), hiddenPosition.x, shownPosition.x, slideDuration, [this](float x) { SetX(x); })
        .SetEase(EaseType::OutCubic)
        .SetIgnoreTimeScale()
        .SetOnComplete([this] { isFinishAnimating = true; });
}

void NotifierEntry::HideEntry()
{
    if (canvasGroup) Tween::Alpha(canvasGroup.get(), 0.0f, slideDuration).SetEase(EaseType::OutCubic).SetIgnoreTimeScale();
    // With nothing to slide there is no tween to wait for, so the row finishes at once.
    if (!objTransform) {
        FinishEntry();
        return;
    }
    // Again x alone, so the row leaves at the height it has reached.
    Tween::AnchoredPositionX(objTransform.get(), hiddenPosition.x, slideDuration)
        .SetEase(EaseType::OutCubic)
        .SetIgnoreTimeScale()
        .SetOnComplete([this] { FinishEntry(); });
}

void NotifierEntry::FinishEntry()
{
    gameObject()->SetActive(false);
    // Cleared before the callback, so the owner already sees the row as free when it is told.
    isActive = false;
    if (onHidden) onHidden(this);
    ResetEntry();
}

void NotifierEntry::ResetEntry()
{
    isActive = false;
    isFinishAnimating = false;
    // Alpha 0 and the hidden position keep the next display from flashing at the old place.
    SetAlpha(0.0f);
    if (objTransform) objTransform->SetAnchoredPosition(hiddenPosition);
}

void NotifierEntry::SetAlpha(float alpha)
{
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void NotifierEntry::SetX(float x)
{
    // Reads y afresh at each step; a stored value would undo the owner's vertical shift.
    if (objTransform) objTransform->SetAnchoredPosition({x, objTransform->anchoredPosition().y});
}
