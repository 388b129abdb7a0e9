/*
 * Checks the feed that announces gains: the order and spacing of its rows, their texts and icons,
 * and how it holds gains back. AddNotify puts a gain in a queue, and frames then move it into a
 * free row, which slides in, stays for its lifetime and becomes free again. Watch records the
 * moment each row starts, so the tests can compare order and timing. Because the rows are reused,
 * what a row shows is tied to its latest gain.
 */
#include "game/ui/popups/ObtainNotifierScript.h"

#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/NotifierEntry.h"

#include <map>
#include <vector>

namespace {

class ObtainNotifierScriptTest : public UiGameTest {
protected:
    // A feed of the given number of rows; rows stay 2 s and shown rows step down by 50.
    void MakeFeed(int rows)
    {
        feed = engine::GameObject::Create("Feed")->AddComponent<ObtainNotifierScript>();
        feed->entryLifetime = 2.0f;
        feed->entrySpacing = 50.0f;
        engine::Transform* root = engine::GameObject::Create("Rows")->transform();
        feed->root = root;
        for (int i = 0; i < rows; ++i) {
            engine::GameObject* row = engine::GameObject::Create("Row");
            // The feed is given only the root, so a row belongs to it by being a child of that
            // object.
            row->transform()->SetParent(root);
            auto* entry = row->AddComponent<NotifierEntry>();
            entry->objTransform = engine::RectTransform::Of(row);
            entry->canvasGroup = row->AddComponent<engine::CanvasGroup>();
            entry->obtainIcon = row->AddComponent<engine::Image>();
            entry->lpSprite = engine::Sprite("Icons/Lp");
            entry->otherSprite = engine::Sprite("Icons/Other");
            engine::GameObject* text = engine::GameObject::Create("Text");
            text->transform()->SetParent(row->transform());
            entry->obtainText = text->AddComponent<LocalisedTextLabel>();
        }
    }
    // Each row's text when it starts to slide in, with the real time.
    std::vector<std::pair<std::string, float>> Watch(float seconds)
    {
        std::vector<std::pair<std::string, float>> shown;
        std::map<NotifierEntry*, bool> sliding;
        // The small allowance keeps rounding in the summed time from dropping the last frame.
        for (float t = kFrame; t <= seconds + 1e-4f; t += kFrame) {
            engine::Loop::RunFrame(kFrame);
            for (NotifierEntry* entry : feed->entries()) {
                const bool now = entry->isActive && !entry->isFinishAnimating;
                // Only the change from still to sliding is noted. A row seen for the first time
                // counts as still, and one used again later is noted again.
                if (now && !sliding[entry]) shown.emplace_back(entry->obtainText->label()->text(), t);
                sliding[entry] = now;
            }
        }
        return shown;
    }

    ObtainNotifierScript* feed = nullptr;
};

TEST_F(ObtainNotifierScriptTest, PausedBurstWorksWithTheRowsThereAre)
{
    LogCapture log;
    MakeFeed(3);
    // With game time stopped, the rows can only move and expire if the feed counts real time.
    engine::Time::SetTimeScale(0);
    for (const char* amount : {"1", "2", "3", "4", "5"}) feed->AddNotify(amount, "", "", false, NotifyIconType::LP);
    auto shown = Watch(6.0f);
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[i].first, std::to_string(i + 1));
    EXPECT_NEAR(shown[1].second - shown[0].second, 0.8f, 0.06f);
    EXPECT_NEAR(shown[2].second - shown[1].second, 0.8f, 0.06f);
    // Three rows are taken, so the fourth gain has to wait for the first row to be free again.
    // That comes 2.8 s after the first one started, not after another 0.8 s.
    EXPECT_NEAR(shown[3].second - shown[0].second, 2.8f, 0.11f);
    EXPECT_EQ(feed->pendingCount(), 0u);
    EXPECT_EQ(feed->entries()[0]->obtainIcon->sprite().path(), "Icons/Lp");
    // The shortage of rows is reported once, not for every gain that has to wait.
    EXPECT_EQ(CountLines(log, "has 3 rows for 8 shown at once"), 1);
}

TEST_F(ObtainNotifierScriptTest, RowsTextsByKindAndNewRowsPushOthersDown)
{
    MakeFeed(8);
    engine::Loop::RunFrame(kFrame);
    // The second argument is the ID of a name to translate, and the third is a ready text used
    // only when that ID is empty, as in the next call.
    feed->AddNotify("popup-obtain-item", "item-name-jar", "ignored", true, NotifyIconType::Item);
    feed->AddNotify("popup-obtain-item", "", "Blob - Tier 2", true, NotifyIconType::Item);
    // Given its own sprite, the row shows that one instead of either of the two set on the entry.
    feed->AddNotify("english-only", "", "", true, static_cast<NotifyIconType>(9), engine::Sprite("Icons/Star"));
    // Starts 0.8 s apart fall at about 0, 0.8 and 1.6 s, so 2 s is enough to see all three.
    auto shown = Watch(2.0f);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, "Obtained Jar");
    EXPECT_EQ(shown[1].first, "Obtained Blob - Tier 2");
    EXPECT_EQ(shown[2].first, "Only English");
    auto rows = feed->entries();
    // Two newer rows have each pushed this one down by the spacing of 50, and the next row was
    // pushed once.
    EXPECT_FLOAT_EQ(rows[0]->objTransform->anchoredPosition().y, -100.0f);
    EXPECT_FLOAT_EQ(rows[1]->objTransform->anchoredPosition().y, -50.0f);
    EXPECT_EQ(rows[2]->obtainIcon->sprite().path(), "Icons/Star");
    OfflineDataManager::Instance()->SetLanguageUsed(GameLanguage::Indonesia);
    // A row already on screen is translated again when the language changes, with the item's name
    // still filled in.
    EXPECT_EQ(rows[0]->obtainText->label()->text(), "Mendapatkan Jar");
}

TEST_F(ObtainNotifierScriptTest, HoldKeepsGainsWaitingWhileShownRowsHideOnTime)
{
    MakeFeed(8);
    engine::Loop::RunFrame(kFrame);
    feed->AddNotify("1", "", "", false, NotifyIconType::LP);
    // Longer than the 0.8 s between rows, so from here on only the hold can keep the second gain
    // waiting.
    Run(0.9f);
    feed->SetHoldNotify(true);
    feed->AddNotify("2", "", "", false, NotifyIconType::LP);
    // Past the first row's lifetime. It must hide even during the hold, while the second gain
    // stays in the queue.
    Run(3.0f);
    EXPECT_EQ(feed->shownCount(), 0);
    EXPECT_EQ(feed->pendingCount(), 1u);
    feed->SetHoldNotify(false);
    Run(0.1f);
    EXPECT_EQ(feed->shownCount(), 1);
}

} // namespace
