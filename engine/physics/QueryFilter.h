#pragma once
// Engine-internal: which colliders a query reports.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"

#include <cstdint>
#include <vector>

namespace engine {

// The layer mask and trigger rule of one query, and colliders it skips.
class QueryFilter {
public:
    QueryFilter(std::uint32_t layerMask, QueryTriggerInteraction triggers);
    // True when the query reports this collider.
    bool Accepts(const PhysicsWorld::Entry* entry) const;
    // Skips a collider from now on.
    void Exclude(const PhysicsWorld::Entry* entry) { excluded_.push_back(entry); }

private:
    std::uint32_t layerMask_;
    bool hitTriggers_;
    std::vector<const PhysicsWorld::Entry*> excluded_;
};

} // namespace engine
