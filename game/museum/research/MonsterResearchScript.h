#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class Collider;
class ParticleSystem;
} // namespace engine
class JarScript;

// The research station: a jar with a monster set on its table is researched when the player uses
// the station; after the researcher's 5 s the monster is discovered and paid for in one step, saved at once.
class MonsterResearchScript : public TriggerEventBaseClass {
public:
    // Lp paid for a monster that is not Legendary.
    static constexpr float kNormalReward = 5000.0f;
    // Lp paid for a Legendary monster.
    static constexpr float kLegendaryReward = 20000.0f;
    // Seconds of scaled time a research takes.
    static constexpr double kResearchSeconds = 5.0;

    // The researcher's portrait on the station's banners.
    engine::Sprite iconNPC;
    // The researcher; its bool "research" is on while a research runs.
    engine::Ref<engine::Animator> _researchNPC;
    // The research effect.
    engine::Ref<engine::ParticleSystem> _particle;
    // The station's own interaction volume, off while a research runs; found on this object at start when unset.
    engine::Ref<engine::BoxCollider> _collider;
    // The research sound.
    engine::Ref<engine::AudioSource> _audio;
    // Icon of the success line in the obtained-item feed.
    engine::Sprite _iconMonsterDex;

    // Runs when a collider enters the table's volume: a tagged pickable jar joins the jars on the table.
    void AddItem(engine::Collider* other);
    // Runs when a collider leaves the table's volume: that jar leaves the jars on the table.
    void RemoveItem(engine::Collider* other);
    // Runs when the player uses the station: refuses with a banner, or starts the research of the jar on the table.
    void Execute() override;
    // The jar that entered the table last of those still on it and not in the player's hand, or null.
    JarScript* JarOnTable() const;
    // True while a research runs.
    bool IsResearching() const { return researching_; }

    // Registers the type, its fields and methods.
    static void Register();

protected:
    // Runs when the scene starts the station: finds its interaction volume.
    void OnStart() override;
    // Runs when the station stops running: a research cut short gives the jar back and neither discovers nor pays.
    void OnDisable() override;

private:
    // The research: the researcher works for kResearchSeconds, then the result is concluded.
    engine::Routine ResearchRoutine();
    // Puts the jar and the station back as they were before the research.
    void EndResearch();
    // The research's single result: discovery, achievement progress, payment, feed lines and sound, saved together.
    void Conclude();
    // Shows the refusal on the top banner with the researcher's portrait for 3 s.
    void Refuse(const std::string& textID) const;
    // The jar of a collider tagged as a pickable, or null.
    static JarScript* JarOf(engine::Collider* other);

    // The jars on the table, in the order they entered.
    std::vector<engine::Ref<JarScript>> jarsOnTable_;
    // The jar and monster of the research that runs.
    engine::Ref<JarScript> researchedJar_;
    std::string researchedMonster_;
    // True while a research runs.
    bool researching_ = false;
    // The running research's routine id, or -1.
    int routine_ = -1;
};
