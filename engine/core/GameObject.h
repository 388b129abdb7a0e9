#pragma once
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Scene;
class Transform;

// An object in a scene: a transform, components, an active state, a layer and a tag.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Makes a new active object at the root of the scene being built, else of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // The first active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);

    // Adds a component of kind T; its creation handler runs before this returns when the object is active.
    template <class T, class... A> T* AddComponent(A&&... args);
    // Adds a component made elsewhere (by the type registry); same lifecycle as AddComponent.
    Component* AddComponent(std::unique_ptr<Component> component);
    // The first live component of kind T, or null.
    template <class T> T* GetComponent() const;
    // Every live component of kind T on this object.
    template <class T> std::vector<T*> GetComponents() const;
    // The first component of kind T on this object or its descendants, depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    // Every component of kind T on this object and its descendants, depth first.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first component of kind T on this object or its ancestors.
    template <class T> T* GetComponentInParent() const;
    // The live components in the order they were added (the transform first).
    std::vector<Component*> components() const;

    // The parent's object, or null at the root.
    GameObject* parentObject() const;
    // The object's transform.
    Transform* transform() const { return transform_; }
    // The scene the object belongs to.
    Scene* scene() const { return scene_; }
    // The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    // True when the object and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Sets the own active flag; enable or disable handlers follow below it.
    void SetActive(bool active);
    // The physics layer, 0 to 31.
    int layer() const { return layer_; }
    // Sets the physics layer (clamped to 0..31).
    void SetLayer(int layer);
    // The tag ("Untagged" by default).
    const std::string& tag() const { return tag_; }
    // Sets the tag.
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // True when the tag equals the given one.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

private:
    explicit GameObject(std::string name);
    void CollectInChildren(std::vector<Component*>& out, bool includeInactive) const;
    // Runs the children-changed handler of each live component.
    void ChildrenChanged() const;
    // Runs the parent-changed handler of each live component here and below.
    void ParentChanged() const;
    // The component as a T when it is live and of kind T, else null.
    template <class T> static T* Match(Component* c);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool constructing_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";

    friend class World;
    friend class Transform;
};

} // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T> T* GameObject::Match(Component* c) { return c->destroyed() ? nullptr : dynamic_cast<T*>(c); }

template <class T, class... A> T* GameObject::AddComponent(A&&... args)
{
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T(std::forward<A>(args)...))));
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& c : components_)
        if (T* found = Match<T>(c.get())) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& c : components_)
        if (T* match = Match<T>(c.get())) found.push_back(match);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T> T* GameObject::GetComponentInParent() const
{
    for (const GameObject* g = this; g; g = g->parentObject())
        if (T* found = g->GetComponent<T>()) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<Component*> all;
    CollectInChildren(all, includeInactive);
    std::vector<T*> found;
    for (Component* c : all)
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
}

} // namespace engine
