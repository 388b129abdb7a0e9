#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// Base of everything that lives in a scene: a name, an instance id and a destroyed state.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The object's name (a component answers its game object's name).
    virtual const std::string& name() const { return name_; }
    // Renames the object (a component renames its game object).
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // A number unique to this object for the whole run.
    std::int64_t instanceId() const { return instanceId_; }
    // True once Destroy was called: the object counts as absent from then on.
    bool destroyed() const { return !*alive_; }
    // Token that reads false once the object is destroyed; handles share it.
    const std::shared_ptr<const bool>& aliveToken() const { return aliveToken_; }

    // Destroys a game object (with its children) or a component; handlers and freeing follow at the end of the frame.
    static void Destroy(Object* object);

    // Every component of kind T in the loaded scenes, in hierarchy order (inactive objects only when asked).
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The same into found (cleared first), reusing its storage.
    template <class T> static void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false);
    // The first component of kind T in the loaded scenes, or null.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);

protected:
    explicit Object(std::string name);

private:
    void MarkDestroyed() { *alive_ = false; }
    static std::vector<Component*> AllComponents(bool includeInactive);
    static void ForEachComponent(bool includeInactive, const std::function<void(Component*)>& visit);

    std::string name_;
    std::int64_t instanceId_;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<const bool> aliveToken_;

    friend class World;
};

template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> found;
    FindObjectsOfType(found, includeInactive);
    return found;
}

template <class T> void Object::FindObjectsOfType(std::vector<T*>& found, bool includeInactive)
{
    found.clear();
    ForEachComponent(includeInactive, [&found](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    });
}

template <class T> T* Object::FindObjectOfType(bool includeInactive)
{
    for (Component* c : AllComponents(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

} // namespace engine
