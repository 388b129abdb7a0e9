#pragma once
#include "engine/core/AsyncLoad.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/detail/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// The engine's state behind the public classes: objects, scenes, lifecycle and the frame passes.
class World {
public:
    // The one world of the run.
    static World& Get();

    // Adopts a new object into the scene being built or the active scene.
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    // Runs the lifecycle of a component just added.
    void ComponentAdded(Component* component);
    // Marks an object absent at once and queues its handlers and freeing for the end of the frame.
    void Destroy(Object* object);
    // Applies a change of active state to an object and its descendants.
    void RefreshHierarchy(GameObject* object);
    // Applies a change of a behaviour's enabled flag.
    void RefreshBehaviour(Behaviour* behaviour);
    // Moves an object and its descendants to a scene.
    void MoveToScene(GameObject* object, Scene* scene);
    // Every live component in the loaded scenes and the persistent scene, in hierarchy order.
    std::vector<Component*> AllComponents(bool includeInactive) const;
    // Calls visit with each of them, in the same order.
    void ForEachComponent(bool includeInactive, const std::function<void(Component*)>& visit) const;

    // Defers creation handlers of new objects until the matching EndConstruction.
    void BeginConstruction(Scene* target);
    // Runs the deferred creation and enable handlers in creation order.
    void EndConstruction();

    // Loads a scene through the scene builder.
    Scene* LoadScene(const std::string& name, LoadSceneMode mode);
    // Queues an asynchronous load.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    // Makes an empty loaded scene.
    Scene* CreateScene(const std::string& name);
    // Unloads a scene: its objects' handlers run now, freeing follows at the end of the frame.
    bool UnloadScene(Scene* scene);
    // Moves a root object into the persistent scene.
    void MakePersistent(GameObject* object);
    // Loaded scenes in order.
    std::vector<Scene*> loadedScenes() const;
    // The persistent scene, made on first use.
    Scene* persistentScene();
    // The active scene (made when none is loaded).
    Scene* activeScene();
    // Sets the active scene.
    bool SetActiveScene(Scene* scene);
    // Where scenes come from.
    SceneManager::SceneSource source;
    // Raised after a scene load.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    // Raised after a scene unload.
    Event<Scene&> sceneUnloaded;

    // Runs one frame of the given real length.
    void RunFrame(float unscaledDelta);
    // Destroys every object and scene, ends every routine and resets the clock.
    void Shutdown();
    // The routines of all behaviours.
    RoutineScheduler& routines() { return routines_; }
    // Raised at the start of each frame, before the physics steps (input devices update here).
    Event<> frameStarted;
    // Raised after the behaviours' physics step handlers of each step (the physics world steps here).
    Event<float> physicsStepped;
    // Raised at the end of each frame, after the end-of-frame routines and before the destructions.
    Event<> frameEnding;

    // The passes of a frame that call behaviours.
    enum class Pass { PhysicsStep, Update, LateUpdate };
    // Takes a behaviour out of a pass for good (it does not override that handler).
    void LeavePass(Behaviour* behaviour, Pass pass);

private:
    World() = default;
    void Activate(Component* component);
    void Enable(Behaviour* behaviour);
    void Disable(Behaviour* behaviour);
    void AddToUpdate(Behaviour* behaviour);
    void RemoveFromUpdate(Behaviour* behaviour);
    void Unlist(Behaviour* behaviour, int pass);
    void RunStarts();
    template <Pass P> void RunPass();
    Scene* Build(const std::string& name, LoadSceneMode mode, const SceneManager::SceneBuilder& build);
    template <class C> void Call(C* target, void (C::*handler)());
    void RunDestroyHandlers(GameObject* object);
    void RunDestroyHandlers(Component* component);
    void FinishDestroys();
    void Unlink(const std::vector<GameObject*>& tops);
    void FreeTree(GameObject* object);
    void Mark(GameObject* object);
    void StepAsyncLoads();
    void Visit(GameObject* object, bool includeInactive, const std::function<void(Component*)>& visit) const;

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> unloaded_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;

    // The behaviours each pass calls, in order; removed ones leave holes until the pass is over.
    struct PassList {
        std::vector<Behaviour*> members;
        bool holes = false;
    };
    static constexpr int kPassCount = 3;
    PassList passes_[kPassCount];
    int passDepth_ = 0;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    int constructionDepth_ = 0;
    Scene* constructionTarget_ = nullptr;
    std::vector<Ref<GameObject>> constructed_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    RoutineScheduler routines_;
    float physicsAccumulator_ = 0.0f;
};

} // namespace engine
