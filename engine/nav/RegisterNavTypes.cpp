/*
 * Registers the two navigation components by calling each type's own Register.
 */
#include "engine/nav/RegisterNavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavTypes()
{
    NavMeshAgent::Register();
    NavMeshSurface::Register();
}

} // namespace engine
