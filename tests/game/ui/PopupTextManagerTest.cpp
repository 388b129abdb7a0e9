/*
 * Builds a PopupTextManager from two small JSON templates and follows its popups through queueing,
 * holding and sliding out. The fixture makes the manager and looks up the top and left popups it
 * created; the tests queue requests and read text, colour and hold time back from those popups.
 * Timing is checked on the engine's clock, with the time scale at 0 for a pause.
 */
#include "game/ui/popups/PopupTextManager.h"

#include "UiGameTest.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/MovePopupTextTemplate.h"

#include <nlohmann/json.hpp>

namespace {

// A popup that slides in and out in 0.25 s of real time.
std::shared_ptr<engine::Template> PopupTemplate(const std::string& name)
{
    // Both slides start as copies of this object and ignore the time scale, so a popup can enter
    // during a pause. Setting ValueTo on _animateOut below leaves _animateIn unchanged.
    nlohmann::json slide = {{"Duration", 0.25}, {"IgnoreTimeScale", true}};
    nlohmann::json fields = {{"popupText", {{"ref", "text"}}},
                             {"iconParent", {{"ref", "icon"}}},
                             {"_animateIn", slide},
                             {"_animateOut", slide}};
    fields["_animateOut"]["ValueTo"] = {0, -100, 0};
    nlohmann::json root = {
        {"name", name},
        {"components", {{{"type", "MovePopupTextTemplate"}, {"fields", fields}}}},
        {"children",
         {{{"name", "Text"}, {"id", "text"}, {"components", {{{"type", "LocalisedTextLabel"}}}}}, {{"name", "Icon"}, {"id", "icon"}}}}};
    return std::make_shared<engine::Template>("UI/" + name, "UI/" + name + ".json", root);
}

class PopupTextManagerTest : public UiGameTest {
protected:
    void SetUp() override
    {
        UiGameTest::SetUp();
        // The parent and templates are set while the object is inactive, so they are in place when
        // SetActive(true) brings the manager to life. The popups are looked up only after that.
        engine::GameObject* object = MakeInactive("PopupTextManager");
        manager = object->AddComponent<PopupTextManager>();
        manager->popupTextParent = object->transform();
        manager->_prePopupTextTemplates = {PopupTemplate(PopupTextManager::TOP_POP_UP), PopupTemplate(PopupTextManager::LEFT_POP_UP)};
        object->SetActive(true);
        top = manager->FindPopup(PopupTextManager::TOP_POP_UP);
        left = manager->FindPopup(PopupTextManager::LEFT_POP_UP);
    }
    static std::string Text(BasePopupTextTemplate* popup) { return popup->popupText->label()->text(); }
    static bool Up(BasePopupTextTemplate* popup) { return popup->gameObject()->activeSelf(); }

    PopupTextManager* manager = nullptr;
    BasePopupTextTemplate* top = nullptr;
    BasePopupTextTemplate* left = nullptr;
};

TEST_F(PopupTextManagerTest, TemplatesBecomeInactiveLivePopupsUnderTheParent)
{
    ASSERT_NE(top, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(Up(top));
    EXPECT_EQ(left->transform()->parent(), manager->transform());
    EXPECT_EQ(left->name(), "Left Popup Text");
}

TEST_F(PopupTextManagerTest, PausedBurstEntersAndWaitsThenHoldsRepeatsAtHalfLength)
{
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 3; ++i) manager->AddTextToQueue(PopupTextData("popup-no-money"), PopupTextManager::LEFT_POP_UP);
    manager->AddTextToQueue(PopupTextData("popup-inventory-full"), PopupTextManager::LEFT_POP_UP);
    // A popup name that matches nothing falls back to the top popup, so this request does not wait
    // behind the four on the left.
    manager->AddTextToQueue(PopupTextData("popup-obtain-item", {SubstituteText("{{item}}", "Jar")}), "Nowhere");
    // Longer than the 2 s hold, yet the first text is still up with three requests waiting:
    // holding follows the game's time and stands still in the pause.
    Run(3.0f);
    EXPECT_TRUE(Up(left));
    EXPECT_EQ(Text(left), "Not enough money!");
    EXPECT_EQ(manager->QueuedCount(PopupTextManager::LEFT_POP_UP), 3u);
    EXPECT_EQ(Text(top), "Obtained Jar");

    engine::Time::SetTimeScale(1);
    Run(1.9f);
    EXPECT_EQ(left->durationHoldUsed(), 2.0f);
    Run(0.4f);
    EXPECT_EQ(left->durationHoldUsed(), 1.0f);
    // From the resume, the first text holds 2 s and its two repeats 1 s each, without sliding in
    // between; the slide out takes 0.25 s, which makes 4.25 s. Of that, 1.9 + 0.4 = 2.3 s have
    // already run.
    EXPECT_NEAR(RunUntil([&] { return Text(left) == "Inventory is full!"; }), 4.25f - 2.3f, 0.16f);
    EXPECT_TRUE(Up(left));
    EXPECT_EQ(left->durationHoldUsed(), 2.0f);
    // A different text gets the full length again: 0.25 s in, 2 s held, 0.25 s out.
    EXPECT_NEAR(RunUntil([&] { return !Up(left); }), 2.5f, 0.16f);
}

TEST_F(PopupTextManagerTest, RequestDefaultsComeFromThePopup)
{
    left->defaultDurationHold = 2.0f;
    // A negative duration is not used as a hold time; the popup's own default of 2 s is. A request
    // without a colour is drawn white, and its sprite brings the icon up.
    PopupTextData request("popup-no-money", engine::Sprite("Icons/Coin"), -3.0f);
    manager->AddTextToQueue(request, PopupTextManager::LEFT_POP_UP);
    EXPECT_EQ(left->durationHoldUsed(), 2.0f);
    EXPECT_EQ(left->popupText->label()->color(), glm::vec4(1.0f));
    EXPECT_TRUE(left->transform()->Find("Icon")->gameObject()->activeSelf());
    manager->AddTextToQueue(PopupTextData("popup-no-money", glm::vec4(1, 0, 0, 1)), "", 5);
    EXPECT_EQ(top->popupText->label()->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(top->transform()->Find("Icon")->gameObject()->activeSelf());
}

} // namespace
