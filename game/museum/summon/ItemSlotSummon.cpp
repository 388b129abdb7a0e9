/*
 * Tracks the pickable lying in one summon slot and reports it to summonScript under the slot's
 * index. Trigger events fill and clear item_ until a summon begins, and from then on they are
 * ignored. PrepareSummon comes first and locks the item; afterwards the item is either consumed
 * or, after ShrinkForSummon, brought back with RestoreItem.
 */
#include "game/museum/summon/ItemSlotSummon.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/museum/summon/SummonAreaScript.h"
#include "game/player/held/PickablesScript.h"

bool ItemSlotSummon::Ignoring() const { return summonScript && summonScript->isSummoning; }

void ItemSlotSummon::OnTriggerEnter(engine::Collider* other)
{
    // Events during a summon are ignored, so moving or shrinking items cannot change the slot.
    if (Ignoring() || !other) return;
    auto* pickable = other->gameObject()->GetComponent<PickablesScript>();
    // A repeated enter event of the same pickable is not reported twice. A different pickable
    // replaces the current one.
    if (!pickable || pickable == item_.get()) return;
    item_ = pickable;
    if (summonScript) summonScript->AddItemCollected(index, pickable);
}

void ItemSlotSummon::OnTriggerExit(engine::Collider* other)
{
    if (Ignoring() || !other || !item_) return;
    // Only the tracked item clears the slot: if B has replaced A, A leaving changes nothing.
    if (other->gameObject()->GetComponent<PickablesScript>() != item_.get()) return;
    ResetQueueItem();
}

engine::Transform* ItemSlotSummon::GetItem() const { return item_ ? item_->transform() : nullptr; }

void ItemSlotSummon::PrepareSummon()
{
    if (!item_) return;
    item_->SetPickable(false);
    // The scale is stored for RestoreItem, so this has to run before ShrinkForSummon starts
    // changing it.
    itemScale_ = item_->transform()->localScale();
}

void ItemSlotSummon::ShowUsed()
{
    if (particleObj) particleObj->SetActive(true);
    if (_audio) _audio->Play();
}

void ItemSlotSummon::UseItemForSummon()
{
    ShowUsed();
    ConsumeItem();
}

void ItemSlotSummon::ShrinkForSummon()
{
    ShowUsed();
    // The item shrinks but is not destroyed, and item_ stays set, which keeps RestoreItem
    // possible.
    if (item_) engine::Tween::LocalScale(item_->transform(), glm::vec3(0.0f), 0.3f);
}

void ItemSlotSummon::ConsumeItem()
{
    if (item_) engine::Object::Destroy(item_->gameObject());
    ResetQueueItem();
}

void ItemSlotSummon::RestoreItem()
{
    if (!item_) return;
    // The tween is cancelled first, or a running shrink could overwrite the restored scale. An
    // item stored at 0.8 returns to 0.8 from wherever the shrink had got to.
    engine::Tween::CancelAll(item_->gameObject());
    item_->transform()->SetLocalScale(itemScale_);
    item_->SetPickable(true);
}

// Clears the slot without telling summonScript, unlike ResetQueueItem.
void ItemSlotSummon::ForgetItem() { item_ = nullptr; }

void ItemSlotSummon::ResetQueueItem()
{
    item_ = nullptr;
    // The removal is reported even if the slot was already empty, as when ConsumeItem runs without
    // an item.
    if (summonScript) summonScript->RemoveItemCollected(index);
}

void ItemSlotSummon::Register()
{
    engine::TypeRegistry::Component<ItemSlotSummon>("ItemSlotSummon")
        .Field("summonScript", &ItemSlotSummon::summonScript)
        .Field("particleObj", &ItemSlotSummon::particleObj)
        .Field("_audio", &ItemSlotSummon::_audio)
        .Field("index", &ItemSlotSummon::index);
}
