#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/core/MonsterCaptured.h"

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
class CombineSlot;
class PickablesScript;

// The combination altar: two jars holding the same monster at the same tier, put on its slots,
// become one jar of the next tier when the player asks the witch.
class MonsterCombineScript : public engine::Behaviour {
public:
    // The witch's portrait on the altar's banners.
    engine::Sprite _NPCIcon;
    // The slots, in order; slot 0 and slot 1 hold the two jars.
    std::vector<engine::Ref<CombineSlot>> _itemSlots = std::vector<engine::Ref<CombineSlot>>(2);
    // Items needed on the slots before the jars are compared.
    int minimumItemCombine = 2;
    // The altar's interaction volume.
    engine::Ref<engine::GameObject> _colliderInteract;
    // Effects on the jars while they combine.
    std::vector<engine::Ref<engine::ParticleSystem>> _jarParticle;
    // The witch's effect while she works.
    engine::Ref<engine::ParticleSystem> _magicParticle;
    // Effect when the new jar appears.
    engine::Ref<engine::ParticleSystem> _spawnParticle;
    // Where the new jar appears.
    engine::Ref<engine::Transform> _spawnObject;
    // The witch; bool parameter "magic" while she works.
    engine::Ref<engine::Animator> _NPCAnim;
    // Sound at the start of a combination.
    engine::Ref<engine::AudioSource> _audioWitch;
    // Sound when the new jar appears.
    engine::Ref<engine::AudioSource> _audioRevavu;
    // The item of each slot, or none; one entry per slot once the saved game is loaded.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> _collectedItems;
    // True while a combination runs.
    bool isProcessing = false;

    // One empty entry per slot, and the interaction volume follows.
    void ResetCollectedItems();
    // The interaction volume is on exactly when every slot holds an item and no combination runs.
    void UpdateCombineInteract();
    // Stores the pickable's item at the slot's entry and updates the volume; a pickable without item is ignored.
    void AddItemCollected(int index, PickablesScript* pickable);
    // Empties the slot's entry; the volume follows at the next add or interaction.
    void RemoveItemCollected(int index);
    // The player asks the witch: compares the jars once enough items lie on the slots, else refuses.
    void Interact();
    // Refuses with the first failing check's banner (also, with an error, when slot 0's item makes no jar),
    // or starts the combination of slot 0's monster.
    void CheckCombine();

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when the scene starts the altar: empties its entries once the saved game is loaded.
    void OnStart() override;
    // Runs when the altar is switched off: a combination cut short gives both jars back, as they were.
    void OnDisable() override;

private:
    // Consumes both jars and makes one of the next tier after the witch's wait.
    engine::Routine CombineRoutine(MonsterCaptured monster);
    // The top banner with the witch's portrait, and the "duck" sound.
    void Refuse(const std::string& textID) const;
    // The top banner with the witch's portrait.
    void Banner(const std::string& textID) const;
    // Makes the new jar of the item (whose template carries a jar) at the spawn point, among the scene's placed objects so that it is
    // saved.
    void SpawnJar(const std::shared_ptr<BuildSystem::BuildItem>& item, const MonsterCaptured& monster) const;
    // Plays or stops the witch's effect and every jar effect.
    void SetMagic(bool on);

    // The running combination.
    int routine_ = -1;
};
