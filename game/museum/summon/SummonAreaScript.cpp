/*
 * Keeps one entry per slot for the items laid on the altar and turns a matching set into a monster
 * in a new jar. Slots report through AddItemCollected and RemoveItemCollected; the player's
 * request goes from Interact to TrySummon, which makes all checks before anything is consumed, and
 * then to SummonRoutine, which plays the summon over several seconds. isSummoning is the shared
 * guard: it blocks a second summon, keeps the interaction volume off and tells OnDisable whether
 * there is a summon to undo.
 */
#include "game/museum/summon/SummonAreaScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/data/SummonRecipeTable.h"
#include "game/interface/GameSignals.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/summon/ItemSlotSummon.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/rewards/RewardGrant.h"

#include <algorithm>

void SummonAreaScript::OnStart()
{
    // The callback may run long after this call, so it holds a reference that turns null if the
    // altar is gone by then, instead of a bare pointer.
    GameManager::WaitUntilInitialize([self = engine::Ref<SummonAreaScript>(this)] {
        if (self) self->ResetCollectedItems();
    });
}

void SummonAreaScript::ResetCollectedItems()
{
    // Gives the list exactly one empty entry per slot and drops whatever the scene data put into
    // it.
    _collectedItems.assign(_itemSlots.size(), nullptr);
    UpdateSummonInteract();
}

ItemSlotSummon* SummonAreaScript::Slot(std::size_t index) const { return index < _itemSlots.size() ? _itemSlots[index].get() : nullptr; }

void SummonAreaScript::UpdateSummonInteract()
{
    // The test for an empty list is needed because all_of is true for an empty range: an altar
    // without entries would otherwise count as full.
    const bool full = !_collectedItems.empty() &&
                      std::all_of(_collectedItems.begin(), _collectedItems.end(), [](const Item& item) { return item != nullptr; });
    if (_colliderScientist) _colliderScientist->SetActive(full && !isSummoning);
}

void SummonAreaScript::AddItemCollected(int index, PickablesScript* pickable)
{
    if (!pickable || !pickable->itemToPlace) {
        engine::Log::Warning("No Build!");
        return;
    }
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= _itemSlots.size()) return;
    // An item may arrive before ResetCollectedItems has sized the list; the entries added here are
    // null, so the other slots count as empty.
    if (_collectedItems.size() < _itemSlots.size()) _collectedItems.resize(_itemSlots.size());
    _collectedItems[static_cast<std::size_t>(index)] = pickable->itemToPlace;
    UpdateSummonInteract();
}

void SummonAreaScript::RemoveItemCollected(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < _collectedItems.size()) _collectedItems[static_cast<std::size_t>(index)] = nullptr;
}

void SummonAreaScript::Interact()
{
    // Empty entries don't count. With the default minimum of 1, a single item on three slots is
    // enough to go on to TrySummon, but the entries are then {A, none, none}, and a recipe of
    // three real items still fails to match.
    const auto held = std::count_if(_collectedItems.begin(), _collectedItems.end(), [](const Item& item) { return item != nullptr; });
    UpdateSummonInteract();
    if (held >= minimumItemCombine) {
        TrySummon();
        return;
    }
    RewardGrant::RefuseForRoom("popup-not-enough-item");
}

// Each wanted item is struck from a copy of the entries, so duplicates must occur equally often.
// Recipe {A, A, B} against entries {A, B, B}: the first A leaves {B, B}, the second A isn't found,
// and the result is false. Items are compared as shared pointers, so two separate objects with
// equal contents count as different.
bool SummonAreaScript::Matches(const std::vector<Item>& recipe, const std::vector<Item>& entries)
{
    if (recipe.empty() || recipe.size() != entries.size()) return false;
    std::vector<Item> left = entries;
    for (const Item& wanted : recipe) {
        auto found = std::find(left.begin(), left.end(), wanted);
        if (found == left.end()) return false;
        left.erase(found);
    }
    return left.empty();
}

// The result points into the table's own list, so it is good only while that list stays unchanged.
// Where two recipes match, the earlier one wins.
const CombinationItemPrice* SummonAreaScript::FindMatchingRecipe() const
{
    if (!recipeTable) return nullptr;
    for (const CombinationItemPrice& recipe : recipeTable->recipes)
        if (Matches(recipe.combinationItems, _collectedItems)) return &recipe;
    return nullptr;
}

void SummonAreaScript::TrySummon()
{
    if (isSummoning) return;
    const CombinationItemPrice* recipe = FindMatchingRecipe();
    if (!recipe) {
        RewardGrant::RefuseForRoom("popup-combination-fail");
        return;
    }
    // Recipes match in any order, so a jar on slot 1 passes the match above. This check then
    // demands that slot 0 holds the jar and that no monster is in it yet.
    ItemSlotSummon* jarSlot = Slot(0);
    PickablesScript* jarPickable = jarSlot ? jarSlot->item() : nullptr;
    JarScript* jar = jarPickable ? jarPickable->gameObject()->GetComponent<JarScript>() : nullptr;
    if (!jar || !jar->monsterCaptured.IsEmpty()) {
        RewardGrant::RefuseForRoom("popup-jar-not-in-position");
        return;
    }
    // The draw comes first: a recipe that gives no monster, or one without a model, consumes nothing.
    std::shared_ptr<MonsterDataItem> monster = recipe->RollMonster();
    if (!monster || !monster->Prefab()) {
        RewardGrant::RefuseForRoom("popup-combination-fail");
        return;
    }
    // The new jar is made from the recipe's first item, not from the object on slot 0, so a recipe
    // must list its jar first. The template is tested here, before the routine starts, so that a
    // wrong recipe costs the player nothing.
    const Item& jarItem = recipe->combinationItems.front();
    std::shared_ptr<engine::Template> jarPrefab = jarItem ? jarItem->Prefab() : nullptr;
    if (!jarPrefab || !jarPrefab->RootHasComponent("JarScript")) {
        engine::Log::Error("summoning altar: the recipe's first item '{}' makes no jar", jarItem ? jarItem->ItemID() : "");
        RewardGrant::RefuseForRoom("popup-combination-fail");
        return;
    }
    if (PlayerScript::HasInstance())
        if (PlayerInteractScript* interact = PlayerScript::Instance()->playerInteractScript.get()) interact->ClearAllTriggerEvents();
    // The routine's number is kept so that OnDisable can stop it.
    routine_ = StartRoutine(SummonRoutine(jarItem, std::move(monster)));
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveInventory(false, false);
}

// Both parameters are taken by value: the routine outlives the call in TrySummon, and a reference
// into the recipe could dangle after a wait.
engine::Routine SummonAreaScript::SummonRoutine(Item jarItem, std::shared_ptr<MonsterDataItem> monster)
{
    if (isSummoning) co_return;
    // The last summon left "isSummon" true. Clearing it here makes the later switch to true a real
    // change for the animator.
    if (summonAnim) {
        summonAnim->transform()->SetLocalScale(glm::vec3(1.0f));
        summonAnim->SetBool("isSummon", false);
    }
    // Set before any item moves: the slots ignore items entering and leaving while a summon runs,
    // so the gliding jar and the shrinking ingredients don't alter the entries.
    isSummoning = true;
    if (_colliderScientist) _colliderScientist->SetActive(false);
    for (const auto& slot : _itemSlots)
        if (slot) slot->PrepareSummon();

    // Held as references: the routine waits, and what it holds may be gone when it wakes.
    const engine::Ref<ItemSlotSummon> jarSlot = Slot(0);
    if (engine::Transform* jar = jarSlot ? jarSlot->GetItem() : nullptr; jar && _spawner) {
        engine::Tween::Rotation(jar, _spawner->eulerAngles(), 3.0f);
        glm::vec3 to = _spawner->position();
        // The jar keeps its own height and glides only in x and z.
        to.y = jar->position().y;
        engine::Tween::Position(jar, to, 3.0f);
    }
    // The ingredients shrink away one by one but are consumed only with the jar at the end.
    for (std::size_t i = 1; i < _itemSlots.size(); ++i) {
        // Slots are looked up again after each wait, as one may be gone by then. With three slots
        // the ring starts at 2.5 seconds, the summon effect at 4.5, the model appears at 5, the
        // scientist's animation changes at 8, the new jar comes at 9 and the routine ends at 10.
        co_await engine::Wait::Seconds(1.0);
        if (ItemSlotSummon* slot = Slot(i)) slot->ShrinkForSummon();
    }
    co_await engine::Wait::Seconds(0.5);
    if (particleRing) particleRing->Play();
    co_await engine::Wait::Seconds(2.0);
    if (particleSummon) particleSummon->Play();
    if (_summonMonster) _summonMonster->Play();
    co_await engine::Wait::Seconds(0.5);

    std::shared_ptr<engine::Template> prefab = monster->Prefab();
    // Also kept in the member, so that OnDisable can destroy the model if the summon is cut short.
    model_ = prefab ? prefab->Instantiate() : nullptr;
    const engine::Ref<engine::GameObject> model = model_;
    // Read before the spawner becomes the parent, because a local scale is relative to the parent;
    // the jar is given this value further down.
    const glm::vec3 scale = model ? model->transform()->localScale() : glm::vec3(1.0f);
    if (model && _spawner) {
        // The model stands at the spawner's origin in x and z and keeps its own world height.
        const float height = model->transform()->position().y;
        model->transform()->SetParent(_spawner.get(), true);
        glm::vec3 at = _spawner->position();
        at.y = height;
        model->transform()->SetPosition(at);
        model->transform()->SetRotation(_spawner->rotation());
    }
    co_await engine::Wait::Seconds(3.0);
    if (summonAnim) summonAnim->SetBool("isSummon", true);
    co_await engine::Wait::Seconds(1.0);

    // From here until the old items are consumed there is no wait, so stopping the routine at a
    // wait can't leave the new jar beside the uneaten ingredients.
    std::shared_ptr<engine::Template> jarPrefab = jarItem->Prefab();
    engine::Transform* storage = PlacedObjectStorage::GroundParent();
    if (engine::GameObject* made = jarPrefab ? jarPrefab->Instantiate(storage) : nullptr) {
        if (_spawner) {
            made->transform()->SetPosition(_spawner->position());
            made->transform()->SetRotation(_spawner->rotation());
        }
        if (auto* newJar = made->GetComponent<JarScript>()) {
            newJar->SetMonster(monster->itemID, model.get(), scale);
            newJar->SetItemProperties(MonsterCaptured(monster->itemID, 1).ToItemProperties());
        }
        GameSignals::monsterObtained.Raise(monster->itemID, 1);
    }
    // The model has been handed to the jar, so OnDisable must no longer destroy it.
    model_ = nullptr;
    for (std::size_t i = 1; i < _itemSlots.size(); ++i)
        if (ItemSlotSummon* slot = Slot(i)) slot->ConsumeItem();
    if (jarSlot) jarSlot->UseItemForSummon();
    if (particleJar) particleJar->Play();
    if (_masukRevavu) _masukRevavu->Play();
    co_await engine::Wait::Seconds(1.0);

    if (particleRing) particleRing->Stop();
    // The slots have forgotten their items without emptying the entries, so that is done here. The
    // volume was switched off at the start and may stay off, as no slot is filled now.
    ClearCollectedItems();
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveInventory(false, false);
    isSummoning = false;
    routine_ = -1;
}

void SummonAreaScript::OnDisable()
{
    if (!isSummoning) return;
    // Stopped first, so that the routine can't wake and consume items that are being given back.
    StopRoutine(routine_);
    routine_ = -1;
    for (const auto& slot : _itemSlots)
        if (slot) slot->RestoreItem();
    if (model_) engine::Object::Destroy(model_.get());
    model_ = nullptr;
    if (particleRing) particleRing->Stop();
    // Cleared after the items are restored, so the slots still ignore trigger events meanwhile,
    // but before the volume is updated, which would stay off otherwise. The entries were kept, so
    // a full altar can be used again at once.
    isSummoning = false;
    UpdateSummonInteract();
}

void SummonAreaScript::ResetRacik()
{
    _collectedItems.assign(_collectedItems.size(), nullptr);
    // ForgetItem is enough here, as the entries were already emptied above.
    for (const auto& slot : _itemSlots)
        if (slot) slot->ForgetItem();
    UpdateSummonInteract();
}

// Assigning nulls keeps the list's length, where clear() would leave no entries at all: three
// entries become three empty ones.
void SummonAreaScript::ClearCollectedItems() { _collectedItems.assign(_collectedItems.size(), nullptr); }

// The routine number and the model are left out, as they have meaning only during a running
// summon.
void SummonAreaScript::Register()
{
    engine::TypeRegistry::Component<SummonAreaScript>("SummonAreaScript")
        .Field("_itemSlots", &SummonAreaScript::_itemSlots)
        .Field("minimumItemCombine", &SummonAreaScript::minimumItemCombine)
        .Field("recipeTable", &SummonAreaScript::recipeTable)
        .Field("_failItem", &SummonAreaScript::_failItem)
        .Field("_spawner", &SummonAreaScript::_spawner)
        .Field("_colliderScientist", &SummonAreaScript::_colliderScientist)
        .Field("_collectedItems", &SummonAreaScript::_collectedItems)
        .Field("isSummoning", &SummonAreaScript::isSummoning)
        .Field("particleRing", &SummonAreaScript::particleRing)
        .Field("particleSummon", &SummonAreaScript::particleSummon)
        .Field("particleJar", &SummonAreaScript::particleJar)
        .Field("summonAnim", &SummonAreaScript::summonAnim)
        .Field("_summonMonster", &SummonAreaScript::_summonMonster)
        .Field("_masukRevavu", &SummonAreaScript::_masukRevavu)
        .Method("Interact", &SummonAreaScript::Interact)
        .Method("ResetRacik", &SummonAreaScript::ResetRacik);
}
