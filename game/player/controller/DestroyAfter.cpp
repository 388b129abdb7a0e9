/*
 * Sets a deadline at start and destroys the object in the first update past it.
 */
#include "game/player/controller/DestroyAfter.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

namespace Trekkor::Utils {

void DestroyAfter::OnStart() { destroyTime_ = engine::Time::time() + lifeTime; }

void DestroyAfter::OnUpdate()
{
    // The deadline is infinite until OnStart, so an earlier update cannot destroy the object.
    if (destroyTime_ < engine::Time::time()) engine::Object::Destroy(gameObject());
}

void DestroyAfter::Register()
{
    engine::TypeRegistry::Component<DestroyAfter>("Trekkor::Utils::DestroyAfter").Field("lifeTime", &DestroyAfter::lifeTime);
}

} // namespace Trekkor::Utils
