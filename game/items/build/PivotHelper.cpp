/*
 * Frees a ghost from its temporary pivot parent and disposes of that parent shortly afterwards.
 */
#include "game/items/build/PivotHelper.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace BuildSystem {

namespace {

engine::Routine DestroyLater(engine::GameObject* object)
{
    co_await engine::Wait::Seconds(0.1f);
    engine::Object::Destroy(object);
}

} // namespace

engine::Transform* PivotHelper::DeletePivot()
{
    const auto children = transform()->children();
    engine::Transform* child = children.empty() ? nullptr : children.front();
    // Detached right away, before the delayed destruction, so the child does not go down with its
    // parent. A pivot without children is still destroyed.
    if (child) child->SetParent(nullptr, true);
    StartRoutine(DestroyLater(gameObject()));
    return child;
}

void PivotHelper::Register() { engine::TypeRegistry::Component<PivotHelper>("BuildSystem::PivotHelper"); }

} // namespace BuildSystem
