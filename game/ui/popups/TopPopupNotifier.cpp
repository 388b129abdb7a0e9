/*
 * Shows queued notices one at a time on a strip that slides in and fades out. The front of
 * notifyQueue_ is the notice on show and stays there until its fade-out ends. OnUpdate starts the
 * front notice when the strip is free and counts its stay down; HideTopNotify then fades the
 * strip, and FinishHide removes the notice and frees the strip. Timer and tweens ignore the time
 * scale, so they go on while game time is stopped.
 */
#include "game/ui/popups/TopPopupNotifier.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <algorithm>

using engine::EaseType;
using engine::Tween;

void TopPopupNotifier::Register()
{
    engine::TypeRegistry::Component<TopPopupNotifier>("TopPopupNotifier")
        .Field("hiddenPosition", &TopPopupNotifier::hiddenPosition)
        .Field("shownPosition", &TopPopupNotifier::shownPosition)
        .Field("objTransform", &TopPopupNotifier::objTransform)
        .Field("Icon", &TopPopupNotifier::Icon)
        .Field("nosubtexttext", &TopPopupNotifier::nosubtexttext)
        .Field("text", &TopPopupNotifier::text)
        .Field("subtext", &TopPopupNotifier::subtext)
        .Field("canvasGroup", &TopPopupNotifier::canvasGroup)
        .Field("defaultIcon", &TopPopupNotifier::defaultIcon);
}

void TopPopupNotifier::AddNotify(std::string textID, std::string subtextID, bool useTextID, engine::Sprite icon, float duration,
                                 std::vector<SubstituteText> substitutions)
{
    // Only textID is compared, so a notice with a known textID but another subtext is dropped too.
    // The notice on show counts, as it is still in the list.
    const bool queued = std::any_of(notifyQueue_.begin(), notifyQueue_.end(), [&](const NotifyData& n) { return n.textID == textID; });
    if (queued) return;
    notifyQueue_.push_back({std::move(textID), std::move(subtextID), useTextID, std::move(icon), duration, std::move(substitutions)});
}

// Leaves the queue alone, so notices added before the start are kept.
void TopPopupNotifier::OnStart() { ResetBanner(); }

void TopPopupNotifier::OnUpdate()
{
    if (!isShowing_ && !notifyQueue_.empty()) ShowTopNotify(notifyQueue_.front());
    if (displayTimer_ > 0.0f) {
        displayTimer_ -= engine::Time::unscaledDeltaTime();
        // The timer is no longer positive after this, so the fade is not started again, and
        // isShowing_ stays true until it ends.
        if (displayTimer_ <= 0.0f) HideTopNotify();
    }
}

void TopPopupNotifier::ShowTopNotify(const NotifyData& notice)
{
    if (Icon) Icon->SetSprite(notice.icon.empty() ? defaultIcon : notice.icon);
    const bool twoLines = !notice.SubtextID.empty();
    for (auto& label : {text, subtext})
        if (label) label->gameObject()->SetActive(twoLines);
    if (nosubtexttext) nosubtexttext->gameObject()->SetActive(!twoLines);
    if (twoLines) {
        SetLine(text.get(), notice.textID, notice);
        SetLine(subtext.get(), notice.SubtextID, notice);
    } else {
        SetLine(nosubtexttext.get(), notice.textID, notice);
    }
    displayTimer_ += notice.duration > 0.0f ? notice.duration : kShortestDuration;

    isShowing_ = true;
    engine::GameObject* owner = gameObject();
    // The tween callbacks hold their own references and test them at each step, in case the target
    // is gone by then.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    engine::Ref<engine::RectTransform> strip = objTransform;
    Tween::Value(owner, 0.0f, 1.0f, 0.2f,
                 [group](float a) {
                     if (group) group->SetAlpha(a);
                 })
        .SetEase(EaseType::InCubic)
        .SetIgnoreTimeScale();
    // The slide runs during the stay, so a notice with the fallback stay of 0.4 seconds begins to
    // fade about when it arrives.
    Tween::Value(owner, hiddenPosition, shownPosition, 0.4f,
                 [strip](glm::vec3 p) {
                     if (strip) strip->SetAnchoredPosition(glm::vec2(p));
                 })
        .SetEase(EaseType::OutCubic)
        .SetIgnoreTimeScale();
}

void TopPopupNotifier::SetLine(LocalisedTextLabel* label, const std::string& line, const NotifyData& notice)
{
    if (!label) return;
    if (notice.useTextID) {
        label->SetStringIDText(line, notice.substituteText, {}, {});
    } else {
        // Clears the id left by an earlier notice before the raw text is set; substitutions are
        // not used here.
        label->SetStringID({});
        label->label()->SetText(line);
    }
}

void TopPopupNotifier::HideTopNotify()
{
    // Only the alpha changes here; ResetBanner moves the strip back once it has faded out.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    Tween::Value(gameObject(), 1.0f, 0.0f, 0.2f,
                 [group](float a) {
                     if (group) group->SetAlpha(a);
                 })
        .SetEase(EaseType::InCubic)
        .SetIgnoreTimeScale()
        .SetOnComplete([this] { FinishHide(); });
}

void TopPopupNotifier::FinishHide()
{
    // New notices join at the back, so the first entry is still the one that was on show.
    if (!notifyQueue_.empty()) notifyQueue_.erase(notifyQueue_.begin());
    ResetBanner();
}

void TopPopupNotifier::ResetBanner()
{
    if (objTransform) objTransform->SetAnchoredPosition(glm::vec2(hiddenPosition));
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    isShowing_ = false;
}
