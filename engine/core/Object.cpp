/*
 * Gives each object its id and alive flag, and forwards destruction and component searches to the
 * World. The flag is held by shared_ptr, so a handle can still read it after the object is freed.
 */
#include "engine/core/Object.h"

#include "engine/core/detail/World.h"

namespace engine {

namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId++), alive_(std::make_shared<bool>(true)), aliveToken_(alive_)
{
}

Object::~Object() { *alive_ = false; }

void Object::Destroy(Object* object)
{
    if (object && !object->destroyed()) World::Get().Destroy(object);
}

std::vector<Component*> Object::AllComponents(bool includeInactive) { return World::Get().AllComponents(includeInactive); }

void Object::ForEachComponent(bool includeInactive, const std::function<void(Component*)>& visit)
{
    World::Get().ForEachComponent(includeInactive, visit);
}

} // namespace engine
