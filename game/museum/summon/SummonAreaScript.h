#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine
class CombinationItemPrice;
class ItemSlotSummon;
class MonsterDataItem;
class PickablesScript;
class SummonRecipeTable;

// The summoning altar: an empty jar on slot 0 and ingredients on the other slots that match a
// recipe make the scientist summon a monster drawn from the recipe's groups into a new jar at tier 1.
class SummonAreaScript : public engine::Behaviour {
public:
    using Item = std::shared_ptr<BuildSystem::BuildItem>;

    // The altar's slots; slot 0 takes the empty jar.
    std::vector<engine::Ref<ItemSlotSummon>> _itemSlots = std::vector<engine::Ref<ItemSlotSummon>>(3);
    // Items needed before the recipes are tried.
    int minimumItemCombine = 1;
    // The recipes in priority order (the dex reads the same table).
    std::shared_ptr<SummonRecipeTable> recipeTable;
    // Carried in the scene data.
    std::vector<engine::Ref<engine::GameObject>> _failItem;
    // Where the monster and the new jar appear.
    engine::Ref<engine::Transform> _spawner;
    // The altar's interaction volume.
    engine::Ref<engine::GameObject> _colliderScientist;
    // The item of each slot, or none; one entry per slot.
    std::vector<Item> _collectedItems;
    // True while a summon runs.
    bool isSummoning = false;
    // Ring effect.
    engine::Ref<engine::ParticleSystem> particleRing;
    // Summon effect.
    engine::Ref<engine::ParticleSystem> particleSummon;
    // Effect of the monster entering the jar.
    engine::Ref<engine::ParticleSystem> particleJar;
    // The scientist; bool parameter "isSummon".
    engine::Ref<engine::Animator> summonAnim;
    // Summon sound.
    engine::Ref<engine::AudioSource> _summonMonster;
    // Sound of the monster entering the jar.
    engine::Ref<engine::AudioSource> _masukRevavu;

    // The interaction volume is on exactly when every slot holds an item and no summon runs.
    void UpdateSummonInteract();
    // Stores the pickable's item at the slot's entry; a pickable without item is ignored with "No Build!".
    void AddItemCollected(int index, PickablesScript* pickable);
    // Empties the slot's entry.
    void RemoveItemCollected(int index);
    // Asked by the interaction: tries the recipes once enough slots hold items, else refuses.
    void Interact();
    // Matches a recipe, checks the jar on slot 0 and draws the monster; starts the summon only when all hold
    // and none runs.
    void TrySummon();
    // The first recipe whose items equal the slot entries as a multiset, or null.
    const CombinationItemPrice* FindMatchingRecipe() const;
    // True when the recipe's items and the entries are the same multiset (an empty entry is a value of
    // its own); a recipe of no items never matches.
    static bool Matches(const std::vector<Item>& recipe, const std::vector<Item>& entries);
    // Empties every entry, makes every slot forget its item (the items stay) and updates the volume.
    void ResetRacik();
    // Empties every entry (the items stay).
    void ClearCollectedItems();

    // Registers the type, its fields and methods.
    static void Register();

protected:
    // Runs at the altar's first frame: once the saved game is loaded, the entries are reset.
    void OnStart() override;
    // Runs when the altar is switched off or its scene ends: a summon cut short gives every item back.
    void OnDisable() override;

private:
    engine::Routine SummonRoutine(Item jarItem, std::shared_ptr<MonsterDataItem> monster);
    void ResetCollectedItems();
    ItemSlotSummon* Slot(std::size_t index) const;

    // The running summon's routine, or -1.
    int routine_ = -1;
    // The monster's model on the spawner until a jar takes it.
    engine::Ref<engine::GameObject> model_;
};
