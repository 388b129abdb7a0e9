#pragma once
#include "game/interface/PlayerNotices.h"

// The player notices shown by the popup text manager (feed lines on its left popup, banner notices on its top
// popup, popup texts) and notice windows of the UI utility manager.
class PopupNotices : public PlayerNotices {
public:
    // Adds the type to the content registry.
    static void Register();
    // Adds the line to the feed of the popup text manager (made on first use); nothing when it has no feed.
    void AddFeedLine(const std::string& text, const std::string& labelID, const std::string& substitute, bool useTextID,
                     NotifyIconType iconType, const engine::Sprite& icon) override;
    // Queues the notice on the banner of the popup text manager (made on first use); nothing when it has no banner.
    void AddBanner(const std::string& textID, const std::string& subtextID, bool useTextID, const engine::Sprite& icon,
                   float duration) override;
    // Queues the text on the named popup of the popup text manager with its default background.
    void AddPopupText(const std::string& textID, const std::string& popupName) override;
    // Shows the utility manager's paged window as a notice with one text-only page.
    void ShowNoticeWindow(const std::string& textID) override;
};
