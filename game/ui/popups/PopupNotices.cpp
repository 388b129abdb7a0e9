/*
 * Passes player notices on to the popup UI that shows them. Register joins one static object to
 * the notices registration, and its methods look up the manager they need at each call instead of
 * keeping a pointer. When that manager, or its feed or banner, is absent, the notice is dropped
 * silently.
 */
#include "game/ui/popups/PopupNotices.h"

#include "game/ui/UIUtilityManager.h"
#include "game/ui/popups/ObtainNotifierScript.h"
#include "game/ui/popups/PopupTextManager.h"
#include "game/ui/popups/TopPopupNotifier.h"

void PopupNotices::Register()
{
    // Declared before the handle that points to it, so it is destroyed after the handle.
    static PopupNotices notices;
    static Registration<PlayerNotices>::Handle join(&notices);
}

void PopupNotices::AddFeedLine(const std::string& text, const std::string& labelID, const std::string& substitute, bool useTextID,
                               NotifyIconType iconType, const engine::Sprite& icon)
{
    PopupTextManager* popups = PopupTextManager::Instance();
    if (ObtainNotifierScript* feed = popups ? popups->leftPopup.get() : nullptr)
        feed->AddNotify(text, labelID, substitute, useTextID, iconType, icon);
}

void PopupNotices::AddBanner(const std::string& textID, const std::string& subtextID, bool useTextID, const engine::Sprite& icon,
                             float duration)
{
    PopupTextManager* popups = PopupTextManager::Instance();
    if (TopPopupNotifier* banner = popups ? popups->topPopup.get() : nullptr)
        banner->AddNotify(textID, subtextID, useTextID, icon, duration);
}

void PopupNotices::AddPopupText(const std::string& textID, const std::string& popupName)
{
    // No background index is passed, so the default -1 applies; an unknown name falls to the
    // manager's first popup.
    if (PopupTextManager* popups = PopupTextManager::Instance()) popups->AddTextToQueue(PopupTextData(textID), popupName);
}

void PopupNotices::ShowNoticeWindow(const std::string& textID)
{
    if (UIUtilityManager* ui = UIUtilityManager::Instance())
        ui->ShowPopUpWindow(PopUpWindowType::Notice, {PopUpWindowContent(PopUpPageType::TextOnly, textID)});
}
