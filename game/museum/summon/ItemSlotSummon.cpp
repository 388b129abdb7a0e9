#include "game/museum/summon/ItemSlotSummon.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/museum/summon/SummonAreaScript.h"
#include "game/player/held/PickablesScript.h"

bool ItemSlotSummon::Ignoring() const { return summonScript && summonScript->isSummoning; }

void ItemSlotSummon::OnTriggerEnter(engine::Collider* other)
{
    if (Ignoring() || !other) return;
    auto* pickable = other->gameObject()->GetComponent<PickablesScript>();
    if (!pickable || pickable == item_.get()) return;
    item_ = pickable;
    if (summonScript) summonScript->AddItemCollected(index, pickable);
}

void ItemSlotSummon::OnTriggerExit(engine::Collider* other)
{
    if (Ignoring() || !other || !item_) return;
    if (other->gameObject()->GetComponent<PickablesScript>() != item_.get()) return;
    ResetQueueItem();
}

engine::Transform* ItemSlotSummon::GetItem() const { return item_ ? item_->transform() : nullptr; }

void ItemSlotSummon::PrepareSummon()
{
    if (item_) item_->SetPickable(false);
}

void ItemSlotSummon::UseItemForSummon()
{
    if (particleObj) particleObj->SetActive(true);
    if (_audio) _audio->Play();
    if (item_) engine::Object::Destroy(item_->gameObject());
    ResetQueueItem();
}

void ItemSlotSummon::ForgetItem() { item_ = nullptr; }

void ItemSlotSummon::ResetQueueItem()
{
    item_ = nullptr;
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
