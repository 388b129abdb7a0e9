#pragma once
#include <string>

namespace engine {
class Component;
class GameObject;
class TypeInfo;
} // namespace engine

// The component of a live object that a play script step names.
class ScriptTarget {
public:
    engine::GameObject* object = nullptr;
    engine::Component* component = nullptr;
    const engine::TypeInfo* type = nullptr;

    // The active object of the name, or null with the reason in error.
    static engine::GameObject* FindObject(const std::string& name, std::string& error);
    // The component of the registered type on the active object of the name; false with the reason in error.
    static bool Find(const std::string& object, const std::string& component, ScriptTarget& out, std::string& error);
};
