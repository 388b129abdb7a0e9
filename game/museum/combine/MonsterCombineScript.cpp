/*
 * Runs the altar from placed jars to the upgraded one. Slots report their items into
 * _collectedItems, which decides when the interaction volume is on; Interact counts them and
 * CheckCombine compares the jars themselves. CombineRoutine then shrinks the jars, waits, spawns
 * the result and consumes the originals. isProcessing ties it together: it blocks a second start,
 * keeps the volume off and makes the slots ignore trigger events. OnDisable undoes a run that is
 * still waiting.
 */
#include "game/museum/combine/MonsterCombineScript.h"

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
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/combine/CombineSlot.h"
#include "game/museum/monsters/JarScript.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/player/interaction/PlayerInteractScript.h"

#include <algorithm>

namespace {

// Jars at this tier are refused, so the highest combination is 4 and 4 into 5.
constexpr int kMaximumTier = 5;
// Shorter than the wait in kMagicSeconds, so the jars are fully shrunk one second before they are
// consumed.
constexpr float kShrinkSeconds = 4.0f;
constexpr double kMagicSeconds = 5.0;
constexpr float kBannerSeconds = 3.0f;

// The jar lying on a slot, or null when the slot is missing, empty or holds something else.
JarScript* JarOn(const engine::Ref<CombineSlot>& slot)
{
    engine::Transform* item = slot ? slot->GetItem() : nullptr;
    return item ? item->gameObject()->GetComponent<JarScript>() : nullptr;
}

} // namespace

void MonsterCombineScript::OnStart()
{
    // The callback may run later, so it carries a Ref and tests it before use.
    GameManager::WaitUntilInitialize([self = engine::Ref<MonsterCombineScript>(this)] {
        if (self) self->ResetCollectedItems();
    });
}

void MonsterCombineScript::ResetCollectedItems()
{
    // Until this runs the list is empty, and the index checks turn away each add and remove.
    _collectedItems.assign(_itemSlots.size(), nullptr);
    UpdateCombineInteract();
}

void MonsterCombineScript::UpdateCombineInteract()
{
    if (!_colliderInteract) return;
    // An empty list counts as full here, because all_of is true when there is nothing to test.
    const bool full = std::all_of(_collectedItems.begin(), _collectedItems.end(), [](const auto& item) { return item != nullptr; });
    _colliderInteract->SetActive(full && !isProcessing);
}

void MonsterCombineScript::AddItemCollected(int index, PickablesScript* pickable)
{
    if (!pickable || !pickable->itemToPlace || index < 0 || index >= static_cast<int>(_collectedItems.size())) return;
    _collectedItems[index] = pickable->itemToPlace;
    UpdateCombineInteract();
}

void MonsterCombineScript::RemoveItemCollected(int index)
{
    if (index >= 0 && index < static_cast<int>(_collectedItems.size())) _collectedItems[index] = nullptr;
}

void MonsterCombineScript::Interact()
{
    const auto held = std::count_if(_collectedItems.begin(), _collectedItems.end(), [](const auto& item) { return item != nullptr; });
    // Removing an item does not refresh the volume, so it is brought up to date here, before a
    // possible refusal.
    UpdateCombineInteract();
    if (held >= minimumItemCombine) CheckCombine();
    else Refuse("popup-jar-not-enough-item");
}

void MonsterCombineScript::CheckCombine()
{
    // Only slots 0 and 1 are compared, even if the altar has more.
    JarScript* a = _itemSlots.size() >= 2 ? JarOn(_itemSlots[0]) : nullptr;
    JarScript* b = _itemSlots.size() >= 2 ? JarOn(_itemSlots[1]) : nullptr;
    if (!a || !b) return Refuse("popup-not-jar-to-combine");
    const MonsterCaptured& first = a->monsterCaptured;
    const MonsterCaptured& second = b->monsterCaptured;
    // Emptiness is tested before the comparisons, so two empty jars get their own message. Tiers 3
    // and 3 pass all the checks, 3 and 4 fail as unequal, and 5 and 5 fail only at the maximum.
    if (first.IsEmpty() || second.IsEmpty()) return Refuse("popup-no-monster-inside-jar");
    if (first.MonsterID() != second.MonsterID()) return Refuse("popup-monster-not-same-id");
    if (first.Tier() != second.Tier()) return Refuse("popup-monster-not-same-tier");
    if (first.Tier() >= kMaximumTier) return Refuse("popup-monster-maximum-tier");
    // The conditional yields a temporary shared_ptr whose life the const reference extends, so
    // this is a separate share in the item, not an alias of the entry.
    const std::shared_ptr<BuildSystem::BuildItem>& jarItem = _collectedItems.empty() ? nullptr : _collectedItems[0];
    std::shared_ptr<engine::Template> jarPrefab = jarItem ? jarItem->Prefab() : nullptr;
    // SpawnJar uses the item and its template without null checks, so both must be proven here,
    // before any jar is touched.
    if (!jarPrefab || !jarPrefab->RootHasComponent("JarScript")) {
        engine::Log::Error("combination altar: the jar item '{}' makes no jar", jarItem ? jarItem->ItemID() : "");
        return Refuse("popup-combination-fail");
    }
    if (PlayerScript::HasInstance())
        if (PlayerInteractScript* targeting = PlayerScript::Instance()->playerInteractScript.get()) targeting->ClearAllTriggerEvents();
    // A second start would overwrite routine_, the handle OnDisable needs to stop the running
    // combination.
    if (isProcessing) return;
    routine_ = StartRoutine(CombineRoutine(first));
}

void MonsterCombineScript::OnDisable()
{
    if (!isProcessing) return;
    // Stopped before the jars are given back, so the routine cannot resume and consume them. Its
    // single wait lies ahead of SpawnJar, so no new jar exists yet.
    StopRoutine(routine_);
    routine_ = -1;
    for (const auto& slot : _itemSlots)
        if (slot) slot->RestoreItem();
    if (_NPCAnim) _NPCAnim->SetBool("magic", false);
    SetMagic(false);
    // Must be cleared before the update, which otherwise keeps the volume off. The entries were
    // not emptied, so the same jars can be combined again.
    isProcessing = false;
    UpdateCombineInteract();
}

// The monster is taken by value, so the coroutine owns a copy that outlasts the wait whatever
// happens to the jar it was read from.
engine::Routine MonsterCombineScript::CombineRoutine(MonsterCaptured monster)
{
    if (isProcessing) co_return;
    isProcessing = true;
    if (_colliderInteract) _colliderInteract->SetActive(false);
    for (const auto& slot : _itemSlots) {
        if (!slot) continue;
        // Comes before the tween because it records the full scale.
        slot->PrepareSummon();
        if (engine::Transform* item = slot->GetItem()) engine::Tween::LocalScale(item, glm::vec3(0.0f), kShrinkSeconds);
    }
    if (_NPCAnim) _NPCAnim->SetBool("magic", true);
    SetMagic(true);
    if (_audioWitch) _audioWitch->Play();

    // The only suspension point: what follows runs in one go, so an interruption finds both jars
    // still unconsumed.
    co_await engine::Wait::Seconds(kMagicSeconds);

    // Spawning precedes UseItemForSummon, which empties this very entry through
    // RemoveItemCollected; the other order would pass a null item.
    SpawnJar(_collectedItems[0], monster);
    if (_spawnParticle) _spawnParticle->Play();
    if (_audioRevavu) _audioRevavu->Play();
    for (const auto& slot : _itemSlots)
        if (slot) slot->UseItemForSummon();
    if (_NPCAnim) _NPCAnim->SetBool("magic", false);
    SetMagic(false);
    Banner("popup-monster-success");
    // Saves after the new jar is made and the old ones are used up.
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveInventory(false, false);
    // Cleared last, so the slots ignore trigger events until the exchange is complete. The volume
    // stays off, since the entries are now empty, until a later add fills them.
    isProcessing = false;
}

void MonsterCombineScript::SpawnJar(const std::shared_ptr<BuildSystem::BuildItem>& item, const MonsterCaptured& monster) const
{
    std::shared_ptr<engine::Template> prefab = item->Prefab();
    engine::Transform* parent = PlacedObjectStorage::GroundParent();
    engine::GameObject* jar = prefab->Instantiate(parent);
    if (!jar) return;
    // Without a spawn point the jar keeps the placement it was instantiated with.
    if (_spawnObject) {
        jar->transform()->SetPosition(_spawnObject->position());
        jar->transform()->SetRotation(_spawnObject->rotation());
    }
    if (auto* script = jar->GetComponent<JarScript>()) {
        // The properties go in before SpawnMonster, so the jar already carries the raised tier: a
        // monster of tier 2 is written as tier 3.
        script->SetItemProperties(MonsterCaptured(monster.MonsterID(), monster.Tier() + 1).ToItemProperties());
        script->SpawnMonster();
    }
    GameSignals::monsterObtained.Raise(monster.MonsterID(), 1);
}

void MonsterCombineScript::SetMagic(bool on)
{
    auto set = [on](const engine::Ref<engine::ParticleSystem>& effect) {
        if (!effect) return;
        if (on) effect->Play();
        else effect->Stop();
    };
    set(_magicParticle);
    for (const auto& effect : _jarParticle) set(effect);
}

void MonsterCombineScript::Banner(const std::string& textID) const
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(textID, {}, true, _NPCIcon, kBannerSeconds);
}

// Changes no altar state, so the jars stay where they are and the player can try again.
void MonsterCombineScript::Refuse(const std::string& textID) const
{
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX("duck");
    Banner(textID);
}

// _collectedItems and routine_ are not registered; both are filled at run time.
void MonsterCombineScript::Register()
{
    engine::TypeRegistry::Component<MonsterCombineScript>("MonsterCombineScript")
        .Field("_NPCIcon", &MonsterCombineScript::_NPCIcon)
        .Field("_itemSlots", &MonsterCombineScript::_itemSlots)
        .Field("minimumItemCombine", &MonsterCombineScript::minimumItemCombine)
        .Field("_colliderInteract", &MonsterCombineScript::_colliderInteract)
        .Field("_jarParticle", &MonsterCombineScript::_jarParticle)
        .Field("_magicParticle", &MonsterCombineScript::_magicParticle)
        .Field("_spawnParticle", &MonsterCombineScript::_spawnParticle)
        .Field("_spawnObject", &MonsterCombineScript::_spawnObject)
        .Field("_NPCAnim", &MonsterCombineScript::_NPCAnim)
        .Field("_audioWitch", &MonsterCombineScript::_audioWitch)
        .Field("_audioRevavu", &MonsterCombineScript::_audioRevavu)
        .Field("isProcessing", &MonsterCombineScript::isProcessing)
        .Method("Interact", &MonsterCombineScript::Interact);
}
