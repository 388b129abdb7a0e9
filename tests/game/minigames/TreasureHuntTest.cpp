/*
 * Plays treasure hunts on the engine loop and checks what they leave in the world, the inventory,
 * the balance and the input locks. Hunt builds the keeper, the system and a row of spawn points;
 * StartHunt, which uses the pointer Hunt stores, pays and runs through the countdown into
 * gameplay. From there the tests steer a run by writing the remaining time, reporting treasures as
 * handed in, switching the object off or answering the abort popup. Endings that play out over
 * frames are awaited by running until the state is IDLE again.
 */
#include "TimedMinigameFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/CooldownManager.h"
#include "game/core/GameManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/treasure/OnTriggerAbortGame.h"
#include "game/minigames/treasure/TreasureHuntNPC.h"
#include "game/minigames/treasure/TreasureHuntSystem.h"
#include "game/minigames/treasure/TreasureSpawnPos.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/quests/cutscene/QuestDialogScript.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using S = TreasureHuntSystem::TreasureHuntState;

// A hunt with the town's treasure item, an NPC without result dialogues and a player with 100 Lp.
class TreasureHuntTest : public TimedMinigameFixture {
protected:
    void SetUp() override
    {
        TimedMinigameFixture::SetUp();
        std::string why;
        treasure = engine::Assets::Load<BuildSystem::BuildItem>("Town/Treasure Hunt/Treasure", why);
        ASSERT_NE(treasure, nullptr) << why;
        stone = engine::Assets::Load<BuildSystem::BuildItem>("Items/Ingredients/Ember Stone", why);
        ASSERT_NE(stone, nullptr) << why;
        // The tests count on this start: a hunt at the default price of 10 leaves 90, and one at
        // 150 is refused.
        GameManager::Instance()->SetMoneyLp(100.0f);
        rewardSpot = engine::GameObject::Create("Reward Spot");
        rewardSpot->transform()->SetPosition({-5.0f, 0.5f, 5.0f});
    }
    // A hunt of one difficulty asking for count treasures over the given number of spawn points.
    TreasureHuntSystem* Hunt(int count, int points, int cost = 10)
    {
        // The keeper and the system stay inactive until their fields are set, so code that runs on
        // activation finds them filled.
        engine::GameObject* npcObject = MakeInactive("Hunt Keeper");
        npc = npcObject->AddComponent<TreasureHuntNPC>();
        npc->dialogScript = npcObject->AddComponent<QuestDialogScript>();
        npc->dialogueInteraction = engine::GameObject::Create("Talk Trigger");
        npc->submitItemInteraction = engine::GameObject::Create("Hand In")->AddComponent<OnTriggerGiveItem>();
        npcObject->SetActive(true);

        engine::GameObject* object = MakeInactive("Treasure Hunt");
        hunt = object->AddComponent<TreasureHuntSystem>();
        Wire(*hunt);
        hunt->itemFoundCounter = engine::GameObject::Create("Found")->AddComponent<LocalisedTextLabel>();
        Difficulty difficulty;
        difficulty.playCost = cost;
        difficulty.treasureCount = count;
        difficulty.playtimeDuration = 120.0f;
        difficulty.maxRewardAmount = 3;
        // One item at 100 per cent makes the normal reward predictable: if this table is used, the
        // item is the stone, and just its amount, up to maxRewardAmount, can vary.
        difficulty.completeReward.itemChances = {{{stone}, 100, 100.0f, {}, 0.0f}};
        hunt->huntDifficulty = {difficulty};
        hunt->treasure = treasure;
        hunt->bonusTime = 15.0f;
        hunt->npcTreasureHunt = npc;
        hunt->rewardSpawnPos = rewardSpot->transform();
        // The points stand in a row 3 units apart, at x = 0, 3, 6 and so on. With points = 0 the
        // list stays empty, which the refusal test needs.
        for (int i = 0; i < points; ++i) {
            engine::GameObject* point = engine::GameObject::Create("Spawn Point");
            point->transform()->SetPosition({static_cast<float>(i) * 3.0f, 0.0f, 10.0f});
            auto* spot = point->AddComponent<TreasureSpawnPos>();
            spot->spawnPos = point->transform();
            spot->ParticleFX = point->AddComponent<engine::ParticleSystem>();
            // A looping effect does not run out by itself, so Lit drops to 0 when the hunt stops
            // the effects, and the highlight's length can be measured.
            spot->ParticleFX->loop = true;
            hunt->treasureSpawnPos.emplace_back(spot);
        }
        object->SetActive(true);
        Run(kFrame);
        return hunt;
    }
    // Pays, places and runs until the timed part has begun.
    void StartHunt()
    {
        hunt->InitializeGame();
        // A failed ASSERT leaves this helper and not the test that called it, so later failures in
        // that test may merely follow from this one.
        ASSERT_EQ(hunt->state(), S::STARTING);
        RunUntil([&] { return hunt->isPlaying; });
        ASSERT_EQ(hunt->state(), S::GAMEPLAY);
    }
    int UsedPoints() const
    {
        return static_cast<int>(std::count_if(hunt->treasureSpawnPos.begin(), hunt->treasureSpawnPos.end(),
                                              [](const engine::Ref<TreasureSpawnPos>& p) { return p->isUsed; }));
    }
    int Lit() const
    {
        return static_cast<int>(std::count_if(hunt->treasureSpawnPos.begin(), hunt->treasureSpawnPos.end(),
                                              [](const engine::Ref<TreasureSpawnPos>& p) { return p->ParticleFX->isPlaying(); }));
    }
    // World objects of the item.
    static int InWorld(const std::shared_ptr<BuildSystem::BuildItem>& item)
    {
        const auto all = engine::Object::FindObjectsOfType<PickablesScript>();
        // Items are compared by pointer. That works because Hunt hands the system the same objects
        // the fixture has loaded.
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](PickablesScript* p) { return p->itemToPlace == item; }));
    }
    static float Balance() { return GameManager::Instance()->GetCurrency(CurrencyType::Lp); }

    std::shared_ptr<BuildSystem::BuildItem> treasure;
    std::shared_ptr<BuildSystem::BuildItem> stone;
    engine::GameObject* rewardSpot = nullptr;
    TreasureHuntNPC* npc = nullptr;
    TreasureHuntSystem* hunt = nullptr;
};

TEST_F(TreasureHuntTest, PlacesAsManyTreasuresAsThereAreFreePointsAndCountsThose)
{
    struct Case {
        int asked, points, placed;
    };
    // The number placed is the smaller of the two: 5 asked over 3 points places 3 and logs one
    // message, while 2 over 4 leaves two points unused. treasureToFind must follow the number
    // placed, or a hunt short of points could never be won.
    for (const Case c : {Case{3, 3, 3}, Case{5, 3, 3}, Case{2, 4, 2}}) {
        LogCapture log;
        Hunt(c.asked, c.points);
        hunt->InitializeGame();
        EXPECT_EQ(hunt->state(), S::STARTING) << c.asked;
        EXPECT_EQ(Balance(), 90.0f) << "the price is paid";
        EXPECT_EQ(hunt->treasureToFind, c.placed);
        EXPECT_EQ(UsedPoints(), c.placed);
        EXPECT_EQ(hunt->spawnedTreasures.size(), static_cast<std::size_t>(c.placed));
        EXPECT_EQ(CountLines(log, "free spawn points"), c.asked > c.points ? 1 : 0);
        // Rebuilding the scene by hand puts the balance back to 100 and removes the last hunt. The
        // closing SetUp is matched by the TearDown the framework runs after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(TreasureHuntTest, RefusesWithoutSpawnPointsOrWhenTheBalanceNoLongerCoversThePrice)
{
    struct Case {
        int points, cost;
        const char* why;
    };
    // Each case breaks one condition alone: the first can afford its price of 10 but has no
    // points, the second has 3 points but 100 Lp against a price of 150.
    for (const Case c : {Case{0, 10, "there are no spawn points"}, Case{3, 150, "the balance no longer covers the price"}}) {
        Hunt(3, c.points, c.cost);
        // The capture opens after Hunt, so the count covers what InitializeGame logs.
        LogCapture log;
        hunt->InitializeGame();
        EXPECT_EQ(hunt->state(), S::IDLE) << c.why;
        EXPECT_EQ(Balance(), 100.0f) << "nothing paid";
        EXPECT_EQ(CountLines(log, std::string("the game cannot start: ") + c.why), 1);
        EXPECT_TRUE(npc->dialogueInteraction->activeSelf());
        TearDown();
        SetUp();
    }
}

TEST_F(TreasureHuntTest, HandingInAddsBonusTimeAndLightsUpTheRestAndTheLowTimeHighlightComesOnce)
{
    Hunt(3, 3);
    StartHunt();
    EXPECT_EQ(Shown(hunt->itemFoundCounter.get()), "0/3");
    EXPECT_TRUE(npc->submitItemInteraction->gameObject()->activeSelf());
    // Waits until the highlight from the start has gone out, so that the three lit points below
    // must come from the low time.
    RunUntil([&] { return Lit() == 0; });
    // The threshold is a quarter of 120 s, so 30 s. Half a second takes the counter from 30.2 to
    // about 29.7 and across it.
    hunt->durationCounter = 30.2f;
    Run(0.5f);
    EXPECT_EQ(Lit(), 3) << "a quarter of 120 s left";
    RunUntil([&] { return Lit() == 0; });

    hunt->durationCounter = 10.0f;
    // Calling this directly picks nothing up, so all three points are still in use and light up
    // although the counter reads 1/3. The bonus gives 10 + 15 = 25 s.
    hunt->TreasureSubmited();
    EXPECT_FLOAT_EQ(hunt->durationCounter, 25.0f);
    EXPECT_EQ(Shown(hunt->itemFoundCounter.get()), "1/3");
    EXPECT_EQ(Lit(), 3);
    const float lit = RunUntil([&] { return Lit() == 0; });
    EXPECT_NEAR(lit, hunt->treasureHighlightDur, 2 * kFrame + 1e-3f);
    // 29 s is below the threshold again, but the highlight has already been spent on the first
    // crossing.
    hunt->durationCounter = 29.0f;
    Run(0.5f);
    EXPECT_EQ(Lit(), 0) << "the low-time highlight happens once";
}

TEST_F(TreasureHuntTest, FailingTakesTheCarriedTreasuresAndDestroysTheOnesInTheWorld)
{
    Hunt(3, 3);
    StartHunt();
    InventoryManager* inventory = InventoryManager::Instance();
    int leftover = 0;
    ASSERT_TRUE(inventory->AddItem(treasure, leftover, {}, InventoryType::GlobalBag));
    ASSERT_TRUE(inventory->AddItem(treasure, leftover, {}, InventoryType::GlobalBag));
    ASSERT_TRUE(inventory->AddItem(treasure, leftover, {}, InventoryType::Hand));
    // The pointer is taken before the event, because the event drops this entry from
    // spawnedTreasures and front() would then name another treasure.
    PickablesScript* picked = hunt->spawnedTreasures.front().get();
    picked->onItemPickedUp.Invoke();
    EXPECT_EQ(hunt->spawnedTreasures.size(), 2u);
    EXPECT_EQ(UsedPoints(), 2);
    // Raising the event leaves the object itself in the world, so the test removes it as a real
    // pickup would.
    engine::Object::Destroy(picked->gameObject());

    // A nearly empty timer fails the hunt without waiting out its 120 s.
    hunt->durationCounter = 0.01f;
    RunUntil([&] { return hunt->state() == S::IDLE; });
    EXPECT_FALSE(inventory->HasItem(treasure, InventoryType::GlobalBag));
    EXPECT_FALSE(inventory->HasItem(treasure, InventoryType::Hand));
    EXPECT_EQ(InWorld(treasure), 0);
    EXPECT_EQ(InWorld(stone), 0) << "no reward";
    EXPECT_EQ(UsedPoints(), 0);
    for (InputLock lock : {InputLock::Movement, InputLock::Look, InputLock::TopRightBtnsDisabled, InputLock::EscapeDisabled})
        EXPECT_FALSE(Held(lock)) << static_cast<int>(lock);
    EXPECT_TRUE(npc->dialogueInteraction->activeSelf());
    EXPECT_FALSE(npc->submitItemInteraction->gameObject()->activeSelf());
}

TEST_F(TreasureHuntTest, TreasuresCarriedOutOfAHuntCutShortOrKeptFromAnUnfinishedOneAreTakenBack)
{
    Hunt(3, 3);
    StartHunt();
    InventoryManager* inventory = InventoryManager::Instance();
    int leftover = 0;
    ASSERT_TRUE(inventory->AddItem(treasure, leftover, {}, InventoryType::GlobalBag));
    // Switching the object off has to clean up within the call; no frame runs before the checks.
    hunt->gameObject()->SetActive(false);
    EXPECT_FALSE(inventory->HasItem(treasure, InventoryType::GlobalBag)) << "cut short by leaving the scene";
    EXPECT_EQ(InWorld(treasure), 0);

    hunt->gameObject()->SetActive(true);
    Run(kFrame);
    // This treasure is added while no hunt runs, so the cleanup at the end of a run cannot take
    // it. The next start has to, or it could be handed in as one of the new three.
    ASSERT_TRUE(inventory->AddItem(treasure, leftover, {}, InventoryType::Hand));
    GameManager::Instance()->AddCurrency(CurrencyType::Lp, 1000.0f, false);
    StartHunt();
    EXPECT_FALSE(inventory->HasItem(treasure, InventoryType::Hand)) << "kept from a run that never ended";
    EXPECT_EQ(InWorld(treasure), 3);
}

TEST_F(TreasureHuntTest, HandingInEveryTreasureWinsAStackOfOneRewardItem)
{
    Hunt(2, 3);
    StartHunt();
    hunt->TreasureSubmited();
    hunt->TreasureSubmited();
    Run(kFrame);
    // The hand-in itself does not end the game, which is why a frame runs after the second one.
    EXPECT_EQ(hunt->state(), S::ENDING) << "the next timer tick ends the game";
    RunUntil([&] { return hunt->state() == S::IDLE; });
    // maxRewardAmount is 3 in Hunt, so any amount from 1 to 3 passes.
    EXPECT_GE(InWorld(stone), 1);
    EXPECT_LE(InWorld(stone), 3);
    EXPECT_FALSE(Held(InputLock::Movement));
}

TEST_F(TreasureHuntTest, TheSpecialTableGivesExactlyOneItemAndRestartsItsCooldown)
{
    Hunt(1, 3);
    std::string why;
    auto petal = engine::Assets::Load<BuildSystem::BuildItem>("Items/Ingredients/Sun Petal", why);
    ASSERT_NE(petal, nullptr) << why;
    hunt->huntDifficulty[0].specialReward.chances = 100;
    hunt->huntDifficulty[0].specialReward.itemChances = {{{petal}, 100, 100.0f, {}, 0.0f}};
    // Hunt has already run a frame with the old rewards, so the changed difficulty is assigned
    // again before the game starts.
    hunt->currentDifficulty = hunt->huntDifficulty[0];
    CooldownManager* cooldowns = CooldownManager::Instance();
    for (CooldownData& cooldown : cooldowns->cooldowns)
        if (cooldown.cooldownID == "treasure-hunt") cooldown.isCooldownDone = true;
    // The cooldown has to be marked done before this point, or the normal table would be picked
    // and stones would appear.
    StartHunt();
    hunt->TreasureSubmited();
    RunUntil([&] { return hunt->state() == S::IDLE; });
    // One petal is expected although maxRewardAmount allows 3: the amount range applies to the
    // normal table.
    EXPECT_EQ(InWorld(petal), 1);
    EXPECT_EQ(InWorld(stone), 0);
    EXPECT_FALSE(cooldowns->IsCooldownDone("treasure-hunt"));
}

TEST_F(TreasureHuntTest, TheAbortTriggerAsksLikeTheMenuKey)
{
    Hunt(2, 3);
    auto* bell = engine::GameObject::Create("Abort Bell")->AddComponent<OnTriggerAbortGame>();
    bell->system = hunt;
    bell->Execute();
    // The bell goes through the same checks as AbortGame, so ringing it before a game has begun
    // opens no popup.
    EXPECT_FALSE(hunt->isAskingAbort) << "no game runs";
    StartHunt();
    bell->Execute();
    EXPECT_TRUE(hunt->isAskingAbort);
    EXPECT_EQ(UIUtilityManager::Instance()->popUpWindow2BtnsTitle->StringID(), "ui-treasure-hunt-abort-game-title");
    UIUtilityManager::Instance()->popUpWindow2BtnsYesButton->onClick.Invoke();
    // Yes ends the game within the click: the state and the emptied timer are read before another
    // frame runs.
    EXPECT_EQ(hunt->state(), S::ENDING);
    EXPECT_EQ(Shown(timer), "00:00");
}

} // namespace
