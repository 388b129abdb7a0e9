/*
 * Records the waypoint's fields in the content registry while registered_ is being initialised at
 * program start, so this type needs no Register call.
 */
#include "game/ui/Waypoint.h"

#include "engine/content/TypeRegistry.h"

const bool Waypoint::registered_ = engine::TypeRegistry::Record<Waypoint>("Waypoint")
                                       .Field("target", &Waypoint::target)
                                       .Field("alsoRotateToTarget", &Waypoint::alsoRotateToTarget)
                                       .Field("duration", &Waypoint::duration)
                                       .Field("easing", &Waypoint::easing);
