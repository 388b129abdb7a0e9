/*
 * Runs battles between two rows of monster slots, one fighter per side at a time, and keeps the
 * progress of the cups. StartBattle checks the line-ups, fills the slots and lets the bars run
 * after a delay. An attack passes through MonsterStartAttacking and then MonsterAttacking, which
 * hands the damage to the target. A death goes through MonsterDied to NextFighter, which brings in
 * the next monster or calls ShowResult, and that leads through a fade to EndBattle. battleState
 * and the two active indices are shared by these steps, and a new battle is accepted only in Idle.
 */
#include "game/minigames/battle/BattleSystemManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/SaveListMerge.h"
#include "game/data/MonsterDataItem.h"
#include "game/data/SavedModel.h"
#include "game/minigames/battle/BattleMonsterIconUI.h"
#include "game/minigames/battle/MonsterBattleScript.h"
#include "game/minigames/battle/ui/UIBattleLevelTile.h"
#include "game/player/controller/PlayerScript.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/GameUIScreensManager.h"

#include <algorithm>

namespace {

// Icon states of BattleMonsterIconUI::SetBG.
constexpr int kIconIdle = 0;
constexpr int kIconActive = 1;
// Also given to a slot that gets no monster, so an empty slot looks like a lost one.
constexpr int kIconDead = -1;

// The locks a battle holds on the player's input while it runs.
constexpr std::initializer_list<InputLock> kBattleLocks = {InputLock::Movement, InputLock::Look, InputLock::Cursor, InputLock::HUDDisabled};

void PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

const char* SideName(bool isPlayer) { return isPlayer ? "player" : "enemy"; }

// The tier as the fighter labels show it: 0 "-", 2 to 5 as roman numerals, every other tier "I".
const char* TierNumeral(int tier)
{
    switch (tier) {
    case 0: return "-";
    case 2: return "II";
    case 3: return "III";
    case 4: return "IV";
    case 5: return "V";
    default: return "I";
    }
}

// The first cup of the list with the name id; null for none.
template <class Cups> auto* FirstCup(Cups& cups, const std::string& cupNameID)
{
    // Cups is deduced as const or not, so one search serves both GetCupLevels and FindCup. The
    // result points into the vector and is valid only while the vector keeps its elements in
    // place.
    auto cup = std::find_if(cups.begin(), cups.end(), [&](const MonsterBattleCup& c) { return c.battleCupNameStringID == cupNameID; });
    return cup == cups.end() ? nullptr : &*cup;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    // An unassigned object is skipped, so cameras, banners and particles may be left out of a
    // scene.
    if (object) object->SetActive(active);
}

} // namespace

void BattleSystemManager::Register()
{
    MonsterBattleStatsData::Register();
    // The names are tied to the numeric values of BattleState, so a change to the enum has to be
    // made here too.
    engine::TypeRegistry::Enum<BattleState>({{"Idle", 0}, {"Starting", 1}, {"Running", 2}, {"Attacking", 3}, {"Result", 4}, {"Fading", 5}});
    engine::TypeRegistry::Record<MonsterBattle>("MonsterBattle")
        .Field("monster", &MonsterBattle::monster)
        .Field("tier", &MonsterBattle::tier);
    engine::TypeRegistry::Record<MonsterBattleLevel>("MonsterBattleLevel")
        .Field("enemyMonsters", &MonsterBattleLevel::enemyMonsters)
        .Field("isCompleted", &MonsterBattleLevel::isCompleted);
    engine::TypeRegistry::Record<MonsterBattleCup>("MonsterBattleCup")
        .Field("battleCupNameStringID", &MonsterBattleCup::battleCupNameStringID)
        .Field("monsterTierRange", &MonsterBattleCup::monsterTierRange)
        .Field("isCupShown", &MonsterBattleCup::isCupShown)
        .Field("uiCupPanelColor", &MonsterBattleCup::uiCupPanelColor)
        .Field("levels", &MonsterBattleCup::levels)
        .Field("rewards", &MonsterBattleCup::rewards)
        .Field("isRewardClaimed", &MonsterBattleCup::isRewardClaimed);
    engine::TypeRegistry::Component<BattleSystemManager>("BattleSystemManager")
        .Field("monsterStatsData", &BattleSystemManager::monsterStatsData)
        .Field("battleCups", &BattleSystemManager::battleCups)
        .Field("monsterActionBarTimeScale", &BattleSystemManager::monsterActionBarTimeScale)
        .Field("monsterActionBarFilledValue", &BattleSystemManager::monsterActionBarFilledValue)
        .Field("playerStartingActionBarFill", &BattleSystemManager::playerStartingActionBarFill)
        .Field("playerMonsterScripts", &BattleSystemManager::playerMonsterScripts)
        .Field("enemyMonsterScripts", &BattleSystemManager::enemyMonsterScripts)
        .Field("currActivePlayerMonsterIdx", &BattleSystemManager::currActivePlayerMonsterIdx)
        .Field("currActiveEnemyMonsterIdx", &BattleSystemManager::currActiveEnemyMonsterIdx)
        .Field("playerHPBar", &BattleSystemManager::playerHPBar)
        .Field("playerActionBar", &BattleSystemManager::playerActionBar)
        .Field("enemyHPBar", &BattleSystemManager::enemyHPBar)
        .Field("enemyActionBar", &BattleSystemManager::enemyActionBar)
        .Field("playerMonsterIcons", &BattleSystemManager::playerMonsterIcons)
        .Field("enemyMonsterIcons", &BattleSystemManager::enemyMonsterIcons)
        .Field("cupNameText", &BattleSystemManager::cupNameText)
        .Field("levelText", &BattleSystemManager::levelText)
        .Field("playerMonsterText", &BattleSystemManager::playerMonsterText)
        .Field("enemyMonsterText", &BattleSystemManager::enemyMonsterText)
        .Field("playerWinsText", &BattleSystemManager::playerWinsText)
        .Field("enemyWinsText", &BattleSystemManager::enemyWinsText)
        .Field("battleEndsFadeDelay", &BattleSystemManager::battleEndsFadeDelay)
        .Field("battleCamStuff", &BattleSystemManager::battleCamStuff)
        .Field("playerPOVCam", &BattleSystemManager::playerPOVCam)
        .Field("enemyPOVCam", &BattleSystemManager::enemyPOVCam)
        .Field("changeToPOVCamChance", &BattleSystemManager::changeToPOVCamChance)
        .Field("changeToPOVCamCooldown", &BattleSystemManager::changeToPOVCamCooldown)
        .Field("attacksSincePOVCam", &BattleSystemManager::attacksSincePOVCam)
        .Field("playerLegendarySkillCam", &BattleSystemManager::playerLegendarySkillCam)
        .Field("enemyLegendarySkillCam", &BattleSystemManager::enemyLegendarySkillCam)
        .Field("playerMonsterDiedParticle", &BattleSystemManager::playerMonsterDiedParticle)
        .Field("enemyMonsterDiedParticle", &BattleSystemManager::enemyMonsterDiedParticle)
        .Field("playPrice", &BattleSystemManager::playPrice)
        .Field("currentCupNameID", &BattleSystemManager::currentCupNameID)
        .Field("currentLevelIdx", &BattleSystemManager::currentLevelIdx)
        .Field("battleState", &BattleSystemManager::battleState)
        .Method("ClaimCupReward", &BattleSystemManager::ClaimCupReward)
        .Method("ResetPOVCam", &BattleSystemManager::ResetPOVCam);
}

void BattleSystemManager::OnCreate()
{
    SceneInstance<BattleSystemManager>::OnCreate();
    saveJoin_.Join(SaveParticipantKey::BattleCups, this);
}

// Cups, levels and stats.

MonsterBattleStats BattleSystemManager::GetMonsterStats(const MonsterDataItem& monster, int rowIndex) const
{
    if (!monsterStatsData || monsterStatsData->monsterBaseStats.empty()) {
        engine::Log::Error("BattleSystemManager on '{}': the stats asset has no base stats row; '{}' fights with none", name(),
                           monster.ItemID());
        // StartBattle refuses a battle without a base row, so this default result is for calls
        // made outside a started battle.
        return {};
    }
    const auto& rows = monsterStatsData->monsterBaseStats;
    // An index outside the table takes the nearest row: with 5 rows, -1 reads row 0 and 7 reads
    // row 4. The empty check above has to come first, since clamp needs an upper bound not below
    // the lower one.
    const MonsterBattleBaseStats& row = rows[static_cast<std::size_t>(std::clamp(rowIndex, 0, static_cast<int>(rows.size()) - 1))];
    MonsterBattleStats stats(row.health, row.atk, row.speed, row.evasion);

    const auto& bonuses = monsterStatsData->monsterFactionBonuses;
    const MonsterBattleFactionBonus* bonus = nullptr;
    if (monster.Faction() == MonsterFaction::Unknown) {
        // A monster of unknown faction draws one of the bonuses at random on each call, so two
        // calls for the same monster can return different stats.
        if (!bonuses.empty()) bonus = &bonuses[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bonuses.size())))];
    } else {
        auto found = std::find_if(bonuses.begin(), bonuses.end(),
                                  [&](const MonsterBattleFactionBonus& b) { return b.faction == monster.Faction(); });
        // A faction without an entry leaves bonus null, and the base stats are returned unchanged.
        if (found != bonuses.end()) bonus = &*found;
    }
    if (!bonus) return stats;
    // Stays null when the stat type is none of the four values, in which case no stat is raised.
    float* raised = nullptr;
    switch (bonus->bonusStatType) {
    case BattleStatType::Health: raised = &stats.health; break;
    case BattleStatType::Attack: raised = &stats.atk; break;
    case BattleStatType::Speed: raised = &stats.speed; break;
    case BattleStatType::Evasion: raised = &stats.evasion; break;
    }
    // The bonus is a percentage of the base value: an attack of 40 with a bonus of 25 becomes 40 +
    // 0.25 * 40 = 50. The other three stats keep their row values.
    if (raised) *raised += bonus->bonusStatPercentage / 100.0f * *raised;
    return stats;
}

MonsterBattleCup* BattleSystemManager::FindCup(const std::string& cupNameID) { return FirstCup(battleCups, cupNameID); }

std::vector<MonsterBattleLevel> BattleSystemManager::GetCupLevels(const std::string& cupNameID, int& highestCompletedIdx) const
{
    // Set before the search, so that an unknown cup gives -1 together with an empty list.
    highestCompletedIdx = -1;
    const MonsterBattleCup* cup = FirstCup(battleCups, cupNameID);
    if (!cup) return {};
    highestCompletedIdx = cup->HighestCompletedLevelIdx();
    // The levels are returned by value; changes the caller makes to them do not reach battleCups.
    return cup->levels;
}

void BattleSystemManager::ClaimCupReward(const std::string& cupNameID)
{
    MonsterBattleCup* cup = FindCup(cupNameID);
    // A cup pays out once, and only when it is completed and has rewards; otherwise the call ends
    // without any effect.
    if (!cup || cup->rewards.empty() || !cup->isCupCompleted() || cup->isRewardClaimed) return;
    // The cup is marked as claimed only after the grant has succeeded, so a failed grant leaves
    // the reward open for another try.
    if (!RewardGrant::GrantRewards(cup->rewards, false)) return;
    cup->isRewardClaimed = true;
    engine::Log::Debug("battle: cup '{}' rewards claimed", cupNameID);
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->OpenRewardScreen(cup->rewards, {}, true);
    // Raised after isRewardClaimed is set, so that listeners reading the cup see it as claimed;
    // the save that follows also carries the new flag.
    cupsChanged.Raise();
    SaveRecord();
}

std::vector<BattleMonsterCupSaveData> BattleSystemManager::Save() const
{
    std::vector<BattleMonsterCupSaveData> saved;
    saved.reserve(battleCups.size());
    for (const MonsterBattleCup& cup : battleCups)
        saved.push_back({cup.battleCupNameStringID, cup.HighestCompletedLevelIdx(), cup.isRewardClaimed});
    // One record per cup holds just the highest completed index, not a flag for each level; Load
    // rebuilds the flags from it.
    return saved;
}

void BattleSystemManager::Load(const std::vector<BattleMonsterCupSaveData>& saved)
{
    for (MonsterBattleCup& cup : battleCups) {
        // Records are matched by cup name, so the order of the cups may differ from that in the
        // save.
        auto record = std::find_if(saved.begin(), saved.end(),
                                   [&](const BattleMonsterCupSaveData& s) { return s.cupNameID == cup.battleCupNameStringID; });
        // A cup without a record is reset to no completed level and an unclaimed reward, whatever
        // it held before the load.
        const int highest = record == saved.end() ? -1 : record->highestLevelCompletedIdx;
        cup.isRewardClaimed = record != saved.end() && record->isRewardClaimed;
        // Every level up to the stored index counts as completed: with 2 stored and five levels,
        // levels 0, 1 and 2 are set and 3 and 4 are cleared. With -1 all are cleared.
        for (std::size_t j = 0; j < cup.levels.size(); ++j) cup.levels[j].isCompleted = highest >= 0 && static_cast<int>(j) <= highest;
    }
}

void BattleSystemManager::LoadFrom(const SavedModel& model) { Load(model.battleMonsterDataList); }

void BattleSystemManager::CollectInto(SavedModel& model)
{
    SaveListMerge::ByKey(model.battleMonsterDataList, Save(), &BattleMonsterCupSaveData::cupNameID);
}

void BattleSystemManager::SaveRecord()
{
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, false);
}

// The battle.

MonsterBattleScript* BattleSystemManager::ActiveFighter(bool isPlayer)
{
    auto& side = Side(isPlayer);
    const int index = isPlayer ? currActivePlayerMonsterIdx : currActiveEnemyMonsterIdx;
    // The index equals the slot count once a side has no fighter left, so null is the normal sign
    // of a beaten side as well as the guard against a bad index.
    if (index < 0 || index >= static_cast<int>(side.size())) return nullptr;
    return side[static_cast<std::size_t>(index)].get();
}

int BattleSystemManager::FighterFrom(bool isPlayer, int from)
{
    const auto& side = Side(isPlayer);
    // Returns the first slot at or after from that holds a monster, or the slot count if there is
    // none. With three slots and slot 1 empty, a search from 1 gives 2, and one from 3 gives 3,
    // which ActiveFighter turns into null.
    int index = std::max(from, 0);
    while (index < static_cast<int>(side.size()) &&
           !(side[static_cast<std::size_t>(index)] && side[static_cast<std::size_t>(index)]->HasMonster()))
        ++index;
    return index;
}

BattleMonsterIconUI* BattleSystemManager::Icon(bool isPlayer, int slot)
{
    auto& icons = isPlayer ? playerMonsterIcons : enemyMonsterIcons;
    // A side may have fewer icons than slots; callers test for null and go on without the icon.
    if (slot < 0 || slot >= static_cast<int>(icons.size())) return nullptr;
    return icons[static_cast<std::size_t>(slot)].get();
}

void BattleSystemManager::StartBattle(const std::string& cupNameID, int levelIdx, const std::vector<MonsterBattle>& lineUp,
                                      float startDelay)
{
    // Result and Fading also count as under way, so no battle can begin while the end of the last
    // one is still pending and would hide the new fighters.
    if (battleState != BattleState::Idle) {
        engine::Log::Warning("BattleSystemManager on '{}': a battle is already under way; '{}' level {} is not started", name(), cupNameID,
                             levelIdx);
        return;
    }
    MonsterBattleCup* cup = FindCup(cupNameID);
    if (!cup || levelIdx < 0 || levelIdx >= static_cast<int>(cup->levels.size())) {
        engine::Log::Error("BattleSystemManager on '{}': no level {} in cup '{}'; no battle", name(), levelIdx, cupNameID);
        return;
    }
    const MonsterBattleLevel& level = cup->levels[static_cast<std::size_t>(levelIdx)];
    // A battle that could never end (no one to fight, or no health to fight with) is not started: there is no way out of one.
    // A side fights when one of its slots gets a monster.
    const auto fights = [this](bool isPlayer, const std::vector<MonsterBattle>& team) {
        const auto& side = Side(isPlayer);
        // The comparison stops at the shorter list, so monsters beyond the last slot do not make a
        // side able to fight.
        for (std::size_t i = 0; i < side.size() && i < team.size(); ++i)
            if (side[i] && team[i].monster) return true;
        return false;
    };
    // Both sides are checked before any slot is touched, so a refused start leaves fighters,
    // icons, cameras and input as they were.
    const bool playerFights = fights(true, lineUp), enemyFights = fights(false, level.enemyMonsters);
    if (!playerFights || !enemyFights || !monsterStatsData || monsterStatsData->monsterBaseStats.empty()) {
        engine::Log::Error("BattleSystemManager on '{}': cup '{}' level {} has {}; no battle", name(), cupNameID, levelIdx,
                           !playerFights  ? "no monster of the line-up in a player slot"
                           : !enemyFights ? "no enemy monster in an enemy slot"
                                          : "no base stats row");
        return;
    }
    for (bool isPlayer : {true, false}) {
        const std::vector<MonsterBattle>& team = isPlayer ? lineUp : level.enemyMonsters;
        auto& side = Side(isPlayer);
        for (std::size_t i = 0; i < side.size(); ++i) {
            MonsterBattleScript* fighter = side[i].get();
            if (!fighter) continue;
            // A slot past the end of the team is initialised with an empty entry, so it is not
            // taken for a fighter later on.
            const MonsterBattle entry = i < team.size() ? team[i] : MonsterBattle{};
            fighter->Init(entry.monster, entry.tier, isPlayer);
            // Every fighter is hidden first; the opening one of each side is shown below, and the
            // rest wait for NextFighter.
            fighter->gameObject()->SetActive(false);
            if (BattleMonsterIconUI* icon = Icon(isPlayer, static_cast<int>(i))) {
                icon->SetIcon(entry.monster ? entry.monster->ItemSprite() : engine::Sprite{});
                icon->SetBG(entry.monster ? kIconIdle : kIconDead);
            }
        }
    }
    // The first slot of each side that holds a monster opens the battle (slot 0 with a full line-up).
    currActivePlayerMonsterIdx = FighterFrom(true, 0);
    // Both searches ask the slots whether they hold a monster, so they have to follow the Init
    // calls above.
    currActiveEnemyMonsterIdx = FighterFrom(false, 0);
    for (bool isPlayer : {true, false}) {
        MonsterBattleScript* first = ActiveFighter(isPlayer);
        if (!first) continue;
        first->gameObject()->SetActive(true);
        if (BattleMonsterIconUI* icon = Icon(isPlayer, isPlayer ? currActivePlayerMonsterIdx : currActiveEnemyMonsterIdx))
            icon->SetBG(kIconActive);
        // The player's head start is a share of the full bar: a fill of 0.5 with a filled value of
        // 100 starts at 50, while the enemy starts at 0. It is set before the refresh so that the
        // bar shows it at once.
        first->actionBarFill = isPlayer ? playerStartingActionBarFill * monsterActionBarFilledValue : 0.0f;
        first->RefreshHPActionBar();
    }
    if (cupNameText) cupNameText->SetStringID(cupNameID);
    if (levelText) UIBattleLevelTile::ShowLevel(*levelText, levelIdx);
    RefreshFighterLabel(true);
    RefreshFighterLabel(false);
    SetActive(playerWinsText, false);
    SetActive(enemyWinsText, false);

    // The zero scale holds the bars through the start delay; the delayed call then sets the scale
    // and Running together, as ResumeBars does after an attack.
    monsterActionBarTimeScale = 0.0f;
    battleState = BattleState::Starting;
    engine::Tween::DelayedCall(gameObject(), startDelay, [this] {
        monsterActionBarTimeScale = 1.0f;
        battleState = BattleState::Running;
    });
    // The locks are held in the name of this object, and EndBattle releases the same list with the
    // same holder. The two calls have to stay paired, or the player's input remains locked after
    // the battle.
    GameInputManager::SetHeld(kBattleLocks, this, true);
    if (PlayerScript::HasInstance()) PlayerScript::Instance()->SetCameras(false);
    SetActive(battleCamStuff, true);
    // Starting at the cooldown lets the very first normal attack roll for the point-of-view
    // camera.
    attacksSincePOVCam = changeToPOVCamCooldown;
    // ShowResult reads the cup and the level from these fields to mark the right level as
    // completed.
    currentCupNameID = cupNameID;
    currentLevelIdx = levelIdx;
    engine::Log::Debug("battle: starts cup '{}' level {}: {} against {}", cupNameID, levelIdx + 1,
                       ActiveFighter(true) ? ActiveFighter(true)->LogName() : "none",
                       ActiveFighter(false) ? ActiveFighter(false)->LogName() : "none");
}

void BattleSystemManager::RefreshFighterLabel(bool isPlayer)
{
    LocalisedTextLabel* label = (isPlayer ? playerMonsterText : enemyMonsterText).get();
    const MonsterBattleScript* fighter = ActiveFighter(isPlayer);
    if (!label || !fighter || !fighter->HasMonster()) return;
    // Every language but English gets the \"TINGKAT\" wording; a tier of 3 in English adds \" -
    // TIER III\" to the monster's name.
    const bool english = LanguageLibraryManager::LanguageInUse() == GameLanguage::English;
    label->SetStringIDText(fighter->monsterData->ItemNameID(), std::vector<SubstituteText>{}, {},
                           std::string(english ? " - TIER " : " - TINGKAT ") + TierNumeral(fighter->monsterTier));
}

void BattleSystemManager::MonsterStartAttacking(bool isPlayer, bool isLegendarySkill)
{
    battleState = BattleState::Attacking;
    // A legendary skill uses its own camera and returns early, so it neither counts towards the
    // point-of-view cooldown nor rolls for that camera. MonsterAttacking turns the skill camera
    // off again.
    if (isLegendarySkill) {
        SetActive(isPlayer ? playerLegendarySkillCam : enemyLegendarySkillCam, true);
        return;
    }
    ++attacksSincePOVCam;
    // With a cooldown of 3, the two attacks after a camera shot return here and the third may
    // roll. A failed roll keeps the counter, so the next attack rolls again.
    if (attacksSincePOVCam < changeToPOVCamCooldown) return;
    const int roll = engine::Random::Range(0, 100);
    // A roll equal to the chance still switches the camera: with a chance of 30, a roll of 30
    // passes and 31 does not.
    if (changeToPOVCamChance < static_cast<float>(roll)) return;
    attacksSincePOVCam = 0;
    SetActive(isPlayer ? playerPOVCam : enemyPOVCam, true);
    engine::Log::Debug("battle: {} point-of-view camera", SideName(isPlayer));
}

void BattleSystemManager::MonsterAttacking(float damage, bool attackerIsPlayer, const std::shared_ptr<engine::Template>& hitEffect,
                                           bool isLegendarySkill)
{
    // Both skill cameras go off without asking who attacked, and before the early return below, so
    // neither stays on when there is no target.
    SetActive(playerLegendarySkillCam, false);
    SetActive(enemyLegendarySkillCam, false);
    // The skill multiplier is worked into the damage here, while the element factor is passed on
    // separately: 20 damage with a multiplier of 1.5 reaches TakeDamage as 30 beside the factor.
    if (isLegendarySkill && monsterStatsData) damage *= monsterStatsData->legendarySkillDamageMultiplier;
    MonsterBattleScript* attacker = ActiveFighter(attackerIsPlayer);
    MonsterBattleScript* target = ActiveFighter(!attackerIsPlayer);
    if (!target || !target->HasMonster()) {
        // With no one to take the hit, no later step would end the attack, so the battle is set
        // running again here.
        ResumeBars();
        return;
    }
    // The factor depends on the attacker's element against the target's, in that order; without an
    // attacker or the stats asset it is a neutral 1.
    const float factor = attacker && attacker->HasMonster() && monsterStatsData
                             ? monsterStatsData->GetElementDamageModifier(attacker->monsterData->Element(), target->monsterData->Element())
                             : 1.0f;
    // The state is still Attacking after this call; it changes when ResumeBars runs or, if the hit
    // is deadly, at the end of the death sequence.
    target->TakeDamage(damage, factor, hitEffect);
}

void BattleSystemManager::ResumeBars()
{
    monsterActionBarTimeScale = 1.0f;
    battleState = BattleState::Running;
}

void BattleSystemManager::MonsterDied(bool isPlayer)
{
    MonsterBattleScript* fighter = ActiveFighter(isPlayer);
    engine::Log::Debug("battle: {} {} dies", SideName(isPlayer), fighter ? fighter->LogName() : "none");
    // Without a fighter there is nothing to shrink, so the change of fighters follows at once and
    // the battle does not stall.
    if (!fighter) {
        NextFighter(isPlayer);
        return;
    }
    // The steps are chained: the shrink ends, the sound plays, and one second later NextFighter
    // runs. The active index still points at the dead monster until then.
    fighter->ShrinkDied([this, isPlayer] {
        PlaySound("battle-monster-died");
        engine::Tween::DelayedCall(gameObject(), 1.0f, [this, isPlayer] { NextFighter(isPlayer); });
    });
}

void BattleSystemManager::NextFighter(bool isPlayer)
{
    SetActive(isPlayer ? playerMonsterDiedParticle : enemyMonsterDiedParticle, true);
    // A reference to the field itself: ActiveFighter finds the dead monster before the assignment
    // below and the newcomer after it, so hiding the old fighter and marking its icon have to come
    // first.
    int& index = isPlayer ? currActivePlayerMonsterIdx : currActiveEnemyMonsterIdx;
    if (MonsterBattleScript* dead = ActiveFighter(isPlayer)) dead->gameObject()->SetActive(false);
    if (BattleMonsterIconUI* icon = Icon(isPlayer, index)) icon->SetBG(kIconDead);
    // An empty slot is no fighter: it is passed over.
    index = FighterFrom(isPlayer, index + 1);
    if (MonsterBattleScript* next = ActiveFighter(isPlayer)) {
        next->gameObject()->SetActive(true);
        // A side's fighters share one health bar and one action bar, which still show the dead
        // monster's values until this refresh.
        next->RefreshHPActionBar();
        if (BattleMonsterIconUI* icon = Icon(isPlayer, index)) icon->SetBG(kIconActive);
        ResumeBars();
        RefreshFighterLabel(isPlayer);
        engine::Log::Debug("battle: {} {} comes in", SideName(isPlayer), next->LogName());
        return;
    }
    // The index has run past the last slot, so this side is beaten and the other one wins.
    ShowResult(!isPlayer);
}

void BattleSystemManager::ShowResult(bool playerWon)
{
    battleState = BattleState::Result;
    if (playerWon) {
        if (MonsterBattleCup* cup = FindCup(currentCupNameID);
            cup && currentLevelIdx >= 0 && currentLevelIdx < static_cast<int>(cup->levels.size()))
            cup->levels[static_cast<std::size_t>(currentLevelIdx)].isCompleted = true;
        // The level is marked before this save so that the win is part of it. A lost battle
        // changes no progress and saves nothing.
        SaveRecord();
        SetActive(playerWinsText, true);
        PlaySound("battle-win");
    } else {
        SetActive(enemyWinsText, true);
        PlaySound("battle-lose");
    }
    engine::Log::Debug("battle: {} wins cup '{}' level {}", playerWon ? "the player" : "the enemy", currentCupNameID, currentLevelIdx + 1);
    // The banner stays up for battleEndsFadeDelay seconds before the scene is handed back.
    engine::Tween::DelayedCall(gameObject(), battleEndsFadeDelay, [this] {
        battleState = BattleState::Fading;
        UIUtilityManager* fades = UIUtilityManager::Instance();
        // Without a fade manager the battle is ended directly, since its callbacks are what would
        // otherwise bring the state back to Idle.
        if (!fades) {
            EndBattle();
            battleState = BattleState::Idle;
            return;
        }
        // EndBattle and the return to Idle are separate callbacks, so StartBattle keeps refusing
        // until the second one has run.
        fades->FadeTransition([this] { EndBattle(); }, [this] { battleState = BattleState::Idle; }, -1.0f, -1.0f, 2.0f, -1.0f,
                              engine::EaseType::InSine, engine::EaseType::OutSine);
    });
}

void BattleSystemManager::EndBattle()
{
    // Undoes what StartBattle set up, but leaves battleState alone: both places that call it set
    // Idle themselves afterwards.
    for (bool isPlayer : {true, false})
        for (const auto& fighter : Side(isPlayer))
            if (fighter) fighter->gameObject()->SetActive(false);
    // A point-of-view camera switched on by the last attack may still be active here.
    ResetPOVCam();
    SetActive(battleCamStuff, false);
    if (PlayerScript::HasInstance()) PlayerScript::Instance()->SetCameras(true);
    GameInputManager::SetHeld(kBattleLocks, this, false);
    if (GameManager::HasInstance()) GameManager::Instance()->PlaySceneBGM();
    if (ExternalManager* ads = ExternalManager::Instance()) ads->ShowAdsWhenBattle({});
    engine::Log::Debug("battle: ends");
}

void BattleSystemManager::UpdateHPBar(float health, float maximum, bool isPlayer)
{
    engine::Slider* bar = (isPlayer ? playerHPBar : enemyHPBar).get();
    // The slider takes a fraction: 30 health of 120 shows as 0.25. A maximum of zero shows an
    // empty bar instead of dividing by zero.
    if (bar) bar->SetValue(maximum > 0.0f ? health / maximum : 0.0f);
}

void BattleSystemManager::UpdateActionBar(float value, float full, bool isPlayer)
{
    engine::Slider* bar = (isPlayer ? playerActionBar : enemyActionBar).get();
    // The same fraction for the action bar, measured against the full value: 45 of 100 shows as
    // 0.45.
    if (bar) bar->SetValue(full > 0.0f ? value / full : 0.0f);
}

void BattleSystemManager::ResetPOVCam()
{
    // Which side's camera is on is not recorded, so both are turned off. The method is also
    // registered by name, so content can call it outside EndBattle.
    SetActive(playerPOVCam, false);
    SetActive(enemyPOVCam, false);
}
