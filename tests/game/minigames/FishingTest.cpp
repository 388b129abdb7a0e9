/*
 * Plays whole fishing games on a small pond built in code and checks how each one ends. A game
 * starts with InitializeSpot, waits for a bite, goes to pulling through FishingInteract, and is
 * decided by the bar's meter: full means a catch and a fish flying to the basket, empty means a
 * loss. Hook and Catch bring a test to those points, and running frames does the rest until the
 * system is idle again. Two further tests need no game: one reads a spot's reward list, the other
 * feeds a faulty fish table to the content reader.
 */
#include "LogLines.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/CooldownManager.h"
#include "game/data/BuildItem.h"
#include "game/minigames/fishing/FishBasket.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/minigames/fishing/FishingSpot.h"
#include "game/minigames/fishing/FishingSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using State = FishingSystem::FishingState;

// Only the id and the prefab path are filled in. An empty path makes a fish that can be hooked but
// has no model to show.
std::shared_ptr<BuildSystem::BuildItem> Fish(const std::string& id, const std::string& prefabPath)
{
    auto item = std::make_shared<BuildSystem::BuildItem>();
    item->itemID = id;
    item->prefabPath = prefabPath;
    return item;
}

// Chance and true chance get the same number, the agreement that the content reader demands in the
// last test.
Chances Bucket(std::shared_ptr<BuildSystem::BuildItem> item, int weight)
{
    Chances bucket;
    bucket.item = {std::move(item)};
    bucket.chance = weight;
    bucket.trueChance = static_cast<float>(weight);
    return bucket;
}

// A pond: the fishing system with a Common bar row, a spot ("Test Spot") whose only fish is the minnow of the
// town's content, its bite effect 4 m out and its basket 4 m back with the basket's trigger; bites come
// 0.1 s after the cast and last 5 s.
class FishingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::Random::InitState(11);
        fishing = engine::GameObject::Create("Fishing")->AddComponent<FishingSystem>();
        // With equal limits the random wait is exactly 0.1 s, so the bite can be timed in frames.
        fishing->minFishWaitTime = fishing->maxFishWaitTime = 0.1f;
        fishing->fishBiteWindow = 5.0f;
        bar = engine::GameObject::Create("Bar")->AddComponent<FishingBar>();
        bar->difficulty = {{ItemRarity::Common, 20.0f, 50.0f, 1.0f, 10.0f, 20.0f, -10.0f}};
        fishing->fishingBar = bar;

        spot = engine::GameObject::Create("Test Spot")->AddComponent<FishingSpot>();
        FishChances table;
        table.itemChances = {Bucket(Fish("fish-minnow", "Town/Fishing/Fish/Minnow"), 10)};
        spot->fishChances = {table};
        engine::GameObject* bite = engine::GameObject::Create("Bite");
        bite->transform()->SetPosition({4.0f, 0.0f, 0.0f});
        spot->fishBiteFX = bite->AddComponent<engine::ParticleSystem>();
        engine::GameObject* basketObject = engine::GameObject::Create("Basket");
        basketObject->transform()->SetPosition({-4.0f, 0.0f, 0.0f});
        auto* trigger = basketObject->AddComponent<engine::BoxCollider>();
        trigger->SetSize({1.0f, 1.0f, 1.0f});
        // As a trigger the box reports what enters it without pushing the fish away.
        trigger->SetIsTrigger(true);
        basket = basketObject->AddComponent<FishBasket>();
        spot->fishBasket = basketObject;
        spot->interactArea = engine::GameObject::Create("Area")->AddComponent<engine::BoxCollider>();
        // The new components get two frames to start before a test casts.
        Frames(2);
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    static void Frames(int count) { engine::Loop::RunFrames(count, 1.0f / 60.0f); }

    // Casts, waits for the bite and pulls: the game reels.
    void Hook()
    {
        // Twenty frames are a third of a second: past the 0.1 s wait and well inside the 5 s in
        // which the fish can be pulled.
        spot->InitializeSpot();
        Frames(20);
        // A failed assert in this helper only leaves the helper; the calling test carries on with
        // its next line.
        ASSERT_EQ(fishing->state(), State::FISHING);
        ASSERT_TRUE(fishing->hookedFish);
        fishing->FishingInteract();
        ASSERT_EQ(fishing->state(), State::PULLINGFISH);
    }
    // Fills the meter: the fish is caught on the next frame.
    void Catch()
    {
        // SetMeter alone doesn't end the game; the system sees the full meter when the next frame
        // runs.
        bar->SetMeter(1.0f);
        Frames(1);
        ASSERT_EQ(fishing->state(), State::DONEFISHING);
    }
    // A pickable box (tag "GeneralPickables") with a body, at the position.
    static engine::GameObject* Pickable(glm::vec3 at)
    {
        engine::GameObject* object = engine::GameObject::Create("Other Pickable");
        object->SetTag("GeneralPickables");
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        // Without gravity the box stays where it was put, inside the basket's trigger.
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        return object;
    }

    FishingSystem* fishing = nullptr;
    FishingBar* bar = nullptr;
    FishingSpot* spot = nullptr;
    FishBasket* basket = nullptr;
};

TEST_F(FishingTest, ACaughtFishFliesIntoTheBasketAndTheGameEnds)
{
    Hook();
    EXPECT_FALSE(spot->interactArea->enabled());
    Catch();
    ASSERT_TRUE(fishing->flyingFish);
    // The pointer is kept now because the system drops its own reference once the fish lands.
    engine::GameObject* fish = fishing->flyingFish.get();
    Frames(30);
    EXPECT_NEAR(fish->transform()->position().y, 3.0f, 0.1f) << "half way up the arc";
    // With the 30 frames before, this makes 1.5 s, enough for the fish to reach the basket and the
    // game to close.
    Frames(60);
    EXPECT_EQ(basket->lastEnteredObject.get(), fish) << "the fish met the basket's trigger";
    // Gravity is on after the landing, so physics takes over from the scripted flight.
    EXPECT_TRUE(fish->GetComponent<engine::Rigidbody>()->useGravity());
    EXPECT_EQ(fishing->state(), State::IDLE);
    EXPECT_EQ(fishing->flyingFish.get(), nullptr) << "the fish stays in the world, no longer the game's";
    EXPECT_EQ(fishing->currentSpot(), nullptr);
    EXPECT_TRUE(spot->interactArea->enabled());
}

TEST_F(FishingTest, AFlightThatNeverMeetsTheBasketStillLandsAndEndsTheGame)
{
    // With its collider off the basket can't report the fish, so only the end of the flight itself
    // can finish the game.
    basket->gameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Hook();
    Catch();
    engine::GameObject* fish = fishing->flyingFish.get();
    // This is 185 frames, a little over three seconds.
    Frames(60 * 3 + 5);
    EXPECT_EQ(fishing->state(), State::IDLE) << "the flight's end lands the fish";
    EXPECT_NEAR(fish->transform()->position().x, -4.0f, 0.01f);
}

TEST_F(FishingTest, AFishWithoutATemplateEndsTheGameWithAnError)
{
    // The missing template doesn't matter for the bite or the pull. It shows only after the catch,
    // when a fish has to be created.
    spot->fishChances[0].itemChances = {Bucket(Fish("fish-nowhere", ""), 10)};
    LogLines faults(engine::Log::Level::Warning);
    Hook();
    Catch();
    Frames(3);
    EXPECT_EQ(fishing->state(), State::IDLE);
    EXPECT_TRUE(faults.Has("fish-nowhere")) << "the error names the fish";
}

TEST_F(FishingTest, OnlyTheFlyingFishLandsInTheBasket)
{
    // Outside a game, a pickable dropped in does nothing.
    Pickable({-4.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_FALSE(fishing->fishInBasket);
    EXPECT_FALSE(basket->lastEnteredObject);

    Hook();
    Catch();
    engine::GameObject* fish = fishing->flyingFish.get();
    // The box is 0.2 off the centre of a trigger that reaches 0.5 each way, so it does overlap. It
    // enters in the first frames of the flight, while the fish is still far off, so the basket has
    // to tell the two apart by object and not by tag.
    Pickable({-4.0f, 0.0f, 0.2f});
    Frames(3);
    EXPECT_FALSE(fishing->fishInBasket) << "another pickable is not the fish";
    EXPECT_EQ(fishing->state(), State::DONEFISHING);
    // By now the real fish has arrived, which shows that the stray box didn't block the landing.
    Frames(70);
    EXPECT_EQ(basket->lastEnteredObject.get(), fish);
    EXPECT_EQ(fishing->state(), State::IDLE);
}

TEST_F(FishingTest, ARarityWithoutABarRowTakesTheFirstRowAndABarWithoutRowsRefusesTheSpot)
{
    spot->barDifficulty = ItemRarity::Epic;
    {
        // The inner block ends this capture before the second one begins, so the check at the end
        // of the test can't be met by a message from the first half.
        LogLines faults(engine::Log::Level::Warning);
        Hook();
        EXPECT_TRUE(faults.Has("Test Spot")) << "the error names the spot";
        EXPECT_TRUE(bar->isRunning);
        EXPECT_EQ(bar->pointerSpeed, 400.0f);
    }
    // An empty meter loses the fish, which brings the system back to idle without a catch before
    // the bar is changed.
    bar->SetMeter(0.0f);
    Frames(200);
    ASSERT_EQ(fishing->state(), State::IDLE);

    bar->difficulty.clear();
    LogLines faults(engine::Log::Level::Warning);
    // A refused spot must leave nothing behind: no current spot, and the area enabled so the
    // player can try again.
    spot->InitializeSpot();
    Frames(5);
    EXPECT_EQ(fishing->state(), State::IDLE);
    EXPECT_EQ(fishing->currentSpot(), nullptr);
    EXPECT_TRUE(spot->interactArea->enabled());
    EXPECT_TRUE(faults.Has("Test Spot"));
}

TEST_F(FishingTest, TheSpecialTableServesWhileTheCooldownIsDoneAndACatchFromItRestartsIt)
{
    auto* cooldowns = engine::GameObject::Create("CooldownManager")->AddComponent<CooldownManager>();
    // The key "fishing" is the one the test later asks about, and the first cast needs this
    // cooldown to be done.
    cooldowns->cooldowns = {{"fishing", 60.0f, 60.0f, true}};
    // At 100 the special table is certain to be used whenever the cooldown lets it.
    spot->specialDrop.chances = 100;
    spot->specialDrop.itemChances = {Bucket(Fish("fish-moonray", "Town/Fishing/Fish/Moonray"), 10)};
    Frames(1);
    Hook();
    EXPECT_TRUE(spot->isSpecialDrop());
    EXPECT_EQ(fishing->hookedFish->itemID, "fish-moonray");
    Catch();
    // The cooldown restarts at the catch; the fish is still in the air here.
    EXPECT_FALSE(cooldowns->IsCooldownDone("fishing"));
    // A hundred frames are under two seconds, enough for the landing but far less than the 60 s
    // cooldown, so the next cast meets it still running.
    Frames(100);
    ASSERT_EQ(fishing->state(), State::IDLE);

    Hook();
    EXPECT_FALSE(spot->isSpecialDrop()) << "the cooldown runs: the normal table";
    EXPECT_EQ(fishing->hookedFish->itemID, "fish-minnow");
}

TEST_F(FishingTest, TheRewardListHoldsEachItemOnceNormalTablesFirst)
{
    auto perch = Fish("fish-perch", ""), moonray = Fish("fish-moonray", "");
    // The spot's own minnow is reused because shared pointers compare by address; a second item
    // with the same id would not be equal.
    const auto minnow = spot->fishChances[0].itemChances[0].item[0];
    FishChances golden;
    golden.useGoldenRod = true;
    golden.itemChances = {Bucket(perch, 5), Bucket(minnow, 5)};
    spot->fishChances.push_back(golden);
    spot->specialDrop.itemChances = {Bucket(moonray, 5), Bucket(perch, 5)};
    // The first table gives the minnow, the golden one adds the perch and repeats the minnow, and
    // the special one adds the moonray and repeats the perch. A repeated item keeps its first
    // place.
    EXPECT_EQ(spot->GetRewardList(), (std::vector<std::shared_ptr<BuildSystem::BuildItem>>{minnow, perch, moonray}));
}

TEST(FishingContent, AFishTableWhoseChanceAndTrueChanceDifferIsRefused)
{
    std::vector<FishChances> tables;
    engine::LoadContext context("Scenes/Test");
    // The pushed name becomes the start of the place that an error reports.
    context.Push("fishChances");
    // The first entry agrees (60 and 60) and is accepted, so the error has to point at the second
    // one, index 1, where 40 and 30 differ.
    const nlohmann::json bad = {
        {{"useGoldenRod", false}, {"itemChances", {{{"chance", 60}, {"trueChance", 60}}, {{"chance", 40}, {"trueChance", 30}}}}}};
    // The exception is caught by hand because its place is checked too, not just its type.
    try {
        engine::ReadField(tables, engine::ContentValue(bad), context);
        FAIL() << "a fish table with chance 40 and trueChance 30 was read";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.place(), "/fishChances/0/itemChances/1");
    }
}

} // namespace
