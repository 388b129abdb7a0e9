/*
 * Checks that the notices registered by the UI are PopupNotices, and that feed lines and banners
 * sent through them land in the popups held by PopupTextManager.
 */
#include "game/ui/popups/PopupNotices.h"

#include "UiGameTest.h"
#include "game/interface/PlayerNotices.h"
#include "game/ui/popups/ObtainNotifierScript.h"
#include "game/ui/popups/PopupTextManager.h"
#include "game/ui/popups/TopPopupNotifier.h"

namespace {

class PopupNoticesTest : public UiGameTest {};

TEST_F(PopupNoticesTest, TheUiRegistersNoticesThatReachTheFeedAndTheBanner)
{
    PlayerNotices* notices = PlayerNotices::Registered();
    ASSERT_NE(dynamic_cast<PopupNotices*>(notices), nullptr);
    // These two are sent before the feed and the banner are assigned below. They must neither fail
    // nor be kept for later: the counts at the end are 1, not 2.
    notices->AddFeedLine("Lp5", "", "", false, NotifyIconType::LP, {});
    notices->AddBanner("popup-no-money", "", true, {}, 3.0f);

    auto* feed = engine::GameObject::Create("feed")->AddComponent<ObtainNotifierScript>();
    auto* banner = engine::GameObject::Create("banner")->AddComponent<TopPopupNotifier>();
    PopupTextManager::Instance()->leftPopup = feed;
    PopupTextManager::Instance()->topPopup = banner;
    notices->AddFeedLine("Lp5", "", "", false, NotifyIconType::LP, {});
    notices->AddBanner("popup-no-money", "", true, {}, 3.0f);
    EXPECT_EQ(feed->pendingCount(), 1u);
    ASSERT_EQ(banner->notifyQueue().size(), 1u);
    EXPECT_EQ(banner->notifyQueue()[0].textID, "popup-no-money");
}

} // namespace
