/*
 * Runs a separate queue of text requests for each live popup. A request is shown at once if its
 * popup is idle; otherwise it waits for one of the two callbacks that ShowNext installs. The end
 * of the hold can swap in a request with the same text id, and the end of the whole animation
 * starts the next one. The callbacks carry a popup's name and not a pointer, because entries of
 * popups_ can move when another popup is made.
 */
#include "game/ui/popups/PopupTextManager.h"

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/audio/AudioManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/BasePopupTextTemplate.h"
#include "game/ui/popups/ObtainNotifierScript.h"
#include "game/ui/popups/TopPopupNotifier.h"

void PopupTextManager::Register()
{
    auto type = engine::TypeRegistry::Component<PopupTextManager>("PopupTextManager");
    Describe(type);
    type.Field("popupTextParent", &PopupTextManager::popupTextParent)
        .Field("_backgroundSprites", &PopupTextManager::_backgroundSprites)
        .Field("_prePopupTextTemplates", &PopupTextManager::_prePopupTextTemplates)
        .Field("leftPopup", &PopupTextManager::leftPopup)
        .Field("topPopup", &PopupTextManager::topPopup)
        .Method("SetActivePopUp", &PopupTextManager::SetActivePopUp);
}

void PopupTextManager::OnSingletonInit()
{
    // List order matters: the first popup made here takes requests whose name is empty or unknown.
    for (const auto& popupTemplate : _prePopupTextTemplates) Register(popupTemplate);
    canvasGroup_ = gameObject()->GetComponent<engine::CanvasGroup>();
}

void PopupTextManager::Register(const std::shared_ptr<engine::Template>& popupTemplate)
{
    if (!popupTemplate) return;
    const std::string name = popupTemplate->name();
    // Keeps names unique; a second template with the same name is ignored.
    if (Find(name)) return;
    if (BasePopupTextTemplate* popup = InstantiatePopupText(popupTemplate)) popups_.push_back({name, popup, {}, {}, -1});
}

BasePopupTextTemplate* PopupTextManager::InstantiatePopupText(const std::shared_ptr<engine::Template>& popupTemplate)
{
    if (!popupTemplate) return nullptr;
    engine::GameObject* made = popupTemplate->Instantiate(popupTextParent.get());
    BasePopupTextTemplate* popup = made ? made->GetComponent<BasePopupTextTemplate>() : nullptr;
    if (!popup) {
        engine::Log::Error("Popup template '{}' has no popup text component", popupTemplate->path());
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    made->SetActive(false);
    return popup;
}

void PopupTextManager::AddTextToQueue(PopupTextData data, const std::shared_ptr<engine::Template>& popupTemplate)
{
    Register(popupTemplate);
    // A null template gives an empty name, and a template that failed gives a name Find does not
    // know; both lead to the first popup.
    AddTextToQueue(std::move(data), popupTemplate ? popupTemplate->name() : std::string(), -1);
}

void PopupTextManager::AddTextToQueue(PopupTextData data, const std::string& popupName, int backgroundIndex)
{
    if (backgroundIndex != -1) {
        // With three backgrounds, index 2 picks the last one, while 3 or -2 only warns and leaves
        // the request's own background unchanged.
        if (backgroundIndex >= 0 && backgroundIndex < static_cast<int>(_backgroundSprites.size()))
            data.backgroundSprite = _backgroundSprites[backgroundIndex];
        else
            engine::Log::Warning("PopupTextManager: no background {} ({} listed); the popup's own is used", backgroundIndex,
                                 _backgroundSprites.size());
    }
    LivePopup* live = popupName.empty() ? nullptr : Find(popupName);
    if (!live && !popups_.empty()) live = &popups_.front();
    if (!live || !live->popup) {
        engine::Log::Error("PopupTextManager: no popup to show '{}'", data.stringID);
        return;
    }
    // Stores the name of the popup found, not the one asked for, so a request that fell back to
    // the first popup stays with it.
    live->queue.push_back({live->name, std::move(data)});
    if (!live->popup->IsPopupStillAnimating) ShowNext(live->name);
    // Tests the name asked for, and plays when the request is queued, even if its text still has
    // to wait.
    if (popupName == LEFT_POP_UP)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("Notification");
}

void PopupTextManager::ShowNext(const std::string& popupName)
{
    LivePopup* live = Find(popupName);
    if (!live || live->queue.empty()) return;
    PopupTextDataQueue entry = std::move(live->queue.front());
    live->queue.pop_front();
    live = Find(entry.popupName);
    if (!live || !live->popup) return;
    BasePopupTextTemplate* popup = live->popup.get();
    // The previous request's callbacks go first, or they would run again for this one.
    popup->onAnimateComplete.RemoveAllListeners();
    popup->RemoveAllOnAnimationHoldComplete();
    const std::string name = live->name;
    live->holdCallback = popup->AddOnAnimationHoldComplete([this, name](BasePopupTextTemplate*) { return OnHoldComplete(name); });
    live->completion = popup->onAnimateComplete.AddListener(this, [this, name](BasePopupTextTemplate*) { OnPopupLeft(name); });
    // Comes last, so both callbacks are in place before the popup receives its data.
    popup->SetData(entry.data);
}

// Decides what follows a finished hold by comparing only the front request. With A on show and A,
// B waiting, the second A takes over at once and the result is false; after its hold B gives true
// and waits for OnPopupLeft.
bool PopupTextManager::OnHoldComplete(const std::string& popupName)
{
    LivePopup* live = Find(popupName);
    if (!live || live->queue.empty()) return true;
    const LocalisedTextLabel* text = live->popup ? live->popup->popupText.get() : nullptr;
    if (!text || live->queue.front().data.stringID != text->StringID()) return true;
    ShowNext(popupName);
    return false;
}

void PopupTextManager::OnPopupLeft(const std::string& popupName)
{
    LivePopup* live = Find(popupName);
    if (!live) return;
    live->completion.Disconnect();
    if (live->popup) live->popup->RemoveOnAnimationHoldComplete(live->holdCallback);
    ShowNext(popupName);
}

// Changes only the group's alpha; queues and callbacks carry on while the popups are hidden.
void PopupTextManager::SetActivePopUp(bool visible)
{
    if (canvasGroup_) canvasGroup_->SetAlpha(visible ? 1.0f : 0.0f);
}

PopupTextManager::LivePopup* PopupTextManager::Find(const std::string& popupName)
{
    for (LivePopup& live : popups_)
        if (live.name == popupName) return &live;
    return nullptr;
}

BasePopupTextTemplate* PopupTextManager::FindPopup(const std::string& popupName) const
{
    for (const LivePopup& live : popups_)
        if (live.name == popupName) return live.popup.get();
    return nullptr;
}

// The request on show is not counted, since ShowNext has already taken it out; an unknown name
// gives 0, with no fallback to the first popup.
std::size_t PopupTextManager::QueuedCount(const std::string& popupName) const
{
    for (const LivePopup& live : popups_)
        if (live.name == popupName) return live.queue.size();
    return 0;
}
