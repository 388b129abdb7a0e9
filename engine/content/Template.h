#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Transform;

// An authored object tree loaded by path, copied into the scene on demand.
class Template {
public:
    // A template of the object tree root, read from file at the content path.
    Template(std::string path, std::string file, nlohmann::json root);
    ~Template();

    // The content path it was loaded from.
    const std::string& path() const { return path_; }
    // The object tree as authored.
    const nlohmann::json& root() const { return *root_; }
    // Makes a copy in the active scene (under parent when given); creation handlers run before this
    // returns. Faults met on the way are logged and also put in errors.
    GameObject* Instantiate(Transform* parent, std::vector<std::string>& errors) const;
    // The same, with the faults only logged.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The root object's name; empty when it has none.
    std::string name() const;
    // True when the root object carries a component of the named type.
    bool RootHasComponent(const std::string& type) const;
    // Reads the root's fields for component type T into a detached instance, without making any object
    // (references are left empty). Null when the root has no such component.
    template <class T> std::unique_ptr<T> PeekComponent(const std::string& type) const;

private:
    const nlohmann::json* RootComponent(const std::string& type) const;
    void PeekInto(void* component, const std::string& type) const;

    std::string path_;
    std::string file_;
    std::unique_ptr<const nlohmann::json> root_;
};

template <class T> std::unique_ptr<T> Template::PeekComponent(const std::string& type) const
{
    if (!RootHasComponent(type)) return nullptr;
    std::unique_ptr<T> component(new T());
    PeekInto(component.get(), type);
    return component;
}

} // namespace engine
