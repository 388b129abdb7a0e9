/*
 * Runs one fighter slot: it fills an action bar, attacks when the bar is full, and takes the blows
 * that the battle manager passes on from the other side. Init must come first, since it sets the
 * stats, model and hit delays that the rest reads. From then on OnUpdate leads to Attack, a
 * delayed Hit, and the manager, which picks the target. The manager's bar time scale is shared by
 * both sides: the attacker sets it to zero, and the target lets the bars run again once its evade
 * or hit reaction has ended.
 */
#include "game/minigames/battle/MonsterBattleScript.h"

#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "game/minigames/battle/ObjectSmoothShake.h"

namespace {

// Seconds to the hit when the model's animator has no clip for the attack.
constexpr float kDefaultHitDelay = 1.0f;
// Part of the attack clip played before the hit.
constexpr float kHitAtClipPart = 0.8f;
// Seconds of each half of an evade.
constexpr float kEvadeSeconds = 0.15f;

// Gives null while no manager exists, so callers outside a running battle have to test the result.
BattleSystemManager* Battle() { return BattleSystemManager::HasInstance() ? BattleSystemManager::Instance() : nullptr; }

void PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

} // namespace

void MonsterBattleScript::Register()
{
    engine::TypeRegistry::Record<MonsterBattleStats>("MonsterBattleStats")
        .Field("health", &MonsterBattleStats::health)
        .Field("atk", &MonsterBattleStats::atk)
        .Field("speed", &MonsterBattleStats::speed)
        .Field("evasion", &MonsterBattleStats::evasion);
    engine::TypeRegistry::Component<MonsterBattleScript>("MonsterBattleScript")
        .Field("monsterData", &MonsterBattleScript::monsterData)
        .Field("monsterTier", &MonsterBattleScript::monsterTier)
        .Field("monsterStats", &MonsterBattleScript::monsterStats)
        .Field("isLegendary", &MonsterBattleScript::isLegendary)
        .Field("actionBarFill", &MonsterBattleScript::actionBarFill)
        .Field("modelParent", &MonsterBattleScript::modelParent)
        .Field("modelShake", &MonsterBattleScript::modelShake)
        .Field("monsterModel", &MonsterBattleScript::monsterModel)
        .Field("monsterAnimator", &MonsterBattleScript::monsterAnimator)
        .Field("attackHitDelay", &MonsterBattleScript::attackHitDelay)
        .Field("legendaryAttackHitDelay", &MonsterBattleScript::legendaryAttackHitDelay)
        .Field("maxHealth", &MonsterBattleScript::maxHealth)
        .Field("actionBarFullValue", &MonsterBattleScript::actionBarFullValue)
        .Field("isPlayerMonster", &MonsterBattleScript::isPlayerMonster)
        .Field("isAttacking", &MonsterBattleScript::isAttacking);
}

std::string MonsterBattleScript::LogName() const { return monsterData ? monsterData->ItemID() : std::string("none"); }

void MonsterBattleScript::Init(std::shared_ptr<MonsterDataItem> monster, int tier, bool isPlayer)
{
    BattleSystemManager* battle = Battle();
    monsterData = std::move(monster);
    monsterTier = tier;
    // Rows are found by position from 0, so a tier 3 monster reads row 2.
    monsterStats = monsterData && battle ? battle->GetMonsterStats(*monsterData, tier - 1) : MonsterBattleStats{};
    maxHealth = monsterStats.health;
    isLegendary = monsterData && monsterData->GetItemRarity() == ItemRarity::Legendary;
    isAttacking = false;

    // ShrinkDied leaves the parent at scale zero; without this reset the next monster in the slot
    // would be invisible.
    if (modelParent) modelParent->SetLocalScale(glm::vec3(1.0f));
    // The slot is reused, so the previous model goes before a new one is made, and both references
    // are cleared in case the new monster has no prefab.
    if (monsterModel) engine::Object::Destroy(monsterModel.get());
    monsterModel.Reset();
    monsterAnimator.Reset();
    const std::shared_ptr<engine::Template> prefab = monsterData ? monsterData->Prefab() : nullptr;
    if (monsterData && !prefab)
        engine::Log::Warning("MonsterBattleScript on '{}': '{}' has no model at '{}'", name(), monsterData->ItemID(),
                             monsterData->prefabPath);
    if (prefab) {
        monsterModel = prefab->Instantiate(modelParent ? modelParent.get() : transform());
        monsterModel->transform()->SetLocalPosition(monsterData->DisplayCasePosition());
        if (monsterData->useCustomRotationInBattle)
            monsterModel->transform()->SetLocalRotation(engine::Mathf::FromEuler(monsterData->customRotationInBattle));
        monsterAnimator = monsterModel->GetComponentInChildren<engine::Animator>(true);
    }
    // Has to follow the animator look-up above, because the delays are measured from the new
    // model's clips.
    attackHitDelay = HitDelayOf(kAttackClip);
    legendaryAttackHitDelay = isLegendary ? HitDelayOf(kLegendaryAttackClip) : kDefaultHitDelay;

    actionBarFill = 0.0f;
    isPlayerMonster = isPlayer;
    // Copied here, so a later change of the manager's value reaches this fighter only at its next
    // Init.
    actionBarFullValue = battle ? battle->monsterActionBarFilledValue : actionBarFullValue;
}

// Places the hit late in the swing: a 2 second clip gives 0.8 x 2 = 1.6 seconds. Without an
// animator or a matching clip the fixed default applies.
float MonsterBattleScript::HitDelayOf(const char* baseClip) const
{
    const std::optional<float> length = monsterAnimator ? monsterAnimator->OverrideClipLength(baseClip) : std::nullopt;
    return length ? kHitAtClipPart * *length : kDefaultHitDelay;
}

// An empty slot, a dead fighter and one in mid-attack do not fill their bars. With speed 2, time
// scale 1 and a full value of 5, an attack comes after 2.5 seconds.
void MonsterBattleScript::OnUpdate()
{
    BattleSystemManager* battle = Battle();
    if (!battle || !HasMonster() || !(monsterStats.health > 0.0f) || isAttacking) return;
    actionBarFill += monsterStats.speed * engine::Time::deltaTime() * battle->monsterActionBarTimeScale;
    battle->UpdateActionBar(actionBarFill, actionBarFullValue, isPlayerMonster);
    if (actionBarFill >= actionBarFullValue) Attack();
}

// Relies on OnUpdate having checked that the manager and the monster exist.
void MonsterBattleScript::Attack()
{
    BattleSystemManager* battle = Battle();
    isAttacking = true;
    // Stops every bar, so attacks cannot overlap: an opponent at 4.9 of 5 stays there until the
    // bars resume.
    battle->monsterActionBarTimeScale = 0.0f;
    bool legendarySkill = false;
    if (isLegendary) {
        const float chance = battle->monsterStatsData ? battle->monsterStatsData->legendarySkillChance : 0.0f;
        // A chance of 0 never passes, because the roll has to be strictly below it.
        legendarySkill = static_cast<float>(engine::Random::Range(0, 100)) < chance;
        if (legendarySkill && monsterData->legendaryParticle)
            monsterData->legendaryParticle->Instantiate(modelParent ? modelParent.get() : transform());
    }
    engine::Log::Debug("battle: {} {} {}", isPlayerMonster ? "player" : "enemy", LogName(),
                       legendarySkill ? "uses its legendary skill" : "attacks");
    battle->MonsterStartAttacking(isPlayerMonster, legendarySkill);
    if (monsterAnimator) monsterAnimator->SetTrigger(legendarySkill ? "legendaryAttack" : "attack");
    // The damage waits for the animation; the roll is captured so that the hit uses the same kind
    // of attack as the trigger and the camera.
    engine::Tween::DelayedCall(gameObject(), legendarySkill ? legendaryAttackHitDelay : attackHitDelay,
                               [this, legendarySkill] { Hit(legendarySkill); });
}

void MonsterBattleScript::Hit(bool isLegendarySkill)
{
    if (BattleSystemManager* battle = Battle())
        battle->MonsterAttacking(monsterStats.atk, isPlayerMonster,
                                 isLegendarySkill ? monsterData->legendaryAttackParticle : monsterData->attackParticle, isLegendarySkill);
    // Cleared only after the manager has handled the hit, so the old full bar cannot start a
    // second attack. The bar then refills from zero.
    isAttacking = false;
    actionBarFill = 0.0f;
}

// Ends in one of three ways: an evade or a survived hit resumes the bars, while a death is handed
// to the manager. The roll comes first, so an evaded blow costs no health and shows no hit effect.
void MonsterBattleScript::TakeDamage(float damage, float factor, const std::shared_ptr<engine::Template>& hitEffect)
{
    BattleSystemManager* battle = Battle();
    const char* side = isPlayerMonster ? "player" : "enemy";
    // Evasion 0 never evades, since even a roll of 0 is not below it.
    if (monsterStats.evasion > static_cast<float>(engine::Random::Range(0, 100))) {
        engine::Log::Debug("battle: {} {} evades", side, LogName());
        PlaySound("battle-evade");
        // The point-of-view camera of the attack goes off with the evade, as it does after a hit.
        auto back = [battle] {
            if (!battle) return;
            battle->ResetPOVCam();
            battle->ResumeBars();
        };
        // With nothing to move, the follow-up runs at once; otherwise the bars would stay stopped
        // for good.
        if (!modelParent) {
            back();
            return;
        }
        const glm::vec3 rest = modelParent->localPosition();
        engine::Transform* parent = modelParent.get();
        // Two steps of 0.15 seconds each, so the battle resumes about 0.3 seconds after an evade.
        engine::Tween::LocalPosition(parent, {rest.x, rest.y, -1.0f}, kEvadeSeconds)
            .SetEase(engine::EaseType::OutSine)
            .SetOnComplete([parent, rest, back] {
                engine::Tween::LocalPosition(parent, {rest.x, rest.y, 0.0f}, kEvadeSeconds)
                    .SetEase(engine::EaseType::InOutSine)
                    .SetOnComplete(back);
            });
        return;
    }
    // Health is not clamped: 12 health hit by 10 x 1.5 ends at -3, which is why the death test
    // below is "zero or less".
    monsterStats.health -= damage * factor;
    engine::Log::Debug("battle: {} {} takes {:g} ({:g} x {:g}), health {:g} left", side, LogName(), damage * factor, damage, factor,
                       monsterStats.health);
    if (battle) battle->UpdateHPBar(monsterStats.health, maxHealth, isPlayerMonster);
    PlaySound("battle-take-damage");
    if (hitEffect) hitEffect->Instantiate(modelParent ? modelParent.get() : transform());
    // Runs after the shake, so the bars stay still while the reaction plays.
    auto after = [this, battle] {
        if (!battle) return;
        // On a death the bars are not resumed here; that is left to what the manager does next.
        if (monsterStats.health <= 0.0f) battle->MonsterDied(isPlayerMonster);
        else battle->ResumeBars();
        battle->ResetPOVCam();
    };
    if (modelShake) modelShake->ShakeObject(after);
    else after();
}

// Calls done in either case, at once without a parent or after the one-second shrink, so the
// battle can go on from it.
void MonsterBattleScript::ShrinkDied(std::function<void()> done)
{
    if (!modelParent) {
        if (done) done();
        return;
    }
    engine::Tween::LocalScale(modelParent.get(), glm::vec3(0.0f), 1.0f).SetEase(engine::EaseType::InBack).SetOnComplete(std::move(done));
}

// Pushes the current values to the side's sliders without waiting for a hit or a bar update, for
// instance when another fighter takes over the same sliders.
void MonsterBattleScript::RefreshHPActionBar()
{
    BattleSystemManager* battle = Battle();
    if (!battle) return;
    battle->UpdateHPBar(monsterStats.health, maxHealth, isPlayerMonster);
    battle->UpdateActionBar(actionBarFill, actionBarFullValue, isPlayerMonster);
}
