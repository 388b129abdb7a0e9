/*
 * Builds game objects around a transform and passes active-state and hierarchy changes on to their
 * components. An object owns its components, while the World adopts the object itself and is told
 * of components added later. Destroyed components can still sit in the list, so the walks over it
 * skip them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    // The transform is wired by hand, not through AddComponent, so that transform_ is set and it
    // is first in the list before the World gets the object.
    auto transform = std::unique_ptr<Component>(new Transform());
    transform->gameObject_ = object.get();
    object->transform_ = static_cast<Transform*>(transform.get());
    object->components_.push_back(std::move(transform));
    return World::Get().Adopt(std::move(object));
}

GameObject* GameObject::Find(std::string_view name)
{
    for (Component* c : World::Get().AllComponents(false))
        if (dynamic_cast<Transform*>(c) && c->name() == name) return c->gameObject();
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component)
{
    component->gameObject_ = this;
    Component* raw = component.get();
    // The move empties the pointer, hence raw; the owner is set earlier because handlers may run
    // inside ComponentAdded.
    components_.push_back(std::move(component));
    World::Get().ComponentAdded(raw);
    return raw;
}

std::vector<Component*> GameObject::components() const
{
    std::vector<Component*> live;
    for (const auto& c : components_)
        if (!c->destroyed()) live.push_back(c.get());
    return live;
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().RefreshHierarchy(this);
    if (GameObject* parent = parentObject()) parent->ChildrenChanged();
}

void GameObject::ChildrenChanged() const
{
    // Walks by index and reads the size again each pass, because a handler may add components and
    // reallocate the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); !c->destroyed()) c->OnTransformChildrenChanged();
}

void GameObject::ParentChanged() const
{
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i].get(); !c->destroyed()) c->OnTransformParentChanged();
    for (Transform* child : transform_->children()) child->gameObject()->ParentChanged();
}

GameObject* GameObject::parentObject() const { return transform_->parent() ? transform_->parent()->gameObject() : nullptr; }

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::CollectInChildren(std::vector<Component*>& out, bool includeInactive) const
{
    // An inactive object cuts off its whole subtree here unless inactive ones are wanted.
    if (destroyed() || (!includeInactive && !activeInHierarchy_)) return;
    for (const auto& c : components_)
        if (!c->destroyed()) out.push_back(c.get());
    for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren(out, includeInactive);
}

} // namespace engine
