#include "game/museum/combine/CombineSlot.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/museum/combine/MonsterCombineScript.h"
#include "game/player/held/PickablesScript.h"

namespace {

PickablesScript* PickableOf(engine::Collider* collider)
{
    return collider ? collider->gameObject()->GetComponentInParent<PickablesScript>() : nullptr;
}

} // namespace

bool CombineSlot::AltarBusy() const { return combineScript && combineScript->isProcessing; }

void CombineSlot::OnTriggerEnter(engine::Collider* other)
{
    if (AltarBusy()) return;
    PickablesScript* pickable = PickableOf(other);
    if (pickable && pickable != _pickableScript.get()) RegisterSlotItem(pickable);
}

void CombineSlot::OnTriggerExit(engine::Collider* other)
{
    if (AltarBusy()) return;
    PickablesScript* pickable = PickableOf(other);
    if (pickable && pickable == _pickableScript.get()) ResetQueueItem();
}

void CombineSlot::RegisterSlotItem(PickablesScript* pickable)
{
    _pickableScript = pickable;
    if (combineScript) combineScript->AddItemCollected(index, pickable);
}

engine::Transform* CombineSlot::GetItem() const { return _pickableScript ? _pickableScript->transform() : nullptr; }

void CombineSlot::PrepareSummon()
{
    if (_pickableScript) _pickableScript->SetPickable(false);
}

void CombineSlot::UseItemForSummon()
{
    if (particleObj) particleObj->SetActive(true);
    DestroyItem();
    ResetQueueItem();
}

void CombineSlot::ResetQueueItem()
{
    _pickableScript.Reset();
    if (combineScript) combineScript->RemoveItemCollected(index);
}

void CombineSlot::DestroyItem()
{
    if (_pickableScript) engine::Object::Destroy(_pickableScript->gameObject());
}

void CombineSlot::Register()
{
    engine::TypeRegistry::Component<CombineSlot>("CombineSlot")
        .Field("combineScript", &CombineSlot::combineScript)
        .Field("particleObj", &CombineSlot::particleObj)
        .Field("index", &CombineSlot::index);
}
