/*
 * Drives a MuseumPopularityManager through gains, decorations, scene changes and saved totals, and
 * checks its numbers, its event and the notices it sends. Each test runs in a bare scene called
 * Museum and builds its own manager over a small level table whose sizes add up to 600, so
 * expected values can be worked out by hand. The scene name matters: several manager calls act
 * only in the scene named by museumScene, and EnterScene switches it in mid-test. SetUp joins the
 * recorder before a test makes its manager, so notices are caught from the first call on.
 */
#include "game/museum/popularity/MuseumPopularityManager.h"

#include "../core/StoreTest.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/SavedModel.h"
#include "game/data/BuildItem.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/popularity/MuseumPopularityUI.h"
#include "game/museum/popularity/MuseumRatingMultiplierScript.h"
#include "game/player/held/PickablesScript.h"

#include <memory>

#include <string>
#include <vector>

namespace {

// Writes down the feed lines and banners the manager shows.
struct Notices : PlayerNotices {
    void AddFeedLine(const std::string& text, const std::string&, const std::string&, bool, NotifyIconType, const engine::Sprite&) override
    {
        // Keeps the text ID alone; the other arguments are dropped, so these tests say nothing
        // about a line's icon or style.
        lines.push_back(text);
    }
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite&, float) override
    {
        banners.push_back(textID);
    }
    std::vector<std::string> lines;
    std::vector<std::string> banners;
};

// Works on an empty scene that merely carries the museum's name, so no placed decorations or
// visitors can change the numbers.
class MuseumPopularityTest : public StoreTest {
protected:
    void SetUp() override
    {
        noticesJoin.Join(&notices);
        EnterScene("Museum");
    }

    static void EnterScene(const std::string& name)
    {
        // The new scene is made active at once, and managers made earlier go on being used after
        // the switch, as the City steps below rely on.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(name));
    }

    // A manager of the table {1: 100}, {2: 200}, {3: 300}, made as its template would make it.
    static MuseumPopularityManager* Manager(int defaultIncrease = 1)
    {
        engine::GameObject* object = engine::GameObject::Create("MuseumPopularityManager");
        // The object stays inactive until the scene name, the default increase and the table are
        // set, so the component never becomes active with unset fields.
        object->SetActive(false);
        auto* manager = object->AddComponent<MuseumPopularityManager>();
        manager->museumScene = "Museum";
        // The base that decoration bonuses are added to: with 1 here, a decoration worth 2 makes
        // currRatingIncrease 3.
        manager->defaultRatingIncrease = defaultIncrease;
        manager->levels = {{1, 100}, {2, 200}, {3, 300}};
        object->SetActive(true);
        return manager;
    }

    Notices notices;
    // Declared after notices on purpose: members are destroyed in reverse order, so the handle
    // goes before the object it points to.
    Registration<PlayerNotices>::Handle noticesJoin;
};

TEST_F(MuseumPopularityTest, GainsWalkTheLevelTable)
{
    // One run from zero: the gains in order, then the expected level, the rating inside that
    // level, the size of that level and the running total. A gain of 350 uses up 100 and 200 for
    // the first two levels and leaves 50 in level 3, while the total stays 350.
    struct Case {
        const char* name;
        std::vector<float> gains;
        float level;
        float thisLevel;
        int required;
        float total;
    };
    for (const Case& c : {
             Case{"a fresh manager stands at the first level", {}, 1, 0, 100, 0},
             Case{"one short of the boundary", {99}, 1, 99, 100, 99},
             Case{"the exact boundary opens the next level", {100}, 2, 0, 200, 100},
             Case{"gains add up over a boundary", {60, 60}, 2, 20, 200, 120},
             Case{"one gain over two levels", {350}, 3, 50, 300, 350},
             Case{"the top level stops one short of full", {590, 300}, 3, 299, 300, 599},
             Case{"a large gain below the top stops at the table's end", {5000}, 3, 299, 300, 599},
             Case{"a gain that is not positive changes nothing", {-5, 0}, 1, 0, 100, 0},
         }) {
        MuseumPopularityManager* manager = Manager();
        // The gains go in one by one, because the split matters: 590 and then 300 tests the cut
        // inside the top level, while 5000 at once tests it on the way up.
        for (float gain : c.gains) manager->AddRating(gain);
        EXPECT_FLOAT_EQ(manager->currPopularityLevel, c.level) << c.name;
        EXPECT_FLOAT_EQ(manager->currRatingThisLevel, c.thisLevel) << c.name;
        EXPECT_EQ(manager->GetCurrRatingNeeded(), c.required) << c.name;
        EXPECT_FLOAT_EQ(manager->totalRating, c.total) << c.name;
        // The old manager is destroyed and frames are run before the next case makes its own, so
        // that two managers do not answer side by side.
        engine::Object::Destroy(manager->gameObject());
        Frames();
    }
}

TEST_F(MuseumPopularityTest, AtTheTopAGainIsCutAndAFullBarShowsNothing)
{
    MuseumPopularityManager* manager = Manager();
    std::vector<float> raised;
    // The event carries the rating inside the current level, not the total: after a gain of 590 it
    // passes 290, which is 590 less the 300 of the two lower levels.
    manager->OnRatingChanged.AddListener([&](float value) { raised.push_back(value); });
    manager->AddRating(590);
    ASSERT_FLOAT_EQ(manager->currRatingThisLevel, 290);
    // 290 + 50 would be 340, but the top level of 300 stops at 299, so only 9 of the 50 count. A
    // gain that is cut but not to zero still raises the event and shows its line.
    manager->AddRating(50);
    EXPECT_FLOAT_EQ(manager->currRatingThisLevel, 299);
    EXPECT_EQ(raised, (std::vector<float>{290, 299}));
    EXPECT_EQ(notices.lines.size(), 2u);
    EXPECT_EQ(notices.lines.back(), "popularity-rating-added");

    manager->AddRating(1);
    EXPECT_EQ(raised.size(), 2u) << "a gain cut to nothing raises nothing";
    EXPECT_EQ(notices.lines.size(), 2u) << "and shows no feed line";
    EXPECT_TRUE(manager->IsRequiredLevelMet(3));
    EXPECT_FALSE(manager->IsRequiredLevelMet(4));
    // At level 3 the range {2, 3} holds and {1, 2} does not, so the upper end belongs to the
    // range.
    EXPECT_TRUE(manager->IsCurrLevelWithinRange({2, 3}));
    EXPECT_FALSE(manager->IsCurrLevelWithinRange({1, 2}));
}

TEST_F(MuseumPopularityTest, VisitorAndPassiveGainsKeepToTheirScenes)
{
    MuseumPopularityManager* manager = Manager(2);
    // The last argument places the lamp silently. Its 0.5 is added to a base of 1, giving the
    // multiplier 1.5 used in the sums below.
    manager->AddRatingMultiplierItem("lamp", 1, 0.5f, true);
    manager->CustomerAddRating();
    EXPECT_FLOAT_EQ(manager->totalRating, 3.0f) << "2 times 1.5 in the museum";
    manager->AddRatingPassive(0.25f);
    EXPECT_FLOAT_EQ(manager->totalRating, 3.0f) << "no passive gain in the museum";

    EnterScene("City");
    manager->CustomerAddRating();
    EXPECT_FLOAT_EQ(manager->totalRating, 3.0f) << "no visitor gain outside the museum";
    // Passive gains are scaled by the increase and the multiplier too: 0.25 x 2 x 1.5 = 0.75. The
    // lamp registered in the museum still counts here in the City.
    manager->AddRatingPassive(0.25f);
    EXPECT_FLOAT_EQ(manager->totalRating, 3.75f);
    GameSignals::ratingGained.Raise(10.0f);
    EXPECT_FLOAT_EQ(manager->totalRating, 13.75f) << "a gain sent up is added unchanged in any scene";
}

TEST_F(MuseumPopularityTest, ADecorationCountsOncePerItemWhateverItsCopies)
{
    MuseumPopularityManager* manager = Manager();
    // Copies are told apart by the number and grouped by the name. Two vases worth 2 each give 1 +
    // 2 = 3, not 5, because the bonus belongs to the name.
    manager->AddRatingIncrease("vase", 11, 2.0f);
    manager->AddRatingIncrease("vase", 12, 2.0f);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 3.0f);
    // Registering copy 11 again must not count as a third copy; otherwise the two removals that
    // follow would leave one behind and the bonus would never go.
    manager->AddRatingIncrease("vase", 11, 2.0f);
    manager->RemoveRatingIncrease("vase", 11);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 3.0f) << "one copy is still placed";
    manager->RemoveRatingIncrease("vase", 12);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 1.0f) << "the same copy registered twice leaves no bonus behind once removed";
    EXPECT_TRUE(manager->activePopularityItems.empty());
    // Removing a copy that has already left, or a name never registered, must change nothing; a
    // second subtraction would push the increase below its base of 1.
    manager->RemoveRatingIncrease("vase", 12);
    manager->RemoveRatingIncrease("nothing", 1);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 1.0f);
    EXPECT_TRUE(notices.banners.empty()) << "a rating increase shows no banner";

    // Through the signals the placeables raise.
    GameSignals::ratingDecorationPlaced.Raise("picture", 21, 2.0f);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 3.0f);
    // The test never calls the manager here, so a return to 1 shows that it listens to both
    // signals itself.
    GameSignals::ratingDecorationRemoved.Raise("picture", 21);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 1.0f);
}

TEST_F(MuseumPopularityTest, MultipliersAddUpAndAnnounceTheirChange)
{
    MuseumPopularityManager* manager = Manager();
    // Three placements, two names: 1 + 0.1 + 0.25 = 1.35. The second lamp adds no multiplier and
    // no banner, and the ceiling lamp is placed silently, which leaves one banner from the first
    // lamp.
    manager->AddRatingMultiplierItem("lamp", 1, 0.1f, false);
    manager->AddRatingMultiplierItem("ceiling-lamp", 2, 0.25f, true);
    manager->AddRatingMultiplierItem("lamp", 3, 0.1f, false);
    EXPECT_FLOAT_EQ(manager->ratingMultiplier, 1.35f);
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popularity-rating-multiplier-increased"}))
        << "only a new decoration placed aloud shows the banner";

    // Copy 1 is registered twice and removed once, so copy 3 alone keeps the lamp's 0.1. When that
    // one leaves, 1.35 drops to 1.25 and the removal banner appears; removing it again shows no
    // third banner.
    manager->AddRatingMultiplierItem("lamp", 1, 0.1f, false);
    manager->RemoveRatingMultiplierItem("lamp", 1);
    EXPECT_FLOAT_EQ(manager->ratingMultiplier, 1.35f);
    manager->RemoveRatingMultiplierItem("lamp", 3);
    EXPECT_FLOAT_EQ(manager->ratingMultiplier, 1.25f);
    EXPECT_EQ(notices.banners.back(), "popularity-rating-multiplier-removed");
    manager->RemoveRatingMultiplierItem("lamp", 3);
    EXPECT_EQ(notices.banners.size(), 2u);
}

// A placed copy of a decoration of the item, with a multiplier script when percentage is above 0.
PickablesScript* Decoration(const std::shared_ptr<BuildSystem::BuildItem>& item, float percentage = 0.0f)
{
    engine::GameObject* object = engine::GameObject::Create(item->itemID);
    auto* pickable = object->AddComponent<PickablesScript>();
    // Copies made from the same item share it, so they report the same itemID and the manager can
    // count them as one decoration.
    pickable->itemToPlace = item;
    if (percentage > 0.0f) object->AddComponent<MuseumRatingMultiplierScript>()->ratingMultiplierPercentage = percentage;
    return pickable;
}

std::shared_ptr<BuildSystem::BuildItem> Item(const std::string& id, float ratingIncrease)
{
    auto item = std::make_shared<BuildSystem::BuildItem>();
    item->itemID = id;
    item->ratingIncrease = ratingIncrease;
    return item;
}

TEST_F(MuseumPopularityTest, PlacedDecorationsReportThemselvesAndLeaveWhenPickedUp)
{
    MuseumPopularityManager* manager = Manager();
    const auto picture = Item("wall-picture", 2.0f);
    PickablesScript* first = Decoration(picture);
    PickablesScript* second = Decoration(picture);
    PickablesScript* plain = Decoration(Item("chair", 0.0f));
    first->ReportPlaced();
    second->ReportPlaced();
    plain->ReportPlaced();
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 3.0f);
    ASSERT_EQ(manager->activePopularityItems.size(), 1u) << "an item without an increase is not registered";
    // Picking up and ReportRemoved must both unregister a copy. Had the pickup left the first
    // picture registered, removing the second would keep the increase at 3 instead of bringing it
    // back to 1.
    first->OnItemPickedUp();
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 3.0f);
    second->ReportRemoved();
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 1.0f);

    // The script holds a percentage while the manager holds a fraction: 10 becomes 0.1, so the
    // multiplier reads 1.1.
    PickablesScript* lamp = Decoration(Item("lamp", 0.0f), 10.0f);
    auto* multiplier = lamp->gameObject()->GetComponent<MuseumRatingMultiplierScript>();
    // Applied silently, so no banner is due; the removal below has no such switch and does
    // announce itself.
    multiplier->ApplyMultiplier(true);
    EXPECT_FLOAT_EQ(manager->ratingMultiplier, 1.1f);
    EXPECT_TRUE(notices.banners.empty());
    multiplier->RemoveMultiplier();
    EXPECT_FLOAT_EQ(manager->ratingMultiplier, 1.0f);
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popularity-rating-multiplier-removed"}));
}

TEST_F(MuseumPopularityTest, DecorationsAreRefusedOutsideTheMuseumAndClearedAtEachMuseumLoad)
{
    MuseumPopularityManager* manager = Manager();
    manager->AddRatingIncrease("vase", 1, 2.0f);
    manager->AddRatingMultiplierItem("lamp", 2, 0.1f, true);
    // In the museum, loading drops the registered decorations, so placed ones have to register
    // again afterwards, as the vase does next. The clearing shows no removal banner either, as the
    // last check of the test covers the whole run.
    manager->LoadPopularity(0.0f);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 1.0f);
    EXPECT_FLOAT_EQ(manager->ratingMultiplier, 1.0f);
    EXPECT_TRUE(manager->activeRatingMultiplierItems.empty());

    manager->AddRatingIncrease("vase", 1, 2.0f);
    EnterScene("City");
    manager->AddRatingIncrease("picture", 3, 2.0f);
    // Placed aloud on purpose: an accepted lamp would show a banner, so the empty list at the end
    // also proves the refusal.
    manager->AddRatingMultiplierItem("lamp", 2, 0.1f, false);
    manager->RemoveRatingIncrease("vase", 1);
    manager->LoadPopularity(0.0f);
    EXPECT_FLOAT_EQ(manager->currRatingIncrease, 3.0f) << "outside the museum nothing registers, leaves or is cleared";
    EXPECT_FLOAT_EQ(manager->ratingMultiplier, 1.0f);
    EXPECT_TRUE(notices.banners.empty());
}

TEST_F(MuseumPopularityTest, TheSavedTotalIsReadOnceAndClampedToTheTable)
{
    MuseumPopularityManager* manager = Manager();
    SavedModel model;
    // Far above the table on purpose. The sizes add up to 600 and the top level stops one short,
    // so the total is cut to 599, which is level 3 with 299 in it.
    model.museumTotalRating = 5000.0f;
    manager->LoadFrom(model);
    EXPECT_FLOAT_EQ(manager->maxTotalRating, 599.0f);
    EXPECT_FLOAT_EQ(manager->totalRating, 599.0f);
    EXPECT_FLOAT_EQ(manager->currPopularityLevel, 3.0f);
    EXPECT_EQ(manager->GetCurrRatingForCurrLvl(), 299);

    model.museumTotalRating = 150.0f;
    manager->LoadFrom(model);
    EXPECT_FLOAT_EQ(manager->totalRating, 599.0f) << "a later scene load keeps the running value";

    // Whether a total was already read belongs to the manager, so a new one is needed before the
    // saved 150 counts. It opens level 2 with 150 - 100 = 50.
    engine::Object::Destroy(manager->gameObject());
    Frames();
    manager = Manager();
    manager->LoadFrom(model);
    EXPECT_FLOAT_EQ(manager->currPopularityLevel, 2.0f);
    EXPECT_FLOAT_EQ(manager->currRatingThisLevel, 50.0f);
    manager->AddRating(12.5f);
    SavedModel collected;
    manager->CollectInto(collected);
    EXPECT_FLOAT_EQ(collected.museumTotalRating, 162.5f);
}

TEST_F(MuseumPopularityTest, TheHudShowsTheLevelAndTheProgressAndFollowsChanges)
{
    MuseumPopularityManager* manager = Manager();
    SavedModel model;
    model.museumTotalRating = 137.6f;
    manager->LoadFrom(model);

    engine::GameObject* hud = engine::GameObject::Create("Popularity Display");
    auto* ui = hud->AddComponent<MuseumPopularityUI>();
    ui->lvlText = engine::GameObject::Create("Level")->AddComponent<engine::Label>();
    ui->ratingBar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
    ui->ratingProgressText = engine::GameObject::Create("Progress")->AddComponent<engine::Label>();
    Frames();
    EXPECT_EQ(ui->lvlText->text(), "Lvl 2");
    // The fraction is cut off, not rounded: 137.6 - 100 = 37.6 shows as 37. The bar uses the exact
    // value, 37.6 / 200 = 0.188.
    EXPECT_EQ(ui->ratingProgressText->text(), "37/200");
    EXPECT_NEAR(ui->ratingBar->fillAmount(), 0.188f, 1e-4f);

    // No frames run between the gain and the checks, so the texts must change within the call
    // itself. The total of 337.6 less 300 leaves 37.6 in level 3.
    manager->AddRating(200.0f);
    EXPECT_EQ(ui->lvlText->text(), "Lvl 3");
    EXPECT_EQ(ui->ratingProgressText->text(), "37/300");
}

} // namespace
