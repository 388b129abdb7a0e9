/*
 * Checks a farm plot from planting through growth and fertilizing to harvest, and how plots are
 * saved and loaded. The fixture builds one Land with its Plant and placeholder parts, and the
 * tests either run frames or set the remaining time directly and call UpdatePlantProgress. Time
 * counts down from the seed's growDuration to zero, and the plant's stage, the parts shown and the
 * interactions offered follow from it. The land's data is also listed in the shared PlantSystem,
 * so a test that plants twice has to clear both.
 */
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/data/SeedItem.h"
#include "game/items/farming/Land.h"
#include "game/items/farming/OnTriggerLandItem.h"
#include "game/items/farming/Plant.h"
#include "game/items/farming/PlantSystem.h"
#include "game/items/inventory/InventoryManager.h"
#include "support/RewardFakes.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using State = Plant::PlantState;
using Item = std::shared_ptr<BuildSystem::BuildItem>;

// Passes the chance twice, as an int and as a float, and leaves the remaining members empty or
// zero.
Chances Bucket(std::vector<Item> items, int chance) { return Chances{std::move(items), chance, static_cast<float>(chance), {}, 0.0f}; }

// A plot with its plant, info objects and interactions; the plant system with one fertilizer.
class FarmingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        noticesJoin.Join(&notices);
        inventory = InventoryManager::Instance();
        system = PlantSystem::Instance();
        fertilizer = ItemOf("box");
        // Replaces whatever the system lists, so this is the only fertilizer known; one use takes
        // 20 seconds off the remaining time.
        system->fertilizer = {FertilizerData{fertilizer, 20.0f}};
        seed = MakeSeed("seed-test", 60.0f, {Bucket({ItemOf("chair")}, 100)});
        auto stage = engine::Assets::LoadTemplate("Items/Templates/Box");
        land = engine::GameObject::Create("Plot")->AddComponent<Land>();
        land->landID = "plot-test";
        land->plant = engine::GameObject::Create("Plant")->AddComponent<Plant>();
        // All three stages share one template, so a change of stage shows as a new model object
        // and not as a different look.
        land->plant->seedPrefab = land->plant->plantPrefab = land->plant->ripePrefab = stage;
        // Takes the address of each member so that one loop can give all six a separate object.
        for (auto* slot : {&land->PlantInfoUI, &land->ripesInfoText, &land->timerInfoText, &land->plantingInteraction,
                           &land->harvestInteraction, &land->fertilizerInteraction})
            *slot = engine::GameObject::Create("Part");
        // Comes last because it sets the plot to its unplanted state, which needs the plant and
        // the parts in place.
        land->SetLand(nullptr);
    }
    void TearDown() override
    {
        noticesJoin.Leave();
        engine::Loop::Shutdown();
    }
    static Item ItemOf(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    // Makes the seed in memory instead of reading it from content, so duration and harvest are the
    // test's own numbers.
    static std::shared_ptr<SeedItem> MakeSeed(const std::string& id, float duration, std::vector<Chances> buckets)
    {
        auto made = std::make_shared<SeedItem>();
        made->SetItemID(id);
        made->growDuration = duration;
        made->harvestItem.itemChances = std::move(buckets);
        return made;
    }
    // At the default step four frames make one second, and 0.25 is exact in binary, so the
    // countdown gathers no rounding error.
    static void Frames(int count, float step = 0.25f) { engine::Loop::RunFrames(count, step); }
    // The interactions shown: planting, harvest, fertilizer.
    std::vector<bool> Interactions() const
    {
        return {land->plantingInteraction->activeSelf(), land->harvestInteraction->activeSelf(), land->fertilizerInteraction->activeSelf()};
    }
    // Each call creates a new trigger on the same plot; the string ID is the banner posted when
    // the player holds none of the accepted items.
    OnTriggerLandItem* Interaction(bool isFertilizer, std::vector<Item> accepted)
    {
        auto* trigger = engine::GameObject::Create("Use")->AddComponent<OnTriggerLandItem>();
        trigger->land = land;
        trigger->isFertilizer = isFertilizer;
        trigger->acceptedItems = std::move(accepted);
        trigger->missingItemStringID = "farm-popup-no-item";
        return trigger;
    }

    RecordedNotices notices;
    // Declared after notices, so it is destroyed first and the registration cannot outlive the
    // object it points to.
    Registration<PlayerNotices>::Handle noticesJoin;
    InventoryManager* inventory = nullptr;
    PlantSystem* system = nullptr;
    Land* land = nullptr;
    Item fertilizer;
    std::shared_ptr<SeedItem> seed;
};

TEST_F(FarmingTest, StagesFollowTheRemainingTimeAroundTheHalf)
{
    struct Case {
        float remaining;
        State expected;
    };
    land->PlantSeed(seed);
    EXPECT_EQ(Interactions(), (std::vector<bool>{false, false, true}));
    // The cases run in order on one plot, and the order matters. Half of 60 is 30, and exactly 30
    // keeps the stage already reached: Seed when coming from 30.01, Plant when coming from 29.9.
    // Only below the half does Seed turn into Plant, and only at zero does the plant become ripe.
    for (const Case& c : std::vector<Case>{{60.0f, State::Seed},
                                           {30.01f, State::Seed},
                                           {30.0f, State::Seed},
                                           {29.9f, State::Plant},
                                           {30.0f, State::Plant},
                                           {0.01f, State::Plant},
                                           {0.0f, State::Ripe}}) {
        land->landData()->currentDuration = c.remaining;
        land->UpdatePlantProgress();
        EXPECT_EQ(land->plant->currentState, c.expected) << "remaining " << c.remaining;
    }
    EXPECT_TRUE(land->ripe());
    EXPECT_EQ(Interactions(), (std::vector<bool>{false, true, false})) << "the harvest interaction replaces the fertilizer one";
    EXPECT_TRUE(land->ripesInfoText->activeSelf());
    EXPECT_FALSE(land->timerInfoText->activeSelf());
}

TEST_F(FarmingTest, AnOddDurationStillShowsEveryStageAndEachModelIsMadeOnce)
{
    // With a step of 0.25 the countdown lands exactly on the half, 1.5, after six frames and on
    // zero after twelve, so 20 frames cover the whole growth.
    land->PlantSeed(MakeSeed("seed-odd", 3.0f, {}));
    std::vector<State> seen{land->plant->currentState};
    std::vector<engine::GameObject*> models{land->plant->model()};
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        // Only changes are recorded, so a stage that flickers back, or a model rebuilt while the
        // stage stays the same, would add entries and fail the checks.
        if (land->plant->currentState != seen.back()) seen.push_back(land->plant->currentState);
        if (land->plant->model() != models.back()) models.push_back(land->plant->model());
    }
    EXPECT_EQ(seen, (std::vector<State>{State::Seed, State::Plant, State::Ripe}));
    EXPECT_EQ(models.size(), 3u) << "a model is made per shown stage, never once per frame";
}

TEST_F(FarmingTest, PlantingAndFertilizingUseUpTheItemOnlyWhenThePlotTakesIt)
{
    int leftover = 0;
    inventory->AddItem(seed, leftover);
    inventory->AddItem(fertilizer, leftover);
    Interaction(true, {fertilizer})->Execute();
    EXPECT_EQ(inventory->GetItemStock(fertilizer), 1) << "an empty plot takes no fertilizer";

    // The chair is accepted too but was never put in the inventory, so the interaction has to pass
    // over it and use the seed.
    Interaction(false, {ItemOf("chair"), seed})->Execute();
    EXPECT_EQ(inventory->GetItemStock(seed), 0);
    ASSERT_TRUE(land->landData());
    EXPECT_EQ(land->plantedSeed(), seed);

    Interaction(true, {fertilizer})->Execute();
    EXPECT_EQ(inventory->GetItemStock(fertilizer), 0);
    // The 60 seconds of the seed less the fertilizer's 20.
    EXPECT_FLOAT_EQ(land->landData()->currentDuration, 40.0f);

    Interaction(true, {fertilizer})->Execute();
    // Comparing the whole list also proves that the refused use on the empty plot posted no
    // banner.
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"farm-popup-no-item@3"}));
}

TEST_F(FarmingTest, FertilizerToExactlyHalfKeepsTheSeedStageUntilTheClockPassesIt)
{
    // 60 less 30 leaves exactly half, so the stage holds; one frame later 29.75 remain and the
    // plant moves on.
    system->fertilizer = {FertilizerData{fertilizer, 30.0f}};
    land->PlantSeed(seed);
    EXPECT_TRUE(land->FertilizePlant(fertilizer));
    EXPECT_EQ(land->plant->currentState, State::Seed);
    Frames(1);
    EXPECT_EQ(land->plant->currentState, State::Plant);
    EXPECT_FALSE(land->FertilizePlant(ItemOf("chair"))) << "an unknown fertilizer does nothing";
}

TEST_F(FarmingTest, HarvestNeedsRoomAndARollThatHitsAnItem)
{
    // The bucket's chance of 100 is hit for certain, but it has no item to give.
    land->PlantSeed(MakeSeed("seed-empty", 1.0f, {Bucket({}, 100)}));
    land->landData()->currentDuration = 0.0f;
    land->UpdatePlantProgress();
    land->HarvestPlant();
    EXPECT_TRUE(land->ripe()) << "an empty bucket gives nothing and the plot stays ripe";
    EXPECT_EQ(inventory->GetItemStock(ItemOf("chair")), 0);

    // Empties both the plot and the system's list; a record left from the first seed would break
    // the later check that the list is empty.
    land->SetLand(nullptr);
    system->landDatas.clear();
    land->PlantSeed(seed);
    land->landData()->currentDuration = 0.0f;
    land->UpdatePlantProgress();
    int leftover = 0;
    // Each table takes a slot of its own, so adding as many as the bag has slots fills it.
    inventory->AddItem(ItemOf("table"), leftover, {}, InventoryType::GlobalBag, ItemChangeSource::System,
                       inventory->MaxGlobalBagItemAmount());
    land->HarvestPlant();
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-inventory-full@3"}));
    EXPECT_TRUE(land->ripe());

    // Frees a single slot, which is all the harvested chair needs.
    inventory->DestroyItem(0);
    land->HarvestPlant();
    EXPECT_EQ(inventory->GetItemStock(ItemOf("chair")), 1);
    EXPECT_FALSE(land->ripe());
    EXPECT_EQ(land->landData(), nullptr);
    // A successful harvest removes the record from the system as well as from the plot, so it is
    // not saved again.
    EXPECT_TRUE(system->landDatas.empty());
    EXPECT_EQ(Interactions(), (std::vector<bool>{true, false, false}));
}

TEST_F(FarmingTest, HarvestRollWalksTheBucketsFromAHundred)
{
    // A fixed seed makes the counted rolls below the same on every run.
    engine::Random::InitState(7);
    // A chance of -1 lies below even a roll of 0, so the outcome does not hang on luck.
    EXPECT_EQ(MakeSeed("a", 1.0f, {Bucket({ItemOf("chair")}, -1), Bucket({ItemOf("table")}, -1)})->RollHarvest(), nullptr)
        << "every chance below the roll gives nothing";
    EXPECT_EQ(MakeSeed("b", 1.0f, {Bucket({ItemOf("chair")}, 100)})->RollHarvest(), ItemOf("chair"));
    int tables = 0;
    auto split = MakeSeed("c", 1.0f, {Bucket({ItemOf("chair")}, 25), Bucket({ItemOf("table")}, 75)});
    // Compares pointers, which works because looking up the same ID gives the same item object.
    for (int i = 0; i < 4000; ++i) tables += split->RollHarvest() == ItemOf("table");
    // About 3000 tables are expected; the margin allows 2880 to 3120, more than four standard
    // deviations either way.
    EXPECT_NEAR(tables / 4000.0, 0.75, 0.03);
}

TEST_F(FarmingTest, CountdownTextFloorsMinutesAndSecondsAtZero)
{
    struct Case {
        float remaining;
        const char* text;
    };
    // 75.4 gives one minute and 15 whole seconds. A slightly negative rest is held at zero, and
    // 3599.9 is cut down, not rounded up to an hour.
    for (const Case& c : std::vector<Case>{{75.4f, "01:15"}, {-0.01f, "00:00"}, {0.0f, "00:00"}, {3599.9f, "59:59"}})
        EXPECT_EQ(Land::FormatRemaining(c.remaining), c.text) << c.remaining;
}

TEST_F(FarmingTest, SavedPlotsKeepTheirSeedAndOldRecordsGrowTheDefault)
{
    auto known = std::dynamic_pointer_cast<SeedItem>(ItemOf("seed-carrot"));
    ASSERT_TRUE(known);
    // The default used for records whose seed is missing or is not a seed.
    system->seedItem = seed;
    // One record with a known seed, one without an ID, and one whose ID names a real item that is
    // no seed.
    system->LoadPlantProgress({{"plot-a", 12.5f, "seed-carrot"}, {"plot-b", 3.0f, ""}, {"plot-c", 4.0f, "chair"}});
    system->LoadPlantProgress({{"plot-d", 1.0f, ""}});
    ASSERT_EQ(system->landDatas.size(), 3u) << "a second load on the same system adds nothing";
    EXPECT_EQ(system->landDatas[0]->seedItem, known);
    // The full duration comes from the seed itself; the record supplies only the remaining time.
    EXPECT_FLOAT_EQ(system->landDatas[0]->growDuration, known->growDuration);
    EXPECT_FLOAT_EQ(system->landDatas[0]->currentDuration, 12.5f);
    EXPECT_EQ(system->landDatas[1]->seedItem, seed);
    EXPECT_EQ(system->landDatas[2]->seedItem, seed) << "an ID that is no seed falls back to the default";
    // Plots that fell back to the default are written with its ID, so the empty ID and "chair" do
    // not return to the save.
    EXPECT_EQ(system->SavePlantProgress(),
              (std::vector<LandSaveData>{{"plot-a", 12.5f, "seed-carrot"}, {"plot-b", 3.0f, "seed-test"}, {"plot-c", 4.0f, "seed-test"}}));
}

} // namespace
