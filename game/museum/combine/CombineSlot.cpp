/*
 * Tracks which pickable lies in the slot's trigger volume and mirrors it into the altar's entry of
 * the same index. While a combination runs, trigger events are ignored and the altar drives the
 * slot instead: PrepareSummon first, then either UseItemForSummon or RestoreItem.
 */
#include "game/museum/combine/CombineSlot.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/museum/combine/MonsterCombineScript.h"
#include "game/player/held/PickablesScript.h"

namespace {

// Searches the parents too, since the collider may sit on a child of the pickable.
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
    // Only the current item clears the slot: if B took over from A, A leaving afterwards changes
    // nothing.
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
    if (!_pickableScript) return;
    // The scale has to be read before the altar starts its shrink tween, or RestoreItem would
    // bring back a smaller jar.
    itemScale_ = _pickableScript->transform()->localScale();
    _pickableScript->SetPickable(false);
}

void CombineSlot::RestoreItem()
{
    if (!_pickableScript) return;
    // Tweens end first, as a running shrink would overwrite the restored scale.
    engine::Tween::CancelAll(_pickableScript->gameObject());
    _pickableScript->transform()->SetLocalScale(itemScale_);
    _pickableScript->SetPickable(true);
}

void CombineSlot::UseItemForSummon()
{
    if (particleObj) particleObj->SetActive(true);
    // Destroying comes before forgetting, because DestroyItem needs the reference that
    // ResetQueueItem clears.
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
