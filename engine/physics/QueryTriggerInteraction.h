#pragma once

namespace engine {

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal = 0, // as Physics::queriesHitTriggers says
    Ignore = 1, // never
    Collide = 2, // always
};

} // namespace engine
