#pragma once
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"
#include "game/ui/popups/PopupTextData.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Template;
class Transform;
} // namespace engine
class BasePopupTextTemplate;
class ObtainNotifierScript;
class TopPopupNotifier;

// Shows popup-text requests one after another on each live popup, and holds the top banner and
// the obtained-item feed.
class PopupTextManager : public Singleton<PopupTextManager> {
public:
    // Adds the type to the content registry.
    static void Register();
    // A queued request and the popup it is for.
    struct PopupTextDataQueue {
        std::string popupName;
        PopupTextData data;
    };

    // Name of the top popup template.
    static constexpr const char* TOP_POP_UP = "Top Popup Text";
    // Name of the left popup template.
    static constexpr const char* LEFT_POP_UP = "Left Popup Text";

    // Parent of the live popups.
    engine::Ref<engine::Transform> popupTextParent;
    // Backgrounds a request may pick by index.
    std::vector<engine::Sprite> _backgroundSprites;
    // The popup templates made at start; the first takes requests for unknown names.
    std::vector<std::shared_ptr<engine::Template>> _prePopupTextTemplates;
    // The obtained-item feed.
    engine::Ref<ObtainNotifierScript> leftPopup;
    // The top banner.
    engine::Ref<TopPopupNotifier> topPopup;

    // Queues a request on the named popup (the first one for an empty or unknown name), with a
    // background picked by index (-1: none).
    void AddTextToQueue(PopupTextData data, const std::string& popupName = {}, int backgroundIndex = -1);
    // Makes a live popup from the template when none has its name, then queues the request on it.
    void AddTextToQueue(PopupTextData data, const std::shared_ptr<engine::Template>& popupTemplate);
    // A copy of the template under popupTextParent, inactive; null when it is no popup text.
    BasePopupTextTemplate* InstantiatePopupText(const std::shared_ptr<engine::Template>& popupTemplate);
    // Shows or hides every popup text.
    void SetActivePopUp(bool visible);
    // The live popup with this name, or null.
    BasePopupTextTemplate* FindPopup(const std::string& popupName) const;
    // Requests waiting for the named popup.
    std::size_t QueuedCount(const std::string& popupName) const;

protected:
    void OnSingletonInit() override;

private:
    struct LivePopup {
        std::string name;
        engine::Ref<BasePopupTextTemplate> popup;
        std::deque<PopupTextDataQueue> queue;
        engine::Connection completion;
        int holdCallback = -1;
    };

    LivePopup* Find(const std::string& popupName);
    void Register(const std::shared_ptr<engine::Template>& popupTemplate);
    void ShowNext(const std::string& popupName);
    bool OnHoldComplete(const std::string& popupName);
    void OnPopupLeft(const std::string& popupName);

    std::vector<LivePopup> popups_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};
