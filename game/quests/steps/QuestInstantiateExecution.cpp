/*
 * Copies a template under a parent, then shifts the copy relative to the local pose it was made
 * with.
 */
#include "game/quests/steps/QuestInstantiateExecution.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

void QuestInstantiateExecution::Execute(const Args&)
{
    if (!objectToSpawn) return;
    engine::GameObject* made = objectToSpawn->Instantiate(parent.get());
    if (!made) return;
    engine::Transform* placed = made->transform();
    // Adds to the pose instead of replacing it: a copy at local (1, 0, 0) with an offset of (0, 2,
    // 0) ends at (1, 2, 0).
    placed->SetLocalPosition(placed->localPosition() + addedLocalPos);
    // The angles are summed axis by axis, which differs from combining two rotations once several
    // axes are involved.
    placed->SetLocalEulerAngles(placed->localEulerAngles() + addedLocalEularRot);
}

void QuestInstantiateExecution::Register()
{
    engine::TypeRegistry::Record<QuestInstantiateExecution>("QuestInstantiateExecution")
        .Base<BaseQuestExecution>()
        .Field("objectToSpawn", &QuestInstantiateExecution::objectToSpawn)
        .Field("parent", &QuestInstantiateExecution::parent)
        .Field("attachToParent", &QuestInstantiateExecution::attachToParent)
        .Field("addedLocalPos", &QuestInstantiateExecution::addedLocalPos)
        .Field("addedLocalEularRot", &QuestInstantiateExecution::addedLocalEularRot);
}
