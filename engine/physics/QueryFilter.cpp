/*
 * Decides whether a query may report a collider, from its layer, its trigger flag and a list of
 * exclusions. The global trigger setting is read once, at construction, so a later change to it
 * does not affect an existing filter.
 */
#include "engine/physics/QueryFilter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

#include <algorithm>

namespace engine {

QueryFilter::QueryFilter(std::uint32_t layerMask, QueryTriggerInteraction triggers)
    : layerMask_(layerMask), hitTriggers_(triggers == QueryTriggerInteraction::Collide ||
                                          (triggers == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Get().queriesHitTriggers))
{
}

bool QueryFilter::Accepts(const PhysicsWorld::Entry* entry) const
{
    // This test comes first because the later ones dereference the entry, so callers may pass
    // null.
    if (!entry || entry->collider->destroyed()) return false;
    if (!Layers::Contains(layerMask_, entry->collider->gameObject()->layer())) return false;
    if (entry->collider->isTrigger() && !hitTriggers_) return false;
    return std::find(excluded_.begin(), excluded_.end(), entry) == excluded_.end();
}

} // namespace engine
