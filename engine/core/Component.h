#pragma once
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// A part of a game object. The creation handler runs once the object is active in the hierarchy.
class Component : public Object {
public:
    // The object this component is attached to.
    GameObject* gameObject() const { return gameObject_; }
    // The transform of that object.
    Transform* transform() const;
    // The first component of kind T on the same object, or null.
    template <class T> T* GetComponent() const;
    // True when the object's tag equals the given one.
    bool CompareTag(std::string_view tag) const;
    // True once the creation handler has run.
    bool created() const { return created_; }

    const std::string& name() const override;
    void SetName(std::string name) override;

    // Runs after a play script wrote one of the component's registered fields (the runner calls it).
    virtual void OnFieldWritten() {}

protected:
    Component() : Object("") {}
    // Creation handler: runs once, synchronously, when the component first exists on an active object.
    virtual void OnCreate() {}
    // Destruction handler: runs once when a created component is destroyed.
    virtual void OnDestroyed() {}
    // Runs after the object, or one of its ancestors, moved to another parent.
    virtual void OnTransformParentChanged() {}
    // Runs after a child of the object joined, left, moved among its siblings, was switched on or off or was destroyed.
    virtual void OnTransformChildrenChanged() {}

private:
    GameObject* gameObject_ = nullptr;
    bool created_ = false;
    bool destroyHandled_ = false;

    friend class World;
    friend class GameObject;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
} // namespace engine
