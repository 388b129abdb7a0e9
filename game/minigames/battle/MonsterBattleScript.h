#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/minigames/battle/MonsterBattleStats.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Template;
class Transform;
} // namespace engine
class MonsterDataItem;
class ObjectSmoothShake;

// One fighter slot of the battle stage: the monster's model, its numbers and its action bar, which
// fills while it is in the ring until it attacks.
class MonsterBattleScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Clip of an attack overridden by the model's animator.
    static constexpr const char* kAttackClip = "Monster Base Attack Anim";
    // Clip of a legendary attack overridden by the model's animator.
    static constexpr const char* kLegendaryAttackClip = "Monster Base Legendary Attack Anim";

    // The fighter's monster; empty until the first battle.
    std::shared_ptr<MonsterDataItem> monsterData;
    // Its tier.
    int monsterTier = 0;
    // Current health, attack, speed and evasion.
    MonsterBattleStats monsterStats;
    // The monster's rarity is Legendary.
    bool isLegendary = false;
    // Current bar value.
    float actionBarFill = 0.0f;
    // Parent of the model; moved by an evade, scaled by death.
    engine::Ref<engine::Transform> modelParent;
    // Shakes the model on a hit.
    engine::Ref<ObjectSmoothShake> modelShake;
    // The instantiated model.
    engine::Ref<engine::GameObject> monsterModel;
    // The model's animation controller.
    engine::Ref<engine::Animator> monsterAnimator;
    // Seconds from the start of an attack to its hit.
    float attackHitDelay = 1.0f;
    // Seconds from the start of a legendary skill to its hit.
    float legendaryAttackHitDelay = 1.0f;
    // Health at the start of the battle.
    float maxHealth = 0.0f;
    // The bar value at which it attacks.
    float actionBarFullValue = 5.0f;
    // Belongs to the player's side.
    bool isPlayerMonster = false;
    // An attack is under way.
    bool isAttacking = false;

    // Prepares the fighter: stats of the tier, a new model, its hit delays and an empty bar. A null
    // monster leaves an empty slot that never fills its bar.
    void Init(std::shared_ptr<MonsterDataItem> monster, int tier, bool isPlayer);
    // A hit or an evade: with the target's evasion chance it evades; otherwise it loses damage x factor
    // of health, shows the hit effect (may be empty) and shakes, then dies or lets the bars run.
    void TakeDamage(float damage, float factor, const std::shared_ptr<engine::Template>& hitEffect);
    // Shrinks the model away over 1 s, then runs done.
    void ShrinkDied(std::function<void()> done);
    // Shows the fighter's health and bar on its side's sliders.
    void RefreshHPActionBar();
    // True when the slot holds a monster.
    bool HasMonster() const { return static_cast<bool>(monsterData); }
    // The monster's name for debug lines ("none" for an empty slot).
    std::string LogName() const;

protected:
    // Runs once per frame: fills the bar while the fighter may, and attacks when it is full.
    void OnUpdate() override;

private:
    // Starts an attack: stops the bars, picks the skill, plays its trigger and waits for the hit.
    void Attack();
    // Deals the hit and empties the bar.
    void Hit(bool isLegendarySkill);
    // 0.8 x the length of the clip the model's animator overrides for the base clip; 1 s without one.
    float HitDelayOf(const char* baseClip) const;
};
