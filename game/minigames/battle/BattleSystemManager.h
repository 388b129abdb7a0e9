#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/BattleMonsterCupSaveData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/minigames/battle/BattleState.h"
#include "game/minigames/battle/MonsterBattleCup.h"
#include "game/minigames/battle/MonsterBattleStats.h"
#include "game/minigames/battle/MonsterBattleStatsData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Template;
} // namespace engine
class BattleMonsterIconUI;
class LocalisedTextLabel;
class MonsterBattleScript;
class MonsterDataItem;

// The scene's monster battles: the cups with their levels and progress, the fighters' stats, and the
// real-time battle of three player monsters against a level's three enemies on the battle stage.
// It is the participant of the battle cups in the saved record. Each attack, evade, hit, death and
// result writes a debug line ("battle: ...").
class BattleSystemManager : public SceneInstance<BattleSystemManager>, public SaveParticipant {
public:
    // Adds the type and its records to the content registry.
    static void Register();

    // The stats asset every fighter is made from.
    std::shared_ptr<MonsterBattleStatsData> monsterStatsData;
    // The cups, in display order.
    std::vector<MonsterBattleCup> battleCups;

    // Factor on every action bar's filling: 0 stands all bars still, 1 runs them.
    float monsterActionBarTimeScale = 0.0f;
    // Bar value at which a fighter attacks.
    float monsterActionBarFilledValue = 5.0f;
    // Fraction of a full bar the first player fighter starts with.
    float playerStartingActionBarFill = 0.5f;
    // The player's fighter slots.
    std::vector<engine::Ref<MonsterBattleScript>> playerMonsterScripts;
    // The enemy's fighter slots.
    std::vector<engine::Ref<MonsterBattleScript>> enemyMonsterScripts;
    // Slot of the player's fighter in the ring.
    int currActivePlayerMonsterIdx = 0;
    // Slot of the enemy's fighter in the ring.
    int currActiveEnemyMonsterIdx = 0;
    // Health of the player's fighter (0..1).
    engine::Ref<engine::Slider> playerHPBar;
    // Action bar of the player's fighter (0..1).
    engine::Ref<engine::Slider> playerActionBar;
    // Health of the enemy's fighter (0..1).
    engine::Ref<engine::Slider> enemyHPBar;
    // Action bar of the enemy's fighter (0..1).
    engine::Ref<engine::Slider> enemyActionBar;
    // One icon per player slot.
    std::vector<engine::Ref<BattleMonsterIconUI>> playerMonsterIcons;
    // One icon per enemy slot.
    std::vector<engine::Ref<BattleMonsterIconUI>> enemyMonsterIcons;
    // The cup's name.
    engine::Ref<LocalisedTextLabel> cupNameText;
    // "LEVEL n".
    engine::Ref<LocalisedTextLabel> levelText;
    // Name and tier of the player's fighter.
    engine::Ref<LocalisedTextLabel> playerMonsterText;
    // Name and tier of the enemy's fighter.
    engine::Ref<LocalisedTextLabel> enemyMonsterText;
    // Banner of a win.
    engine::Ref<engine::GameObject> playerWinsText;
    // Banner of a loss.
    engine::Ref<engine::GameObject> enemyWinsText;
    // Seconds between the result and the fade out.
    float battleEndsFadeDelay = 3.0f;
    // The battle cameras and stage, active during a battle.
    engine::Ref<engine::GameObject> battleCamStuff;
    // Point-of-view camera of the player's side.
    engine::Ref<engine::GameObject> playerPOVCam;
    // Point-of-view camera of the enemy's side.
    engine::Ref<engine::GameObject> enemyPOVCam;
    // Percent chance of switching to a point-of-view camera.
    float changeToPOVCamChance = 20.0f;
    // Attacks that pass before that chance is rolled.
    int changeToPOVCamCooldown = 4;
    // Attacks counted towards the cooldown.
    int attacksSincePOVCam = 0;
    // Legendary skill camera of the player's side.
    engine::Ref<engine::GameObject> playerLegendarySkillCam;
    // Legendary skill camera of the enemy's side.
    engine::Ref<engine::GameObject> enemyLegendarySkillCam;
    // Activated when a player fighter has died.
    engine::Ref<engine::GameObject> playerMonsterDiedParticle;
    // Activated when an enemy fighter has died.
    engine::Ref<engine::GameObject> enemyMonsterDiedParticle;
    // Lp price of a battle, charged by the battle screen.
    float playPrice = 0.0f;
    // Cup being fought.
    std::string currentCupNameID;
    // Level being fought.
    int currentLevelIdx = 0;
    // Where the battle stands.
    BattleState battleState = BattleState::Idle;

    // The stats of the monster from the base row at the index (clamped to the table; callers pass
    // tier - 1) with its faction's bonus (a random row for faction Unknown).
    MonsterBattleStats GetMonsterStats(const MonsterDataItem& monster, int rowIndex) const;
    // The cup's levels; highestCompletedIdx is the last level of the unbroken run of completed levels
    // from level 0 (-1 for none). An unknown cup gives no levels and -1.
    std::vector<MonsterBattleLevel> GetCupLevels(const std::string& cupNameID, int& highestCompletedIdx) const;
    // Grants a complete cup's rewards once (nothing while the bag lacks room for them), opens the
    // reward screen, raises cupsChanged and saves.
    void ClaimCupReward(const std::string& cupNameID);
    // One record per cup, in cup order.
    std::vector<BattleMonsterCupSaveData> Save() const;
    // Restores every cup from the first saved record of its name (none: nothing won, not claimed).
    void Load(const std::vector<BattleMonsterCupSaveData>& saved);
    // Raised after a claim changed a cup, for the cup screen to refresh.
    engine::Event<> cupsChanged;

    // Starts a battle of the line-up (one entry per player slot; a missing or empty entry leaves its slot
    // out) against the level of the cup: the bars run after startDelay seconds. Ignored while a battle
    // runs; refused with an error for an unknown cup or level, a side without monsters or no stats rows.
    // The player's jars are not touched.
    void StartBattle(const std::string& cupNameID, int levelIdx, const std::vector<MonsterBattle>& lineUp, float startDelay = 3.0f);
    // Called by a fighter starting an attack: switches to a legendary skill or point-of-view camera.
    void MonsterStartAttacking(bool isPlayer, bool isLegendarySkill);
    // Called by a fighter at the hit: the other side's fighter takes the damage.
    void MonsterAttacking(float damage, bool attackerIsPlayer, const std::shared_ptr<engine::Template>& hitEffect, bool isLegendarySkill);
    // Called by a fighter whose health ran out: shrinks it away, then the next one comes in or the battle ends.
    void MonsterDied(bool isPlayer);
    // Sets that side's health slider to health / maximum.
    void UpdateHPBar(float health, float maximum, bool isPlayer);
    // Sets that side's action slider to value / full.
    void UpdateActionBar(float value, float full, bool isPlayer);
    // Deactivates both point-of-view cameras.
    void ResetPOVCam();
    // The bars run again after an evade or a hit.
    void ResumeBars();

    // Restores the cups from the saved model.
    void LoadFrom(const SavedModel& model) override;
    // Merges the cups into the saved model by cup name.
    void CollectInto(SavedModel& model) override;

protected:
    // Runs when the manager is made: joins the save participants.
    void OnCreate() override;

private:
    // The first cup with the name; null for none.
    MonsterBattleCup* FindCup(const std::string& cupNameID);
    // The side's fighter slots.
    std::vector<engine::Ref<MonsterBattleScript>>& Side(bool isPlayer) { return isPlayer ? playerMonsterScripts : enemyMonsterScripts; }
    // The side's fighter in the ring; null when none.
    MonsterBattleScript* ActiveFighter(bool isPlayer);
    // The first slot of the side from the index on that holds a monster; the slot count when none does.
    int FighterFrom(bool isPlayer, int from);
    // The side's icon of a slot; null when none.
    BattleMonsterIconUI* Icon(bool isPlayer, int slot);
    // Shows the fighter's name and tier on its side's label.
    void RefreshFighterLabel(bool isPlayer);
    // After a death: the next fighter of the side comes in, or the battle ends.
    void NextFighter(bool isPlayer);
    // Shows the result and starts the end.
    void ShowResult(bool playerWon);
    // At black: puts everything back and gives the player control.
    void EndBattle();
    // Saves the record collecting from every manager.
    static void SaveRecord();

    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
