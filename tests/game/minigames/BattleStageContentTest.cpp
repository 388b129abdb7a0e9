/*
 * Loads the City scene from the content folder and checks that its battle stage can be played. The
 * fixture loads the scene, runs 30 frames so that loading can finish, and keeps the battle manager
 * for the tests. Two tests only read: one walks the stage's references and the cups with their
 * enemies, the other the monster prefabs and effects. The last test plays a battle frame by frame
 * until the manager is idle again, then compares camera, bag and stored record with what it noted
 * before the start.
 */
#include "../core/StoreTest.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/content/Template.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/MonsterCaptured.h"
#include "game/data/MonsterDataItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/battle/BattleMonsterIconUI.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "game/minigames/battle/MonsterBattleScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/player/controller/PlayerScript.h"

#include <string>
#include <vector>

namespace {

// The town with its battle stage, loaded on a fresh record.
class BattleStageContentTest : public StoreTest {
protected:
    // The content root and the scene loader are in place before the scene is requested. A fatal
    // assert here also keeps the test body from running, so no test uses a null battle manager.
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("City"), nullptr);
        Frames(30);
        ASSERT_TRUE(GameManager::Instance()->isFinishLoading);
        ASSERT_TRUE(BattleSystemManager::HasInstance());
        battle = BattleSystemManager::Instance();
    }
    BattleSystemManager* battle = nullptr;
};

TEST_F(BattleStageContentTest, TheStageIsWiredAndEveryCupLevelHasThreeEnemies)
{
    ASSERT_NE(battle->monsterStatsData, nullptr);
    EXPECT_EQ(battle->monsterStatsData->monsterBaseStats.size(), 5u);
    // Both sides go through the same checks. The counts are fatal because a battle line-up has
    // three monsters, and each needs a fighter and an icon.
    for (bool isPlayer : {true, false}) {
        const auto& side = isPlayer ? battle->playerMonsterScripts : battle->enemyMonsterScripts;
        ASSERT_EQ(side.size(), 3u);
        for (const auto& fighter : side) {
            ASSERT_TRUE(fighter);
            EXPECT_TRUE(fighter->modelParent && fighter->modelShake);
        }
        const auto& icons = isPlayer ? battle->playerMonsterIcons : battle->enemyMonsterIcons;
        ASSERT_EQ(icons.size(), 3u);
        for (const auto& icon : icons) EXPECT_TRUE(icon && icon->bg && icon->icon);
    }
    EXPECT_TRUE(battle->playerHPBar && battle->playerActionBar && battle->enemyHPBar && battle->enemyActionBar);
    EXPECT_TRUE(battle->cupNameText && battle->levelText && battle->playerMonsterText && battle->enemyMonsterText);
    EXPECT_TRUE(battle->playerWinsText && battle->enemyWinsText);
    EXPECT_TRUE(battle->playerPOVCam && battle->enemyPOVCam && battle->playerLegendarySkillCam && battle->enemyLegendarySkillCam);
    EXPECT_TRUE(battle->playerMonsterDiedParticle && battle->enemyMonsterDiedParticle);
    ASSERT_TRUE(battle->battleCamStuff);
    // At rest the battle camera's object is off; the last test expects the player's camera to be
    // the main one until a battle starts.
    EXPECT_FALSE(battle->battleCamStuff->activeSelf());
    EXPECT_GT(battle->playPrice, 0.0f);

    ASSERT_GE(battle->battleCups.size(), 3u);
    for (const MonsterBattleCup& cup : battle->battleCups) {
        EXPECT_GE(cup.levels.size(), 3u) << cup.battleCupNameStringID;
        EXPECT_FALSE(cup.rewards.empty()) << cup.battleCupNameStringID;
        for (const MonsterBattleLevel& level : cup.levels) {
            // Three enemies match the three fighters checked on the enemy side above.
            ASSERT_EQ(level.enemyMonsters.size(), 3u) << cup.battleCupNameStringID;
            for (const MonsterBattle& enemy : level.enemyMonsters) {
                ASSERT_TRUE(enemy.monster) << cup.battleCupNameStringID;
                // The tier range includes both ends: with a range of 1 to 3, tiers 1 and 3 pass
                // and tier 4 fails.
                EXPECT_GE(enemy.tier, cup.monsterTierRange.x) << cup.battleCupNameStringID;
                EXPECT_LE(enemy.tier, cup.monsterTierRange.y) << cup.battleCupNameStringID;
            }
        }
    }
}

TEST_F(BattleStageContentTest, EveryMonsterModelCarriesTheAttackTriggersAndClipsAndEveryMonsterItsEffects)
{
    const auto monsters = MonsterManager::Instance()->GetAllMonsterData();
    ASSERT_EQ(monsters.size(), 12u);
    for (const auto& monster : monsters) {
        const auto prefab = monster->Prefab();
        ASSERT_NE(prefab, nullptr) << monster->ItemID();
        const auto animator = prefab->PeekComponent<engine::Animator>("Animator");
        ASSERT_NE(animator, nullptr) << monster->ItemID();
        EXPECT_TRUE(animator->HasParameter("attack") && animator->HasParameter("legendaryAttack")) << monster->ItemID();
        // The clip is looked up by the battle script's own constant, so the test follows if that
        // name changes.
        EXPECT_TRUE(animator->OverrideClipLength(MonsterBattleScript::kAttackClip)) << monster->ItemID();
        EXPECT_NE(monster->attackParticle, nullptr) << monster->ItemID();
        // Monsters of other rarities stop here. Only a legendary one must also bring the second
        // clip and its two effects, although the "legendaryAttack" trigger above is required
        // whatever the rarity.
        if (monster->GetItemRarity() != ItemRarity::Legendary) continue;
        EXPECT_TRUE(animator->OverrideClipLength(MonsterBattleScript::kLegendaryAttackClip)) << monster->ItemID();
        EXPECT_TRUE(monster->legendaryParticle && monster->legendaryAttackParticle) << monster->ItemID();
    }
}

TEST_F(BattleStageContentTest, AWonBattleInTownTakesTheViewAndGivesItBackAndLeavesThePlayersJarsAsTheyWere)
{
    InventoryManager* inventory = InventoryManager::Instance();
    const auto jar = DataManager::Instance()->GetBuildItemData("jar");
    // The string passed with each jar comes back as the slot's ItemProperties, from which the
    // line-up is built below.
    for (const char* monster : {"sunqilin|5", "glacierhorn|5", "cindermane|5"}) {
        int leftover = 0;
        ASSERT_TRUE(inventory->AddItem(jar, leftover, monster));
    }
    // Taken after the jars are added and before the battle, this copy is what the live bag and the
    // stored record must both equal at the end.
    const std::vector<ItemDataWithPropertiesSaveData> jars = inventory->SaveListItem(InventoryType::GlobalBag);
    std::vector<MonsterBattle> lineUp;
    for (const auto& slot : *inventory->GetListInventory(InventoryType::GlobalBag)) {
        // Slots without properties hold no captured monster. The count of three after the loop
        // shows that only the jars added above were picked up.
        if (slot.ItemProperties.empty()) continue;
        const MonsterCaptured captured = MonsterCaptured::FromItemProperties(slot.ItemProperties);
        lineUp.emplace_back(captured.MonsterData(), captured.Tier());
    }
    ASSERT_EQ(lineUp.size(), 3u);
    engine::Camera* playerCamera = PlayerScript::Instance()->playerCamera.get();
    // This has to hold before the battle, or the later check that the view came back would prove
    // nothing.
    ASSERT_EQ(engine::Camera::main(), playerCamera);

    battle->StartBattle("battle-cup-rookie", 0, lineUp);
    Frames(2);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->name(), "Battle Camera");
    EXPECT_TRUE(battle->playerMonsterScripts[0]->monsterAnimator) << "the model came with its animator";
    // The expected delays work out to 0.8 and 1.2: one factor of 0.8 applied to 1.0 and to 1.5.
    EXPECT_FLOAT_EQ(battle->playerMonsterScripts[0]->attackHitDelay, 0.8f * 1.0f);
    EXPECT_FLOAT_EQ(battle->playerMonsterScripts[0]->legendaryAttackHitDelay, 0.8f * 1.5f);
    // Frames are run one at a time so that the loop ends as soon as the battle does. The cap of
    // 10800 frames turns a battle that hangs into a failed assert instead of an endless loop.
    for (int frame = 0; frame < 60 * 180 && battle->battleState != BattleState::Idle; ++frame) Frames(1);
    ASSERT_EQ(battle->battleState, BattleState::Idle);

    EXPECT_TRUE(battle->battleCups[0].levels[0].isCompleted);
    EXPECT_EQ(engine::Camera::main(), playerCamera) << "the player's view is back";
    EXPECT_EQ(inventory->SaveListItem(InventoryType::GlobalBag), jars) << "the jars are the player's still";
    // The stored record is checked apart from the live bag, since either could be right while the
    // other is not.
    const PlayerData_Storage record = StoredRecord();
    EXPECT_EQ(record.globalBagItemsList, jars);
    ASSERT_FALSE(record.battleMonsterDataList.empty());
    // The first two values are the cup and the level index that were passed to StartBattle.
    EXPECT_EQ(record.battleMonsterDataList.front(), (BattleMonsterCupSaveData{"battle-cup-rookie", 0, false}));
}

} // namespace
