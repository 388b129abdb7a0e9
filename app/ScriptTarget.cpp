/*
 * Turns the object and component names of a play script step into live pointers. Find goes through
 * FindObject first, so a missing object and a missing component give different errors.
 */
#include "ScriptTarget.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <typeindex>

engine::GameObject* ScriptTarget::FindObject(const std::string& name, std::string& error)
{
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) error = "no active object is named '" + name + "'";
    return object;
}

bool ScriptTarget::Find(const std::string& object, const std::string& component, ScriptTarget& out, std::string& error)
{
    out.object = FindObject(object, error);
    if (!out.object) return false;
    out.type = engine::TypeRegistry::Find(component);
    // An unregistered type name loops over an empty list and ends in the same error as an absent
    // component. The type must match exactly: a component of a derived class is passed over.
    for (engine::Component* c : out.type ? out.object->components() : std::vector<engine::Component*>{})
        if (std::type_index(typeid(*c)) == out.type->type()) {
            out.component = c;
            return true;
        }
    error = "'" + object + "' has no component '" + component + "'";
    return false;
}
