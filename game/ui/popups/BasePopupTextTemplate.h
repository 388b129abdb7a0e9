#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/popups/PopupTextData.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class Image;
}
class LocalisedTextLabel;

// A popup that shows one popup-text request at a time: it enters, holds and leaves.
class BasePopupTextTemplate : public engine::Behaviour {
public:
    // Asked when the hold ends: true lets the popup leave.
    using HoldCallback = std::function<bool(BasePopupTextTemplate*)>;

    // The text.
    engine::Ref<LocalisedTextLabel> popupText;
    // The icon.
    engine::Ref<engine::Image> popupIcon;
    // The background.
    engine::Ref<engine::Image> popupBackground;
    // Text colour when the request has none.
    glm::vec4 defaultTextColor{1.0f};
    // Background when the request has none.
    engine::Sprite defaultBackgroundSprite;
    // Hold seconds when the request has none.
    float defaultDurationHold = 2.0f;
    // Entry sound when the request has none.
    std::string defaultSFXPopup;
    // Whether a hold may be extended or replaced by the next request.
    bool isAbleToChangeOnHold = true;
    // Factor of the hold when the same text follows while the popup is up.
    float durationSameTextMultiplier = 0.5f;
    // Raised when the popup has left the screen.
    engine::EventList<BasePopupTextTemplate*> onAnimateComplete;
    // True from the start of the entry until the end of the exit.
    bool IsPopupStillAnimating = false;

    // Shows the request: enters, or holds again when already up.
    virtual void SetData(const PopupTextData& data);
    // Starts the entry.
    virtual void AnimateIn() = 0;
    // Starts the hold.
    virtual void AnimateHold() = 0;
    // Starts the exit.
    virtual void AnimateOut() = 0;

    // Adds a hold callback; the number removes it.
    int AddOnAnimationHoldComplete(HoldCallback callback);
    // Removes the hold callback with this number.
    void RemoveOnAnimationHoldComplete(int id);
    // Drops every hold callback.
    void RemoveAllOnAnimationHoldComplete() { onAnimateHoldComplete.clear(); }
    // Asks the hold callbacks in order; false at the first that answers false, true when all agree.
    bool InvokeOnAnimationHoldComplete();
    // Hold seconds of the request shown.
    float durationHoldUsed() const { return _durationHoldUsed; }

    // Registers the serialised fields of this base on a derived type.
    template <class T> static void Describe(engine::TypeBuilder<T>& type)
    {
        type.Field("popupText", &BasePopupTextTemplate::popupText)
            .Field("popupIcon", &BasePopupTextTemplate::popupIcon)
            .Field("popupBackground", &BasePopupTextTemplate::popupBackground)
            .Field("defaultTextColor", &BasePopupTextTemplate::defaultTextColor)
            .Field("defaultBackgroundSprite", &BasePopupTextTemplate::defaultBackgroundSprite)
            .Field("defaultDurationHold", &BasePopupTextTemplate::defaultDurationHold)
            .Field("defaultSFXPopup", &BasePopupTextTemplate::defaultSFXPopup)
            .Field("isAbleToChangeOnHold", &BasePopupTextTemplate::isAbleToChangeOnHold)
            .Field("durationSameTextMultiplier", &BasePopupTextTemplate::durationSameTextMultiplier)
            .Field("onAnimateComplete", &BasePopupTextTemplate::onAnimateComplete);
    }

protected:
    std::optional<PopupTextData> _currData;
    float _durationHoldUsed = 0.0f;

private:
    std::vector<std::pair<int, HoldCallback>> onAnimateHoldComplete;
    int nextHoldCallbackId_ = 0;
};
