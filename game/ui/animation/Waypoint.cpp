/*
 * Registers the stop's four fields as a plain record, so content can fill them in by name.
 */
#include "game/ui/animation/Waypoint.h"

#include "engine/content/TypeRegistry.h"

void Waypoint::Register()
{
    engine::TypeRegistry::Record<Waypoint>("Waypoint")
        .Field("target", &Waypoint::target)
        .Field("alsoRotateToTarget", &Waypoint::alsoRotateToTarget)
        .Field("duration", &Waypoint::duration)
        .Field("easing", &Waypoint::easing);
}
