#include "../core/StoreTest.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/save/PlayerRecordCodec.h"
#include "game/data/MonsterDataItem.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "support/RewardFakes.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A stats table of four tier rows (health 100 x tier, attack 10 x tier, speed tier, evasion 5 x tier)
// and bonuses of 20 % health for Spirit, 50 % attack for Beast and 10 % evasion for Orient.
std::shared_ptr<MonsterBattleStatsData> FourTierStats()
{
    auto stats = std::make_shared<MonsterBattleStatsData>();
    for (int tier = 1; tier <= 4; ++tier) {
        const auto t = static_cast<float>(tier);
        stats->monsterBaseStats.push_back({tier, 100.0f * t, 10.0f * t, t, 5.0f * t});
    }
    stats->monsterFactionBonuses = {{MonsterFaction::Spirit, BattleStatType::Health, 20.0f},
                                    {MonsterFaction::Beast, BattleStatType::Attack, 50.0f},
                                    {MonsterFaction::Orient, BattleStatType::Evasion, 10.0f}};
    stats->elementAttackDmgModifiers = {{MonsterElement::Fire, {{MonsterElement::Grass, 1.5f}, {MonsterElement::Water, 0.5f}}},
                                        {MonsterElement::Fire, {{MonsterElement::Ice, 3.0f}}}};
    return stats;
}

std::shared_ptr<MonsterDataItem> Monster(MonsterFaction faction)
{
    auto monster = std::make_shared<MonsterDataItem>();
    monster->itemID = "test-monster";
    monster->_faction = faction;
    return monster;
}

// A cup of the given number of levels with the listed ones completed.
MonsterBattleCup Cup(const std::string& id, int levels, const std::set<int>& completed)
{
    MonsterBattleCup cup;
    cup.battleCupNameStringID = id;
    for (int i = 0; i < levels; ++i) cup.levels.push_back({{}, completed.count(i) > 0});
    return cup;
}

std::vector<bool> Completed(const MonsterBattleCup& cup)
{
    std::vector<bool> out;
    for (const MonsterBattleLevel& level : cup.levels) out.push_back(level.isCompleted);
    return out;
}

class BattleCupsTest : public StoreTest {
protected:
    void SetUp() override
    {
        battle = engine::GameObject::Create("Battle")->AddComponent<BattleSystemManager>();
        battle->monsterStatsData = FourTierStats();
    }
    BattleSystemManager* battle = nullptr;
};

TEST_F(BattleCupsTest, StatsComeFromTheTierRowRaisedByTheFactionBonus)
{
    struct Case {
        MonsterFaction faction;
        int row;
        MonsterBattleStats expected;
    };
    const std::vector<Case> cases{
        {MonsterFaction::Desert, 0, {100, 10, 1, 5}}, // no bonus row
        {MonsterFaction::Spirit, 1, {240, 20, 2, 10}}, // health + 20 %
        {MonsterFaction::Beast, 2, {300, 45, 3, 15}}, // attack + 50 %
        {MonsterFaction::Orient, 3, {400, 40, 4, 22}}, // evasion + 10 %
        {MonsterFaction::Desert, 4, {400, 40, 4, 20}}, // tier 5 of four rows: the fourth
        {MonsterFaction::Desert, -1, {100, 10, 1, 5}}, // tier 0: the first
    };
    for (const Case& c : cases) {
        const MonsterBattleStats stats = battle->GetMonsterStats(*Monster(c.faction), c.row);
        const std::string what = "row " + std::to_string(c.row) + " faction " + std::to_string(static_cast<int>(c.faction));
        EXPECT_FLOAT_EQ(stats.health, c.expected.health) << what;
        EXPECT_FLOAT_EQ(stats.atk, c.expected.atk) << what;
        EXPECT_FLOAT_EQ(stats.speed, c.expected.speed) << what;
        EXPECT_FLOAT_EQ(stats.evasion, c.expected.evasion) << what;
    }
}

TEST_F(BattleCupsTest, AnUnknownFactionTakesARandomRowOfAnyFactionAndAnEmptyTableGivesNoBonus)
{
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const MonsterBattleStats stats = battle->GetMonsterStats(*Monster(MonsterFaction::Unknown), 0);
        seen.insert(std::to_string(static_cast<int>(stats.health)) + "/" + std::to_string(static_cast<int>(stats.atk)) + "/" +
                    std::to_string(stats.evasion));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"120/10/5.000000", "100/15/5.000000", "100/10/5.500000"}));

    battle->monsterStatsData->monsterFactionBonuses.clear();
    const MonsterBattleStats plain = battle->GetMonsterStats(*Monster(MonsterFaction::Unknown), 0);
    EXPECT_FLOAT_EQ(plain.health, 100.0f);
    EXPECT_FLOAT_EQ(plain.atk, 10.0f);
}

TEST_F(BattleCupsTest, TheElementFactorIsTheFirstEntryOfTheFirstRowOfTheAttacker)
{
    const MonsterBattleStatsData& table = *battle->monsterStatsData;
    EXPECT_FLOAT_EQ(table.GetElementDamageModifier(MonsterElement::Fire, MonsterElement::Grass), 1.5f);
    EXPECT_FLOAT_EQ(table.GetElementDamageModifier(MonsterElement::Fire, MonsterElement::Water), 0.5f);
    EXPECT_FLOAT_EQ(table.GetElementDamageModifier(MonsterElement::Fire, MonsterElement::Ice), 1.0f) << "a later row of Fire is not read";
    EXPECT_FLOAT_EQ(table.GetElementDamageModifier(MonsterElement::Water, MonsterElement::Fire), 1.0f) << "no row";
}

TEST_F(BattleCupsTest, ProgressIsTheUnbrokenRunOfWonLevelsFromTheFirst)
{
    battle->battleCups = {Cup("cup-a", 4, {0, 1, 3}), Cup("cup-b", 0, {}), Cup("cup-c", 2, {1})};
    int highest = 7;
    EXPECT_EQ(battle->GetCupLevels("cup-a", highest).size(), 4u);
    EXPECT_EQ(highest, 1);
    battle->GetCupLevels("cup-c", highest);
    EXPECT_EQ(highest, -1) << "level 0 not won";
    EXPECT_TRUE(battle->GetCupLevels("no-cup", highest).empty());
    EXPECT_EQ(highest, -1);
    EXPECT_FALSE(battle->battleCups[0].isCupCompleted());
    EXPECT_TRUE(battle->battleCups[1].isCupCompleted()) << "a cup without levels";

    const std::vector<BattleMonsterCupSaveData> saved = battle->Save();
    EXPECT_EQ(saved, (std::vector<BattleMonsterCupSaveData>{{"cup-a", 1, false}, {"cup-b", -1, false}, {"cup-c", -1, false}}));

    battle->Load({{"cup-c", 0, true}, {"cup-a", 1, true}, {"cup-a", 3, false}});
    EXPECT_EQ(Completed(battle->battleCups[0]), (std::vector<bool>{true, true, false, false})) << "the first record counts";
    EXPECT_TRUE(battle->battleCups[0].isRewardClaimed);
    EXPECT_EQ(Completed(battle->battleCups[2]), (std::vector<bool>{true, false}));
    battle->Load({{"cup-a", -1, true}});
    EXPECT_EQ(Completed(battle->battleCups[0]), (std::vector<bool>(4, false)));
    EXPECT_FALSE(battle->battleCups[2].isRewardClaimed) << "no record: nothing won, not claimed";
}

TEST_F(BattleCupsTest, TheCupsAreSavedAndLoadedWithTheRecordAndOtherScenesCupsStay)
{
    PlayerData_Storage record;
    record.battleMonsterDataList = {{"cup-elsewhere", 2, true}, {"cup-a", 0, false}};
    PutText(PlayerRecordCodec::Write(record));
    battle->battleCups = {Cup("cup-a", 3, {})};
    MakeStore();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Frames(3);
    EXPECT_EQ(Completed(battle->battleCups[0]), (std::vector<bool>{true, false, false})) << "loaded in the game manager's load";

    battle->battleCups[0].levels[1].isCompleted = true;
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    EXPECT_EQ(StoredRecord().battleMonsterDataList,
              (std::vector<BattleMonsterCupSaveData>{{"cup-elsewhere", 2, true}, {"cup-a", 1, false}}));
}

// The claim with a bag of settable room and recorded banners.
class CupClaimTest : public BattleCupsTest {
protected:
    void SetUp() override
    {
        BattleCupsTest::SetUp();
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        bagJoin.Join(&bag);
        noticesJoin.Join(&notices);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frames(3);
        MonsterBattleCup won = Cup("cup-won", 2, {0, 1});
        won.rewards = {{RewardType::Lp, 100.0f, ""}, {RewardType::Item, 2.9f, "box"}};
        MonsterBattleCup coins = Cup("cup-coins", 1, {0});
        coins.rewards = {{RewardType::Crsytal, 5.0f, ""}};
        MonsterBattleCup unfinished = Cup("cup-unfinished", 2, {0});
        unfinished.rewards = {{RewardType::Lp, 100.0f, ""}};
        battle->battleCups = {won, coins, unfinished, Cup("cup-empty", 1, {0})};
        battle->cupsChanged.Connect([this] { ++refreshed; });
    }
    static float Balance(CurrencyType type) { return GameManager::Instance()->GetCurrency(type); }

    RoomBag bag;
    RecordedNotices notices;
    Registration<BagGrants>::Handle bagJoin;
    Registration<PlayerNotices>::Handle noticesJoin;
    int refreshed = 0;
};

TEST_F(CupClaimTest, ACompleteCupPaysOnceAndIsSavedClaimed)
{
    battle->ClaimCupReward("cup-won");
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Lp), 100.0f);
    EXPECT_EQ(bag.given, (std::vector<std::string>{"boxx2/"})) << "the amount truncated";
    EXPECT_EQ(bag.notified, 0) << "no feed lines of the bag";
    EXPECT_TRUE(notices.feed.empty());
    EXPECT_TRUE(battle->battleCups[0].isRewardClaimed);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(StoredRecord().battleMonsterDataList.front(), (BattleMonsterCupSaveData{"cup-won", 1, true}));

    battle->ClaimCupReward("cup-won");
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Lp), 100.0f) << "claimed once";
    EXPECT_EQ(refreshed, 1);
}

TEST_F(CupClaimTest, AFullBagRefusesItemsButNeverCurrencies)
{
    bag.room = 1;
    battle->ClaimCupReward("cup-won");
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-inventory-full@3"}));
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Lp), 0.0f) << "nothing granted";
    EXPECT_FALSE(battle->battleCups[0].isRewardClaimed) << "still claimable";

    bag.room = 0;
    battle->ClaimCupReward("cup-coins");
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Crystal), 5.0f);
    EXPECT_TRUE(battle->battleCups[1].isRewardClaimed);
}

TEST_F(CupClaimTest, AnUnfinishedUnknownOrRewardlessCupGivesNothing)
{
    for (const char* id : {"cup-unfinished", "no-cup", "cup-empty"}) battle->ClaimCupReward(id);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Lp), 0.0f);
    EXPECT_FALSE(battle->battleCups[2].isRewardClaimed);
    EXPECT_FALSE(battle->battleCups[3].isRewardClaimed);
    EXPECT_EQ(refreshed, 0);
    EXPECT_TRUE(notices.banners.empty());
}

} // namespace
