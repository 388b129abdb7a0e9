/*
 * Applies a request to the popup's widgets, falls back to defaults for what it leaves out, and
 * then chooses between entering and holding again. Derived classes supply the motion and ask the
 * hold callbacks whether the popup may leave.
 */
#include "game/ui/popups/BasePopupTextTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <algorithm>

void BasePopupTextTemplate::SetData(const PopupTextData& data)
{
    _currData = data;
    // Compared before the label takes the new id; afterwards the two would match.
    const bool sameText = IsPopupStillAnimating && popupText && popupText->StringID() == data.stringID;
    if (popupText) {
        popupText->SetStringIDText(data.stringID, data.listSubtituteText);
        // An alpha of 0 counts as no colour given.
        popupText->label()->SetColor(data.textColor.w != 0.0f ? data.textColor : defaultTextColor);
    }
    if (popupIcon) popupIcon->SetSprite(data.iconSprite);
    if (popupBackground) popupBackground->SetSprite(data.backgroundSprite.empty() ? defaultBackgroundSprite : data.backgroundSprite);
    _durationHoldUsed = data.durationHold > 0.0f ? data.durationHold : defaultDurationHold;
    // A repeat with a 2 second hold and factor 0.5 holds 1 second more.
    if (isAbleToChangeOnHold && sameText) _durationHoldUsed *= durationSameTextMultiplier;
    if (isAbleToChangeOnHold && IsPopupStillAnimating) AnimateHold();
    else AnimateIn();
}

int BasePopupTextTemplate::AddOnAnimationHoldComplete(HoldCallback callback)
{
    onAnimateHoldComplete.emplace_back(nextHoldCallbackId_, std::move(callback));
    return nextHoldCallbackId_++;
}

void BasePopupTextTemplate::RemoveOnAnimationHoldComplete(int id)
{
    std::erase_if(onAnimateHoldComplete, [id](const auto& entry) { return entry.first == id; });
}

bool BasePopupTextTemplate::InvokeOnAnimationHoldComplete()
{
    // Iterates over a copy so that a callback can add or remove callbacks, itself included, during
    // the loop.
    const auto callbacks = onAnimateHoldComplete;
    for (const auto& [id, callback] : callbacks)
        if (callback && !callback(this)) return false;
    return true;
}
