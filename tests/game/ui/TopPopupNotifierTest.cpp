/*
 * Checks the banner that shows queued notices one at a time: their order, the dropping of repeated
 * ids, the icon and the timing. The fixture builds a banner by hand, and Watch steps the loop
 * frame by frame, noting each notice as it appears. Notices run on real time, so they go on while
 * the game is paused.
 */
#include "game/ui/popups/TopPopupNotifier.h"

#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <vector>

namespace {

struct Shown {
    std::string text;
    float at;
};

class TopPopupNotifierTest : public UiGameTest {
protected:
    void SetUp() override
    {
        UiGameTest::SetUp();
        engine::GameObject* strip = engine::GameObject::Create("Banner");
        banner = strip->AddComponent<TopPopupNotifier>();
        banner->objTransform = engine::RectTransform::Of(strip);
        banner->canvasGroup = strip->AddComponent<engine::CanvasGroup>();
        banner->Icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
        banner->defaultIcon = engine::Sprite("Icons/Bell");
        for (auto* label : {&banner->nosubtexttext, &banner->text, &banner->subtext}) {
            engine::GameObject* line = engine::GameObject::Create("Line");
            // The text lines sit under the strip, so they move and fade with it.
            line->transform()->SetParent(strip->transform());
            *label = line->AddComponent<LocalisedTextLabel>();
        }
    }
    // The notices as they start to slide in, with the real time of their first frame on screen (the next
    // notice can start in the frame the previous one finishes).
    std::vector<Shown> Watch(float seconds)
    {
        std::vector<Shown> shown;
        bool wasShowing = false;
        std::size_t queued = banner->notifyQueue().size();
        // The small margin keeps the last frame in the loop although the repeated float additions
        // don't sum up exactly.
        for (float t = kFrame; t <= seconds + 1e-4f; t += kFrame) {
            engine::Loop::RunFrame(kFrame);
            // A shorter queue means one notice has ended. This catches a follow-up that starts in
            // the same frame, when isShowing never turns false. It relies on nothing being added
            // during Watch.
            const bool next = banner->notifyQueue().size() < queued;
            if (banner->isShowing() && (!wasShowing || next)) shown.push_back({Line(), t});
            wasShowing = banner->isShowing();
            queued = banner->notifyQueue().size();
        }
        return shown;
    }
    std::string Line() const
    {
        const LocalisedTextLabel* single = banner->nosubtexttext.get();
        // A notice without subtext uses the single label; otherwise the two-line pair is joined
        // with " / ".
        if (single->gameObject()->activeSelf()) return single->label()->text();
        return banner->text->label()->text() + " / " + banner->subtext->label()->text();
    }

    TopPopupNotifier* banner = nullptr;
};

TEST_F(TopPopupNotifierTest, BurstWhilePausedShowsEachOnceInOrderOnRealTime)
{
    engine::Time::SetTimeScale(0);
    banner->AddNotify("popup-no-money", "", true, {}, 1.0f);
    // Dropped although its subtext differs: repeats are judged by the main text alone, so four
    // calls give three notices.
    banner->AddNotify("popup-no-money", "popup-inventory-full", true, {}, 1.0f);
    banner->AddNotify("popup-inventory-full", "item-name-jar", true, engine::Sprite("Icons/Npc"), 1.0f);
    banner->AddNotify("Literal <b>text</b>", "", false, {}, 0.0f);
    auto shown = Watch(4.0f);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Not enough money!");
    EXPECT_EQ(shown[1].text, "Inventory is full! / Jar");
    EXPECT_EQ(shown[2].text, "Literal <b>text</b>");
    EXPECT_NEAR(shown[0].at, 0.05f, 1e-3f);
    // One second of display plus 0.2 s for sliding in and out; the tolerance allows about two
    // frames.
    EXPECT_NEAR(shown[1].at - shown[0].at, 1.2f, 0.11f);
    EXPECT_NEAR(shown[2].at - shown[1].at, 1.2f, 0.11f);
    EXPECT_TRUE(banner->notifyQueue().empty());
    EXPECT_FALSE(banner->isShowing());
}

TEST_F(TopPopupNotifierTest, IconFallsBackAndTheSameIdReturnsOnlyAfterItsFadeOut)
{
    banner->AddNotify("popup-no-money", "", true, {}, 0.5f);
    engine::Loop::RunFrame(kFrame);
    EXPECT_EQ(banner->Icon->sprite().path(), "Icons/Bell");
    banner->AddNotify("popup-no-money", "", true, engine::Sprite("Icons/Other"), 0.5f);
    // The notice lasts about 0.7 s in all, so at this point it is still fading out.
    Run(0.6f);
    banner->AddNotify("popup-no-money", "", true, engine::Sprite("Icons/Other"), 0.5f);
    // The one entry is the fading notice itself, so both repeats were refused.
    EXPECT_EQ(banner->notifyQueue().size(), 1u);
    // Now the fade is over and the id is free again, which the new icon proves.
    Run(0.2f);
    banner->AddNotify("popup-no-money", "", true, engine::Sprite("Icons/Other"), 0.5f);
    engine::Loop::RunFrame(kFrame);
    EXPECT_EQ(banner->Icon->sprite().path(), "Icons/Other");
}

} // namespace
