#pragma once
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/scenes/SceneInstance.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The scene's named pools of objects made from templates: spawned by pool name, given back by object name.
class ObjectPoolManager : public SceneInstance<ObjectPoolManager> {
public:
    // Runs on an object the pool has just made.
    using CreatedAction = std::function<void(engine::GameObject*)>;

    // One pool.
    struct PoolObject {
        // The pool's name, given to every object it makes.
        std::string Name;
        // What the pool copies.
        std::shared_ptr<engine::Template> Template;
        // Objects made when the pool is filled.
        int StartSize = 0;
        // Rotation mode: a handed-out object stays in the queue and objects are reused in turn.
        bool ReuseTemplate = false;
        // The objects waiting to be handed out, oldest first.
        std::deque<engine::Ref<engine::GameObject>> _pooledObject;

        // Makes StartSize objects and queues them.
        void FillPool(bool active, const CreatedAction& onCreated);
        // The next live object of the queue (dead ones are dropped), or a new one when none is left.
        engine::GameObject* TakeFromPool(const CreatedAction& onCreated);
        // Queues a given-back object (not in rotation mode, and only once).
        void ReturnToQueue(engine::GameObject* object);
        // Copies the template, sets the copy's active flag and name, then runs the callback on it.
        engine::GameObject* InstantiatePooled(bool active, const CreatedAction& onCreated) const;
    };

    // Parent of idle pooled objects; made on first need.
    engine::Ref<engine::Transform> _parentObjectPool;
    // Pools declared in the scene, filled when the scene starts.
    std::vector<PoolObject> _listPrePoolObject;

    // Registers and fills a pool; nothing happens when one of that name exists.
    void RegisterPool(const std::string& name, std::shared_ptr<engine::Template> templateObject, int startSize, bool reuse);
    // The same, named after the template's object.
    void RegisterPool(std::shared_ptr<engine::Template> templateObject, int startSize, bool reuse);
    // True when a pool of that name is registered.
    bool IsPoolExists(const std::string& name) const;
    // An object of the named pool placed under parent with the given local placement (zero rotation and
    // position, unit scale by default) and active flag; null when no pool has the name.
    engine::GameObject* SpawnFromPool(const std::string& name, bool active, engine::Transform* parent,
                                      std::optional<glm::vec3> position = std::nullopt, std::optional<glm::vec3> rotation = std::nullopt,
                                      std::optional<glm::vec3> scale = std::nullopt);
    // Hides an object under the pool parent and queues it on the pool of its name.
    void BackToPool(engine::GameObject* object);
    // The pool parent, made (inactive, under this object) when missing.
    engine::Transform* GetOrCreatePoolParent();

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once when the scene starts: fills the declared pools.
    void OnStart() override;

private:
    void PrewarmPools();
    // Puts a new object under the pool parent.
    void ParentUnderPool(engine::GameObject* object);

    std::map<std::string, PoolObject> poolsByName;
};
