#pragma once
#include "engine/ui/Sprite.h"
#include "game/interface/NotifyIconType.h"
#include "game/interface/Registration.h"

#include <string>

// Messages to the player sent up from the layers beneath the UI: lines of the obtained-item feed,
// notices of the top banner, popup texts and notice windows. The UI implements it and registers while it lives.
class PlayerNotices : public Registration<PlayerNotices> {
public:
    virtual ~PlayerNotices() = default;

    // Adds one line to the obtained-item feed: text (a localisation id with useTextID), the id and the
    // literal text that fill "{{item}}", the kind of gain and its icon (empty: the kind's default).
    virtual void AddFeedLine(const std::string& text, const std::string& labelID, const std::string& substitute, bool useTextID,
                             NotifyIconType iconType, const engine::Sprite& icon) = 0;
    // Queues a top-banner notice of one line (empty subtextID) or two, shown for duration seconds.
    virtual void AddBanner(const std::string& textID, const std::string& subtextID, bool useTextID, const engine::Sprite& icon,
                           float duration) = 0;
    // Queues the text of a localisation id on the named popup text, with its default background (default: nothing).
    virtual void AddPopupText(const std::string& textID, const std::string& popupName);
    // Shows a notice window with one text-only page holding the text of a localisation id (default: nothing).
    virtual void ShowNoticeWindow(const std::string& textID);
};
