/*
 * Keeps queues of ready-made objects under one inactive parent and hands them out by pool name.
 * Scene start and RegisterPool fill the queues, SpawnFromPool takes an object from the front and
 * places it, and BackToPool hides it and finds its pool again through the object's name. An object
 * renamed while it is out therefore does not return to its own queue. Spawning and giving back
 * work on the pools in poolsByName, not on the declared list.
 */
#include "game/core/utility/ObjectPoolManager.h"

#include "engine/core/Log.h"

#include <algorithm>

void ObjectPoolManager::PoolObject::FillPool(bool active, const CreatedAction& onCreated)
{
    // A StartSize of zero or less makes nothing; the pool then grows one object at a time in
    // TakeFromPool.
    for (int i = 0; i < StartSize; ++i) {
        engine::GameObject* made = InstantiatePooled(active, onCreated);
        if (made) _pooledObject.emplace_back(made);
    }
}

engine::GameObject* ObjectPoolManager::PoolObject::InstantiatePooled(bool active, const CreatedAction& onCreated) const
{
    engine::GameObject* copy = Template ? Template->Instantiate() : nullptr;
    if (!copy) {
        engine::Log::Error("object pool '{}' has no template to copy", Name);
        return nullptr;
    }
    copy->SetActive(active);
    // This name is the key BackToPool uses to find the pool, so it must equal the pool's key in
    // poolsByName.
    copy->SetName(Name);
    // Runs last, so the callback sees the object with its name and active flag already set.
    if (onCreated) onCreated(copy);
    return copy;
}

engine::GameObject* ObjectPoolManager::PoolObject::TakeFromPool(const CreatedAction& onCreated)
{
    engine::GameObject* taken = nullptr;
    // Entries whose reference yields null are dropped on the way: with [dead, A, B] the caller
    // gets A and B stays queued.
    while (!taken && !_pooledObject.empty()) {
        taken = _pooledObject.front().get();
        _pooledObject.pop_front();
    }
    // An exhausted pool makes one more object instead of failing, so StartSize is no upper limit.
    if (!taken) taken = InstantiatePooled(false, onCreated);
    // In rotation mode [A, B, C] hands out A and becomes [B, C, A], so the fourth spawn gets A
    // again even if it is still in use.
    if (taken && ReuseTemplate) _pooledObject.emplace_back(taken);
    return taken;
}

void ObjectPoolManager::PoolObject::ReturnToQueue(engine::GameObject* object)
{
    // In rotation mode the object is already back in the queue since TakeFromPool, so adding it
    // here would list it twice.
    if (!object || object->destroyed() || ReuseTemplate) return;
    // Giving the same object back twice must not queue it twice, or two later spawns would share
    // it. The search is linear in the queue's length.
    if (std::any_of(_pooledObject.begin(), _pooledObject.end(), [object](const auto& queued) { return queued.get() == object; })) return;
    _pooledObject.emplace_back(object);
}

engine::Transform* ObjectPoolManager::GetOrCreatePoolParent()
{
    // A parent assigned in the scene is used as it is; a new one is made only when the reference
    // is empty.
    if (!_parentObjectPool) {
        engine::GameObject* parent = engine::GameObject::Create("Parent Object Pool");
        parent->transform()->SetParent(transform(), false);
        parent->SetActive(false);
        _parentObjectPool = parent->transform();
    }
    return _parentObjectPool.get();
}

void ObjectPoolManager::ParentUnderPool(engine::GameObject* object) { object->transform()->SetParent(GetOrCreatePoolParent(), false); }

void ObjectPoolManager::PrewarmPools()
{
    const CreatedAction parentUnderPool = [this](engine::GameObject* made) { ParentUnderPool(made); };
    for (PoolObject& pool : _listPrePoolObject) {
        // Such a pool is not registered at all, so spawning by its name returns null. RegisterPool
        // differs: with a size of 0 it registers an empty pool that grows on demand.
        if (pool.StartSize <= 0) continue;
        // The first pool to take a name keeps it, including one added through RegisterPool before
        // this runs.
        if (poolsByName.count(pool.Name)) {
            engine::Log::Error("'{}': a second object pool named '{}' is ignored", name(), pool.Name);
            continue;
        }
        pool.FillPool(false, parentUnderPool);
        // Stores a copy, queue included. It must come after FillPool, and later changes to the
        // declared entry do not reach the registered pool.
        poolsByName.emplace(pool.Name, pool);
    }
}

void ObjectPoolManager::OnStart() { PrewarmPools(); }

void ObjectPoolManager::RegisterPool(const std::string& name, std::shared_ptr<engine::Template> templateObject, int startSize, bool reuse)
{
    if (poolsByName.count(name)) return;
    PoolObject pool{name, std::move(templateObject), startSize, reuse, {}};
    pool.FillPool(false, [this](engine::GameObject* made) { ParentUnderPool(made); });
    poolsByName.emplace(name, std::move(pool));
}

void ObjectPoolManager::RegisterPool(std::shared_ptr<engine::Template> templateObject, int startSize, bool reuse)
{
    // The name is read before the pointer is moved away in the next call.
    std::string name = templateObject ? templateObject->name() : std::string();
    RegisterPool(name, std::move(templateObject), startSize, reuse);
}

bool ObjectPoolManager::IsPoolExists(const std::string& name) const { return poolsByName.count(name) > 0; }

engine::GameObject* ObjectPoolManager::SpawnFromPool(const std::string& name, bool active, engine::Transform* parent,
                                                     std::optional<glm::vec3> position, std::optional<glm::vec3> rotation,
                                                     std::optional<glm::vec3> scale)
{
    auto found = poolsByName.find(name);
    if (found == poolsByName.end()) return nullptr;
    // No callback is needed to park a newly made object, since it gets its real parent just below.
    engine::GameObject* object = found->second.TakeFromPool({});
    if (!object) return nullptr;
    object->transform()->SetParent(parent, false);
    // Position, rotation and scale are all written even when not given, so nothing is left from
    // the object's previous use.
    object->transform()->SetLocalPosition(position.value_or(glm::vec3(0.0f)));
    object->transform()->SetLocalEulerAngles(rotation.value_or(glm::vec3(0.0f)));
    object->transform()->SetLocalScale(scale.value_or(glm::vec3(1.0f)));
    // Comes last, so the object is already in place when it becomes active.
    object->SetActive(active);
    return object;
}

void ObjectPoolManager::BackToPool(engine::GameObject* object)
{
    if (!object || object->destroyed()) return;
    object->SetActive(false);
    object->transform()->SetParent(GetOrCreatePoolParent(), false);
    auto found = poolsByName.find(object->name());
    // Without a pool of that name the object just stays hidden under the pool parent.
    if (found != poolsByName.end()) found->second.ReturnToQueue(object);
}

void ObjectPoolManager::Register()
{
    engine::TypeRegistry::Record<PoolObject>("ObjectPoolManager::PoolObject")
        .Field("Name", &PoolObject::Name)
        .Field("Template", &PoolObject::Template)
        .Field("StartSize", &PoolObject::StartSize)
        .Field("ReuseTemplate", &PoolObject::ReuseTemplate);
    engine::TypeRegistry::Component<ObjectPoolManager>("ObjectPoolManager")
        .Field("_parentObjectPool", &ObjectPoolManager::_parentObjectPool)
        .Field("_listPrePoolObject", &ObjectPoolManager::_listPrePoolObject);
}
