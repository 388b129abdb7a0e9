/*
 * Runs whole monster battles frame by frame on a stage built in code and judges them by the
 * battle's debug lines, the fighters' values and the saved record. A test adjusts the stats rows
 * or the enemy line-up, calls StartBattle, and steps the loop with Run to a chosen moment or with
 * RunToEnd until the battle is idle again. BattleLog gathers the lines with their game times, so
 * it must exist before StartBattle. The moments rest on a 3 s opening, an action bar of length 5
 * that the player starts at 2.5, and a hit 1 s after the attack begins.
 */
#include "../core/StoreTest.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/minigames/battle/BattleMonsterIconUI.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "game/minigames/battle/MonsterBattleScript.h"
#include "game/minigames/battle/ObjectSmoothShake.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Frames of 1/64 s: every bar value of the tests is exact.
constexpr float kFrame = 1.0f / 64.0f;

// The battle's debug lines and the game time of each.
class BattleLog {
public:
    // The listener holds this object's address, which is why the class cannot be copied and the
    // destructor must take the listener out again.
    BattleLog()
        : id_(engine::Log::AddListener(engine::Log::Level::Debug, [this](engine::Log::Level level, const std::string& text) {
              // Listening from Debug up also brings in the higher levels, so the level is compared
              // again here.
              if (level != engine::Log::Level::Debug || !text.starts_with("battle: ")) return;
              lines.push_back({text, engine::Time::time()});
              if (onLine) onLine(text);
          }))
    {
    }
    ~BattleLog() { engine::Log::RemoveListener(id_); }
    BattleLog(const BattleLog&) = delete;
    BattleLog& operator=(const BattleLog&) = delete;

    // A battle line with the game time in seconds at which it was written.
    struct Line {
        std::string text;
        double time;
    };
    std::vector<Line> lines;
    // Runs at each line, as it is written.
    std::function<void(const std::string&)> onLine;

    // Leaves the times out, so that two runs of the same battle at different game times can
    // compare equal.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const Line& line : lines) out.push_back(line.text);
        return out;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int Count(const std::string& part) const
    {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text.find(part) != std::string::npos; }));
    }
    // The game time of the first line holding the text; -1 for none.
    double TimeOf(const std::string& part) const
    {
        for (const Line& line : lines)
            if (line.text.find(part) != std::string::npos) return line.time;
        return -1.0;
    }

private:
    int id_;
};

// The battle lines name a monster by this id, so the tests search for texts such as "enemy
// grass-test dies". All monsters made here share one faction.
std::shared_ptr<MonsterDataItem> Monster(const std::string& id, MonsterElement element, ItemRarity rarity = ItemRarity::Common)
{
    auto monster = std::make_shared<MonsterDataItem>();
    monster->itemID = id;
    monster->itemNameID = "monster-" + id + "-name";
    monster->_element = element;
    monster->_faction = MonsterFaction::Desert;
    monster->itemRarity = rarity;
    return monster;
}

// A loaded store and game manager and a battle stage built as the town's: three slots a side, each
// with a model parent that shakes, the sliders, icons, labels, banners, cameras and effects. The
// stats rows: tier 1 (health 30, attack 10, speed 1), tier 2 (health 10, attack 10, speed 1) and
// tier 5 (health 1000, attack 100, speed 2), no evasion, no faction bonus; fire deals 1.5 x to grass.
// The cup "test-cup" has a level of three tier-1 grass monsters and one of three tier-5 fire monsters.
class MonsterBattleTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frames(3);
        stage = engine::GameObject::Create("Battle Stage");
        battle = engine::GameObject::Create("Battle")->AddComponent<BattleSystemManager>();
        battle->monsterStatsData = Stats();
        battle->battleCamStuff = stage;
        // Both sides are wired by the same code. The order in which slots and icons are appended
        // gives their index, so icon i belongs to fighter i.
        for (bool isPlayer : {true, false}) {
            const std::string side = isPlayer ? "Player" : "Enemy";
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* slot = Child(side + " Slot " + std::to_string(i), stage);
                engine::GameObject* model = Child("Model", slot);
                auto* fighter = slot->AddComponent<MonsterBattleScript>();
                fighter->modelParent = model->transform();
                fighter->modelShake = model->AddComponent<ObjectSmoothShake>();
                fighter->modelShake->magnitude = 0.1f;
                (isPlayer ? battle->playerMonsterScripts : battle->enemyMonsterScripts).emplace_back(fighter);
                engine::GameObject* iconObject = Child(side + " Icon " + std::to_string(i), stage);
                auto* icon = iconObject->AddComponent<BattleMonsterIconUI>();
                icon->bg = iconObject->AddComponent<engine::Image>();
                icon->bgIdleColor = {0.5f, 0.5f, 0.5f, 1.0f};
                icon->bgActiveColor = {0.0f, 1.0f, 0.0f, 1.0f};
                icon->bgDeadColor = {1.0f, 0.0f, 0.0f, 1.0f};
                (isPlayer ? battle->playerMonsterIcons : battle->enemyMonsterIcons).emplace_back(icon);
            }
            (isPlayer ? battle->playerHPBar : battle->enemyHPBar) = Bar(side + " HP");
            (isPlayer ? battle->playerActionBar : battle->enemyActionBar) = Bar(side + " Action");
            (isPlayer ? battle->playerMonsterText : battle->enemyMonsterText) = Text(side + " Name");
            (isPlayer ? battle->playerPOVCam : battle->enemyPOVCam) = Child(side + " POV", stage, false);
            (isPlayer ? battle->playerLegendarySkillCam : battle->enemyLegendarySkillCam) = Child(side + " Skill Cam", stage, false);
            (isPlayer ? battle->playerMonsterDiedParticle : battle->enemyMonsterDiedParticle) = Child(side + " Died", stage, false);
            (isPlayer ? battle->playerWinsText : battle->enemyWinsText) = Child(side + " Wins", stage, false);
        }
        battle->cupNameText = Text("Cup Name");
        battle->levelText = Text("Level");
        // The stage is off until a battle starts, so that the tests can see StartBattle switch it
        // on and the end switch it off.
        stage->SetActive(false);
        MonsterBattleCup cup;
        cup.battleCupNameStringID = "test-cup";
        cup.levels = {{Team(grass, 1), false}, {Team(fire, 5), false}};
        battle->battleCups = {cup};
        Frames(1);
    }

    static std::shared_ptr<MonsterBattleStatsData> Stats()
    {
        auto stats = std::make_shared<MonsterBattleStatsData>();
        // Each row is tier, health, attack, speed, evasion. Row i holds tier i + 1, so a test that
        // changes monsterBaseStats[1] changes tier 2. Player and enemy share a row when they have
        // the same tier, which is why tests that tune one side put the other on another tier.
        stats->monsterBaseStats = {{1, 30, 10, 1, 0}, {2, 10, 10, 1, 0}, {3, 30, 10, 1, 0}, {4, 30, 10, 1, 0}, {5, 1000, 100, 2, 0}};
        stats->elementAttackDmgModifiers = {{MonsterElement::Fire, {{MonsterElement::Grass, 1.5f}}}};
        return stats;
    }
    static engine::GameObject* Child(const std::string& name, engine::GameObject* parent, bool active = true)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        object->SetActive(active);
        return object;
    }
    engine::Slider* Bar(const std::string& name) const
    {
        engine::GameObject* object = Child(name, stage);
        engine::RectTransform::Of(object);
        return object->AddComponent<engine::Slider>();
    }
    LocalisedTextLabel* Text(const std::string& name) const
    {
        engine::GameObject* object = Child(name, stage);
        engine::RectTransform::Of(object);
        object->AddComponent<engine::Label>();
        return object->AddComponent<LocalisedTextLabel>();
    }
    // The three entries are copies of one and point at the same monster data. A null monster gives
    // three slots with nothing in them.
    static std::vector<MonsterBattle> Team(const std::shared_ptr<MonsterDataItem>& monster, int tier)
    {
        return std::vector<MonsterBattle>(3, MonsterBattle(monster, tier));
    }
    MonsterBattleScript* Fighter(bool isPlayer, int slot) const
    {
        return (isPlayer ? battle->playerMonsterScripts : battle->enemyMonsterScripts)[static_cast<std::size_t>(slot)].get();
    }
    // Runs frames until the battle is over (at most the seconds given); false when it is not.
    bool RunToEnd(float seconds = 120.0f)
    {
        // The state is looked at after every single frame, so the loop stops in the first idle
        // one. The default of 120 s allows 7680 frames.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            engine::Loop::RunFrames(1, kFrame);
            if (battle->battleState == BattleState::Idle) return true;
        }
        return false;
    }
    // The frame count is rounded down: 2.5 s are exactly 160 frames, 0.1 s is 6.4 and runs 6.
    static void Run(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds / kFrame), kFrame); }

    std::shared_ptr<MonsterDataItem> fire = Monster("fire-test", MonsterElement::Fire);
    std::shared_ptr<MonsterDataItem> grass = Monster("grass-test", MonsterElement::Grass);
    engine::GameObject* stage = nullptr;
    BattleSystemManager* battle = nullptr;
};

TEST_F(MonsterBattleTest, AWonBattleCompletesTheLevelSavesItAndReplaysToTheSameLog)
{
    std::vector<std::vector<std::string>> logs;
    for (int run = 0; run < 2; ++run) {
        BattleLog log;
        // The same seed before each run is what makes the two logs comparable.
        engine::Random::InitState(5);
        battle->StartBattle("test-cup", 0, Team(fire, 5));
        EXPECT_TRUE(stage->activeSelf());
        EXPECT_TRUE(GameInputManager::Instance()->IsHeld(InputLock::Movement));
        EXPECT_TRUE(GameInputManager::Instance()->IsHUDDisabled());
        ASSERT_TRUE(RunToEnd());
        logs.push_back(log.Texts());
        EXPECT_EQ(log.Count("battle: enemy grass-test dies"), 3);
        // Attack 100 x 1.5 for fire against grass is 150, and 30 - 150 = -120: health is not cut
        // off at 0. Each of the three enemies falls to one hit.
        EXPECT_EQ(log.Count("takes 150 (100 x 1.5), health -120 left"), 3);
        EXPECT_EQ(log.Count("the player wins cup 'test-cup' level 1"), 1);
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(logs[0].front(), "battle: starts cup 'test-cup' level 1: fire-test against grass-test");
    EXPECT_EQ(logs[0].back(), "battle: ends");

    EXPECT_TRUE(battle->battleCups[0].levels[0].isCompleted);
    EXPECT_FALSE(battle->battleCups[0].levels[1].isCompleted);
    // Winning the same level twice still leaves one entry for the cup, with the level's index 0,
    // which the log shows as level 1.
    EXPECT_EQ(StoredRecord().battleMonsterDataList, (std::vector<BattleMonsterCupSaveData>{{"test-cup", 0, false}}));
    EXPECT_FALSE(stage->activeSelf());
    EXPECT_FALSE(Fighter(true, 0)->gameObject()->activeSelf());
    EXPECT_FALSE(GameInputManager::Instance()->IsHeld(InputLock::Movement)) << "control is given back";
    EXPECT_FALSE(GameInputManager::Instance()->IsHUDDisabled());
}

TEST_F(MonsterBattleTest, ALostBattleSavesNothingAndReplaysToTheSameLog)
{
    const std::string before = StoredText();
    std::vector<std::vector<std::string>> logs;
    for (int run = 0; run < 2; ++run) {
        BattleLog log;
        engine::Random::InitState(9);
        // Read anew in each run, because the count goes on from battle to battle.
        const int adOccasions = ExternalManager::Instance()->battleAdCount;
        battle->StartBattle("test-cup", 1, Team(grass, 1));
        ASSERT_TRUE(RunToEnd());
        logs.push_back(log.Texts());
        EXPECT_EQ(ExternalManager::Instance()->battleAdCount, adOccasions + 1)
            << "the battle's end is an occasion of the battle interstitial";
        EXPECT_EQ(log.Count("battle: player grass-test dies"), 3);
        EXPECT_EQ(log.Count("battle: the enemy wins cup 'test-cup' level 2"), 1);
        EXPECT_FALSE(battle->battleCups[0].levels[1].isCompleted);
        if (run == 0) {
            EXPECT_EQ(StoredText(), before) << "a loss saves nothing";
        }
        // With nothing stored there is no record to read. Where one exists, -1 stands for no level
        // completed.
        if (!StoredText().empty()) {
            for (const BattleMonsterCupSaveData& cup : StoredRecord().battleMonsterDataList) {
                EXPECT_EQ(cup.highestLevelCompletedIdx, -1) << "no cup progress saved by a later save either";
            }
        }
        EXPECT_FALSE(stage->activeSelf());
    }
    EXPECT_EQ(logs[0], logs[1]);
}

TEST_F(MonsterBattleTest, WithDefaultValuesThePlayerAttacksAfterTheStartedPartOfItsBarAndTheEnemyAfterAFullOne)
{
    // Each side's first attack alone: the other side is too slow to come first.
    struct Case {
        float playerSpeed, enemySpeed;
        const char* attacker;
        double expected;
    };
    // The player needs (5 - 2.5) / 1 = 2.5 s after the opening, the enemy 5 / 0.5 = 10 s. The slow
    // side would need 5 / 0.1 = 50 s as the enemy and 2.5 / 0.1 = 25 s as the player, so it cannot
    // come first.
    for (const Case& c : {Case{1.0f, 0.1f, "battle: player", 3.0 + 2.5}, Case{0.1f, 0.5f, "battle: enemy", 3.0 + 10.0}}) {
        battle->monsterStatsData->monsterBaseStats[0].speed = c.playerSpeed;
        battle->monsterStatsData->monsterBaseStats[1].speed = c.enemySpeed;
        BattleLog log;
        // Game time runs on between the two cases, so the attack is measured from this start.
        const double start = engine::Time::time();
        battle->battleCups[0].levels[0].enemyMonsters = Team(grass, 2);
        battle->StartBattle("test-cup", 0, Team(grass, 1));
        // Long enough for the later of the two attacks, at 13 s.
        Run(14.0f);
        EXPECT_NEAR(log.TimeOf(std::string(c.attacker) + " grass-test attacks") - start, c.expected, 1.5 * kFrame) << c.attacker;
        // At speed 0.1 a full bar takes 50 s, so the battle gets more than the default time to
        // finish.
        ASSERT_TRUE(RunToEnd(400.0f));
    }
}

TEST_F(MonsterBattleTest, OfTwoBarsFullInOneFrameTheFirstUpdatedAttacksAndTheOtherStandsStill)
{
    // The player starts at 2.5 with speed 1, the enemy at 0 with speed 2: both are full 2.5 s in.
    battle->monsterStatsData->monsterBaseStats[1].speed = 2.0f;
    BattleLog log;
    battle->battleCups[0].levels[0].enemyMonsters = Team(grass, 2);
    battle->StartBattle("test-cup", 0, Team(grass, 1));
    Run(3.0f + 2.5f);
    EXPECT_TRUE(Fighter(true, 0)->isAttacking);
    EXPECT_FALSE(Fighter(false, 0)->isAttacking);
    // The enemy's bar gains 2 x 1/64 a frame and is one such step short of 5, because the player's
    // attack began before the enemy's turn in that frame.
    EXPECT_FLOAT_EQ(Fighter(false, 0)->actionBarFill, 5.0f - 2.0f * kFrame);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Fighter(false, 0)->actionBarFill, 5.0f - 2.0f * kFrame) << "the bars stand still during the attack";
    EXPECT_EQ(log.Count("attacks"), 1);
    ASSERT_TRUE(RunToEnd());
}

TEST_F(MonsterBattleTest, EvasionOf100MissesEveryAttackAndEvasionOf0NeverEvades)
{
    // The enemies (tier 2, health 100) evade as the row says; the player's fighters never do.
    battle->monsterStatsData->monsterBaseStats[1].health = 100.0f;
    battle->battleCups[0].levels[0].enemyMonsters = Team(grass, 2);
    for (float evasion : {100.0f, 0.0f}) {
        battle->monsterStatsData->monsterBaseStats[1].evasion = evasion;
        BattleLog log;
        battle->StartBattle("test-cup", 0, Team(grass, 1));
        ASSERT_TRUE(RunToEnd());
        const int attacks = log.Count("battle: player grass-test attacks");
        EXPECT_GE(attacks, 5) << evasion;
        // An attack ends either in an evade or in damage, so one of the two counts equals the
        // attacks and the other is 0.
        EXPECT_EQ(log.Count("battle: enemy grass-test evades"), evasion > 0.0f ? attacks : 0) << evasion;
        EXPECT_EQ(log.Count("battle: enemy grass-test takes"), evasion > 0.0f ? 0 : attacks) << evasion;
        EXPECT_EQ(log.Count("battle: player grass-test evades"), 0) << evasion;
    }
}

TEST_F(MonsterBattleTest, HealthOfExactly0IsDeathAndTheNextFighterComesInWithAnEmptyBar)
{
    battle->battleCups[0].levels[0].enemyMonsters = Team(grass, 2); // health 10 against attack 10
    BattleLog log;
    battle->StartBattle("test-cup", 0, Team(grass, 1));
    // Opening 3 s, bar 2.5 s, hit after 1 s, shake 1 s, and six frames to be past the edge.
    Run(3.0f + 2.5f + 1.0f + 1.0f + 0.1f); // the first hit and its shake
    EXPECT_FLOAT_EQ(Fighter(false, 0)->monsterStats.health, 0.0f);
    EXPECT_EQ(log.Count("battle: enemy grass-test dies"), 1);
    const float survivorHealth = Fighter(true, 0)->monsterStats.health;
    // Starts at a value no bar has, so the check below also fails if no "comes in" line is
    // written.
    float freshBar = -1.0f;
    // The bar is read at the very moment the line is written, since it may already be filling by
    // the time Run returns.
    log.onLine = [&](const std::string& line) {
        if (line.find("comes in") != std::string::npos) freshBar = Fighter(false, 1)->actionBarFill;
    };
    Run(2.0f + kFrame); // the shrink and the wait
    ASSERT_EQ(battle->currActiveEnemyMonsterIdx, 1);
    EXPECT_TRUE(Fighter(false, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(Fighter(false, 0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(freshBar, 0.0f) << "a fresh fighter's bar is empty";
    EXPECT_FLOAT_EQ(Fighter(false, 1)->monsterStats.health, 10.0f);
    // The fighter who won the exchange stays in with the health it had; only the fallen side gets
    // a new one.
    EXPECT_FLOAT_EQ(Fighter(true, 0)->monsterStats.health, survivorHealth);
    EXPECT_TRUE(battle->enemyMonsterDiedParticle->activeSelf());
    EXPECT_EQ(battle->enemyMonsterIcons[0]->bg->color(), battle->enemyMonsterIcons[0]->bgDeadColor);
    EXPECT_EQ(battle->enemyMonsterIcons[1]->bg->color(), battle->enemyMonsterIcons[1]->bgActiveColor);
    EXPECT_EQ(battle->enemyMonsterIcons[2]->bg->color(), battle->enemyMonsterIcons[2]->bgIdleColor);
    ASSERT_TRUE(RunToEnd());
}

TEST_F(MonsterBattleTest, ALegendarySkillOfAttack10AgainstAFactorOf1Point5Deals30)
{
    // A chance of 100 makes the first attack a skill, which also needs the legendary rarity of the
    // monster below.
    battle->monsterStatsData->legendarySkillChance = 100.0f;
    // Tier 5 has 1000 health and so survives the hit. Its speed 2 fills the bar in the same frame
    // as the player's, and the player, updated first, still attacks first.
    battle->battleCups[0].levels[0].enemyMonsters = Team(grass, 5);
    const auto legend = Monster("legend-test", MonsterElement::Fire, ItemRarity::Legendary);
    BattleLog log;
    battle->StartBattle("test-cup", 0, Team(legend, 1));
    Run(3.0f + 2.5f + 0.1f);
    EXPECT_EQ(log.Count("battle: player legend-test uses its legendary skill"), 1);
    EXPECT_TRUE(battle->playerLegendarySkillCam->activeSelf());
    Run(1.0f);
    EXPECT_FALSE(battle->playerLegendarySkillCam->activeSelf()) << "hidden at the hit";
    // The skill doubles the attack: 10 x 2 = 20, then x 1.5 for fire against grass is 30, which
    // leaves 970.
    EXPECT_FLOAT_EQ(Fighter(false, 0)->monsterStats.health, 1000.0f - 30.0f);
    EXPECT_EQ(log.Count("battle: enemy grass-test takes 30 (20 x 1.5)"), 1);
    EXPECT_EQ(log.Count("point-of-view"), 0) << "a legendary skill takes its own camera";
    ASSERT_TRUE(RunToEnd());
}

TEST_F(MonsterBattleTest, ThePointOfViewCameraOfAnAttackGoesOffAfterAnEvadeAsAfterAHit)
{
    battle->changeToPOVCamChance = 100.0f;
    // With every player attack evaded, the player's side loses: its three fighters of health 30
    // fall to three hits of 10 each, so at least nine attacks take place.
    battle->monsterStatsData->monsterBaseStats[1].evasion = 100.0f;
    battle->monsterStatsData->monsterBaseStats[1].health = 30.0f;
    battle->battleCups[0].levels[0].enemyMonsters = Team(grass, 2);
    BattleLog log;
    battle->StartBattle("test-cup", 0, Team(grass, 1));
    Run(3.0f + 2.5f + 0.1f);
    EXPECT_TRUE(battle->playerPOVCam->activeSelf()) << "the first attack may already switch";
    // The evade comes 1 s into the attack, and the camera is off 0.3 s after it.
    Run(1.0f + 0.3f + kFrame);
    EXPECT_EQ(log.Count("battle: enemy grass-test evades"), 1);
    EXPECT_FALSE(battle->playerPOVCam->activeSelf());
    EXPECT_EQ(battle->battleState, BattleState::Running);

    ASSERT_TRUE(RunToEnd());
    // With the chance at 100 the camera switches on the first attack and then after every four.
    const int attacks = log.Count(" attacks");
    EXPECT_GE(attacks, 9);
    // Attacks of both sides count together. The division drops the remainder: nine attacks give 1
    // + 8 / 4 = 3 switches, at the first, fifth and ninth.
    EXPECT_EQ(log.Count("point-of-view camera"), 1 + (attacks - 1) / 4);
}

TEST_F(MonsterBattleTest, AShortLineUpLeavesEmptySlotsThatNeverFightAndABattleIsStartedOnceAndOnlyWhenItCanEnd)
{
    BattleLog log;
    // Slot 0 gets no monster and slot 2 is not named at all; both must count as empty.
    battle->StartBattle("test-cup", 0, {MonsterBattle(nullptr, 1), MonsterBattle(fire, 5)});
    EXPECT_EQ(battle->currActivePlayerMonsterIdx, 1) << "the first slot with a monster opens";
    EXPECT_TRUE(Fighter(true, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(Fighter(true, 2)->HasMonster());
    EXPECT_EQ(battle->playerMonsterIcons[0]->bg->color(), battle->playerMonsterIcons[0]->bgDeadColor);
    EXPECT_EQ(battle->playerMonsterIcons[1]->bg->color(), battle->playerMonsterIcons[1]->bgActiveColor);
    battle->StartBattle("test-cup", 1, Team(grass, 1));
    EXPECT_EQ(battle->currentLevelIdx, 0) << "a second start while one runs is ignored";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(log.Count("the player wins"), 1);

    // Four starts that must be refused: a level index past the cup's two levels, an unknown cup, a
    // player side without monsters and, once the level is emptied, an enemy side without any. No
    // frame runs between them, so one accepted start would still show in the checks below.
    battle->StartBattle("test-cup", 2, Team(fire, 5));
    battle->StartBattle("no-cup", 0, Team(fire, 5));
    battle->StartBattle("test-cup", 0, Team(nullptr, 5));
    // Emptied only after the call above, so that each refused start has a single reason.
    battle->battleCups[0].levels[0].enemyMonsters = {};
    battle->StartBattle("test-cup", 0, Team(fire, 5));
    EXPECT_EQ(battle->battleState, BattleState::Idle) << "a battle that could never end is not started";
    EXPECT_FALSE(stage->activeSelf());
}

} // namespace
