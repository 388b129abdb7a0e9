/*
 * Owns the objects and scenes, carries components through their life and runs the frame. Adopt and
 * Activate bring things in; Destroy only marks and queues them, and FinishDestroys runs the
 * handlers and frees the memory at the end of the frame. While a scene is built its objects are
 * held back, then activated together by EndConstruction. Handlers may add, disable or destroy
 * things while a loop is running, so the loops work on copies, moved-out lists or lists with
 * holes.
 */
#include "engine/core/detail/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

namespace engine {

World& World::Get()
{
    static World world;
    return world;
}

// ---- lifecycle ---------------------------------------------------------------

template <class C> void World::Call(C* target, void (C::*handler)())
{
    // An error derived from std::exception ends here as a log line, so the caller can finish its
    // own bookkeeping and go on to the next component.
    try {
        (target->*handler)();
    } catch (const std::exception& e) {
        Log::Error("error in a handler of '{}': {}", target->name(), e.what());
    }
}

GameObject* World::Adopt(std::unique_ptr<GameObject> object)
{
    GameObject* raw = object.get();
    // During a build, new objects go to the scene being built, even when an additive load leaves
    // another scene active.
    Scene* scene = constructionTarget_ ? constructionTarget_ : activeScene();
    raw->scene_ = scene;
    scene->roots_.push_back(raw->transform_);
    objects_.emplace(raw, std::move(object));
    if (constructionDepth_ > 0) {
        // The flag makes Activate hold the object's components back until EndConstruction clears
        // it.
        raw->constructing_ = true;
        constructed_.emplace_back(raw);
    }
    return raw;
}

void World::ComponentAdded(Component* component)
{
    // A component added to a destroyed object is absent with it.
    if (component->gameObject_->destroyed()) component->MarkDestroyed();
    Activate(component);
}

void World::Activate(Component* component)
{
    GameObject* object = component->gameObject_;
    // Calling this too early does no harm: the component is activated by a later call, once its
    // object is built and active.
    if (component->destroyed() || object->constructing_ || !object->activeInHierarchy_) return;
    if (!component->created_) {
        component->created_ = true;
        Call(component, &Component::OnCreate);
        // OnCreate may have destroyed the component or switched its object off, in which case
        // OnEnable must not follow.
        if (component->destroyed() || !object->activeInHierarchy_) return;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (behaviour && behaviour->enabled_ && !behaviour->live_) Enable(behaviour);
}

void World::Enable(Behaviour* behaviour)
{
    // Set before the handler runs, so that a nested Activate does not enable twice and a behaviour
    // that disables itself in OnEnable gets its OnDisable.
    behaviour->live_ = true;
    Call(behaviour, &Behaviour::OnEnable);
    if (!behaviour->live_ || behaviour->destroyed()) return;
    // A behaviour enabled for the first time waits for RunStarts, so that OnStart precedes its
    // first update; one that has started joins the passes at once.
    if (behaviour->started_) AddToUpdate(behaviour);
    else pendingStart_.emplace_back(behaviour);
}

void World::Disable(Behaviour* behaviour)
{
    if (!behaviour->live_) return;
    // Cleared before the handler, so a nested call returns at the test above and OnDisable runs
    // once.
    behaviour->live_ = false;
    RemoveFromUpdate(behaviour);
    Call(behaviour, &Behaviour::OnDisable);
}

void World::RefreshBehaviour(Behaviour* behaviour)
{
    if (behaviour->destroyed()) return;
    if (behaviour->enabled_) Activate(behaviour);
    else Disable(behaviour);
}

void World::RefreshHierarchy(GameObject* object)
{
    Transform* parent = object->transform_->parent();
    bool now = object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // If this object's state stays the same, nothing changes for its descendants either, so the
    // walk ends here.
    if (now == object->activeInHierarchy_) return;
    object->activeInHierarchy_ = now;
    // A copy, because the handlers called below may add components.
    auto components = object->components();
    for (Component* c : components) {
        if (now) {
            Activate(c);
        } else if (auto* b = dynamic_cast<Behaviour*>(c)) {
            // Switching an object off ends its routines, whereas disabling only the behaviour goes
            // through RefreshBehaviour and leaves them running.
            routines_.StopAll(b);
            Disable(b);
        }
    }
    auto children = object->transform_->children();
    for (Transform* child : children) RefreshHierarchy(child->gameObject());
}

void World::BeginConstruction(Scene* target)
{
    // Only the outermost construction sets the target; nested ones build into the same scene.
    if (constructionDepth_++ == 0) constructionTarget_ = target;
}

void World::EndConstruction()
{
    if (--constructionDepth_ > 0) return;
    constructionTarget_ = nullptr;
    // Moved out so that objects built by the handlers below gather in a fresh list instead of
    // growing the one being walked.
    auto built = std::move(constructed_);
    constructed_.clear();
    // All flags are cleared before the first handler runs, so a handler can activate another
    // object of the same build without it being held back.
    for (auto& ref : built)
        if (ref) ref->constructing_ = false;
    for (auto& ref : built) {
        // Tested again for each object, since the handlers of an earlier one may have destroyed it
        // or switched it off.
        if (!ref || !ref->activeInHierarchy_) continue;
        for (Component* c : ref->components()) Activate(c);
    }
}

// ---- frame passes --------------------------------------------------------------

void World::AddToUpdate(Behaviour* behaviour)
{
    for (int p = 0; p < kPassCount; ++p) {
        int& slot = behaviour->passSlots_[p];
        // A slot of 0 or more means already listed. A pass given up through LeavePass is not
        // joined again when the behaviour is enabled anew.
        if (slot >= 0 || (behaviour->leftPasses_ & (1u << p))) continue;
        slot = static_cast<int>(passes_[p].members.size());
        passes_[p].members.push_back(behaviour);
    }
}

void World::RemoveFromUpdate(Behaviour* behaviour)
{
    for (int p = 0; p < kPassCount; ++p) Unlist(behaviour, p);
}

void World::Unlist(Behaviour* behaviour, int pass)
{
    int& slot = behaviour->passSlots_[pass];
    if (slot < 0) return;
    // A hole is left because erasing would shift the entries that a running pass is indexing and
    // make the slots of later behaviours wrong.
    passes_[pass].members[static_cast<std::size_t>(slot)] = nullptr;
    passes_[pass].holes = true;
    slot = -1;
}

void World::LeavePass(Behaviour* behaviour, Pass pass)
{
    const auto p = static_cast<int>(pass);
    // Each pass has its own bit, so pass 2 sets the value 4.
    behaviour->leftPasses_ |= static_cast<unsigned char>(1u << p);
    Unlist(behaviour, p);
}

void World::RunStarts()
{
    // Behaviours enabled by an OnStart handler go into the emptied list and start in the next
    // frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        // Enabling, disabling and enabling again before the first start queues a behaviour twice;
        // started_ lets the second entry pass. One that is off now is dropped and queued again
        // when enabled.
        if (!b || !b->live_ || b->started_) continue;
        // Set before the call, so that a behaviour re-enabled within OnStart joins the passes
        // instead of being queued for another start.
        b->started_ = true;
        Call(b, &Behaviour::OnStart);
        if (b->live_ && !b->destroyed()) AddToUpdate(b);
    }
}

template <World::Pass P> void World::RunPass()
{
    constexpr void (Behaviour::*handler)() = P == Pass::PhysicsStep ? &Behaviour::OnPhysicsStep
                                             : P == Pass::Update    ? &Behaviour::OnUpdate
                                                                    : &Behaviour::OnLateUpdate;
    PassList& list = passes_[static_cast<int>(P)];
    ++passDepth_;
    // Behaviours that join during the pass wait for the next one.
    const std::size_t count = list.members.size();
    // Walks by index, since a behaviour that joins may make the vector move its storage.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.members[i];
        if (!b) continue;
        try {
            (b->*handler)();
        } catch (const std::exception& e) {
            Log::Error("error in an update of '{}': {}", b->name(), e.what());
        }
    }
    // Holes are closed only when no pass is running, so that no loop has entries shifted under it.
    if (--passDepth_ == 0 && list.holes) {
        std::erase(list.members, nullptr);
        // Slots must follow the shift: when A, null, C becomes A, C, the slot of C goes from 2 to
        // 1.
        for (std::size_t i = 0; i < list.members.size(); ++i) list.members[i]->passSlots_[static_cast<int>(P)] = static_cast<int>(i);
        list.holes = false;
    }
}

void World::RunFrame(float unscaledDelta)
{
    // The clock moves first, so that loads, starts and updates of this frame read the same new
    // time.
    Time::BeginFrame(unscaledDelta);
    StepAsyncLoads();
    frameStarted.Raise();
    RunStarts();

    // Scaled time feeds the physics steps; a long frame runs at most a third of a second of them.
    physicsAccumulator_ += std::min(Time::deltaTime(), 1.0f / 3.0f);
    // Read once, so a length set by a handler changes this loop only from the next frame on.
    const float step = Time::fixedDeltaTime();
    // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over. The factor
    // lets a step run although rounding left the sum a hair short.
    while (physicsAccumulator_ >= step * 0.9999f) {
        physicsAccumulator_ -= step;
        Time::BeginPhysicsStep();
        RunPass<Pass::PhysicsStep>();
        physicsStepped.Raise(step);
        routines_.Resume(RoutineScheduler::Phase::PhysicsStep);
        // Ends the step only after its routines have resumed, so they too read the fixed step as
        // deltaTime.
        Time::EndPhysicsStep();
    }
    // The tolerance above can take slightly more than was there, which would leave a small
    // negative rest.
    if (physicsAccumulator_ < 0.0f) physicsAccumulator_ = 0.0f;

    RunPass<Pass::Update>();
    // Routines waiting for a frame or for time run between the updates and the late updates, so
    // late updates see what they changed.
    routines_.Resume(RoutineScheduler::Phase::Frame);
    RunPass<Pass::LateUpdate>();
    routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
    frameEnding.Raise();
    FinishDestroys();
    // Must follow FinishDestroys, because Unlink still reads the root lists of unloaded scenes.
    unloaded_.clear();
}

// ---- destruction ---------------------------------------------------------------

void World::Mark(GameObject* object)
{
    // The whole subtree counts as destroyed at once and leaves the update passes, while its
    // handlers and the freeing come later.
    object->MarkDestroyed();
    for (const auto& c : object->components_) {
        c->MarkDestroyed();
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) RemoveFromUpdate(b);
    }
    for (Transform* child : object->transform_->children())
        if (!child->gameObject()->destroyed()) Mark(child->gameObject());
}

void World::Destroy(Object* object)
{
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Mark(go);
        // Only the top object is queued; its descendants are reached through it.
        pendingDestroy_.push_back(go);
        if (GameObject* parent = go->parentObject()) parent->ChildrenChanged();
        return;
    }
    auto* component = static_cast<Component*>(object);
    // The code here uses an object's transform_ without testing it, so it has to live as long as
    // the object.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("a transform cannot be destroyed on its own ('{}'); destroy its object", component->name());
        return;
    }
    component->MarkDestroyed();
    if (auto* b = dynamic_cast<Behaviour*>(component)) RemoveFromUpdate(b);
    pendingDestroy_.push_back(component);
}

void World::RunDestroyHandlers(Component* component)
{
    if (component->destroyHandled_) return;
    // UnloadScene runs these handlers early and FinishDestroys meets the same component again; the
    // flag keeps them to one run.
    component->destroyHandled_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        routines_.StopAll(b);
        if (b->live_) {
            b->live_ = false;
            Call(b, &Behaviour::OnDisable);
        }
    }
    // A component whose OnCreate never ran gets no OnDestroyed either.
    if (component->created_) Call(component, &Component::OnDestroyed);
}

void World::RunDestroyHandlers(GameObject* object)
{
    // Copied because a handler may add components to the object while the loop runs.
    std::vector<Component*> components;
    for (const auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) RunDestroyHandlers(c);
    auto children = object->transform_->children();
    for (Transform* child : children) RunDestroyHandlers(child->gameObject());
}

void World::FinishDestroys()
{
    // Handlers may destroy further objects, which form the next batch, so the loop goes on until a
    // round adds none.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // The handlers of the whole batch run before anything in it is freed, so they can still
        // reach one another's objects.
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) RunDestroyHandlers(go);
            else RunDestroyHandlers(static_cast<Component*>(o));
        }
        std::vector<GameObject*> tops;
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                Transform* parent = go->transform_->parent();
                // An object below a destroyed parent is freed with the parent's tree; listing it
                // too would free it twice.
                if (!parent || !parent->gameObject()->destroyed()) tops.push_back(go);
                continue;
            }
            auto* c = static_cast<Component*>(o);
            GameObject* owner = c->gameObject_;
            // A destroyed owner takes its components along when it is freed.
            if (owner->destroyed()) continue;
            std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
        }
        // Unlinking reads the transforms, so it has to come before they are freed.
        Unlink(tops);
        for (GameObject* go : tops) FreeTree(go);
    }
}

void World::Unlink(const std::vector<GameObject*>& tops)
{
    // One pass over each sibling list that loses members, keeping the order of those that stay.
    std::unordered_set<const Transform*> leaving;
    std::vector<std::vector<Transform*>*> lists;
    for (GameObject* go : tops) {
        Transform* t = go->transform_;
        leaving.insert(t);
        lists.push_back(t->parent() ? &t->parent()->children_ : &go->scene_->roots_);
    }
    std::sort(lists.begin(), lists.end());
    // Several tops may share a list; without duplicates, a parent that loses 50 children has its
    // list filtered once.
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (auto* list : lists) std::erase_if(*list, [&](const Transform* t) { return leaving.contains(t); });
}

void World::FreeTree(GameObject* object)
{
    // Children go first, since erasing the object destroys the list that names them.
    for (Transform* child : object->transform_->children()) FreeTree(child->gameObject());
    objects_.erase(object);
}

// ---- scenes --------------------------------------------------------------------

void World::MoveToScene(GameObject* object, Scene* scene)
{
    // Sets the scene of the subtree only; moving the entry between root lists is up to the caller.
    object->scene_ = scene;
    for (Transform* child : object->transform_->children()) MoveToScene(child->gameObject(), scene);
}

void World::Visit(GameObject* object, bool includeInactive, const std::function<void(Component*)>& visit) const
{
    // An object that is skipped takes its whole subtree with it.
    if (object->destroyed() || (!includeInactive && !object->activeInHierarchy_)) return;
    for (const auto& c : object->components_)
        if (!c->destroyed()) visit(c.get());
    for (Transform* child : object->transform_->children()) Visit(child->gameObject(), includeInactive, visit);
}

void World::ForEachComponent(bool includeInactive, const std::function<void(Component*)>& visit) const
{
    auto walk = [&](const Scene& scene) {
        for (Transform* root : scene.roots_) Visit(root->gameObject(), includeInactive, visit);
    };
    for (const auto& scene : scenes_) walk(*scene);
    if (persistent_) walk(*persistent_);
}

std::vector<Component*> World::AllComponents(bool includeInactive) const
{
    std::vector<Component*> out;
    ForEachComponent(includeInactive, [&out](Component* c) { out.push_back(c); });
    return out;
}

void World::MakePersistent(GameObject* object)
{
    Transform* t = object->transform_;
    if (t->parent()) {
        Log::Warning("only root objects can be made persistent; '{}' is moved with its root", object->name());
        MakePersistent(t->root()->gameObject());
        return;
    }
    Scene* target = persistentScene();
    if (object->scene_ == target) return;
    // Taken out of the old root list before scene_ changes, as that is how the list is found.
    std::erase(object->scene_->roots_, t);
    MoveToScene(object, target);
    target->roots_.push_back(t);
}

std::vector<Scene*> World::loadedScenes() const
{
    std::vector<Scene*> out;
    for (const auto& scene : scenes_) out.push_back(scene.get());
    return out;
}

Scene* World::persistentScene()
{
    // Made on first use and kept outside scenes_, which is why a Single load, unloading only the
    // loaded scenes, leaves it alone.
    if (!persistent_) persistent_.reset(new Scene("Persistent", nextSceneHandle_++));
    return persistent_.get();
}

Scene* World::activeScene()
{
    // There is always a scene to put new objects in: with none loaded, an empty one is created.
    if (!active_) active_ = scenes_.empty() ? CreateScene("Untitled") : scenes_.front().get();
    return active_;
}

bool World::SetActiveScene(Scene* scene)
{
    for (const auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* World::CreateScene(const std::string& name)
{
    scenes_.emplace_back(new Scene(name, nextSceneHandle_++));
    if (!active_) active_ = scenes_.back().get();
    return scenes_.back().get();
}

bool World::UnloadScene(Scene* scene)
{
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return false;
    scene->loaded_ = false;
    // Objects made by the handlers while the scene unloads go with it.
    for (auto roots = scene->rootObjects(); !roots.empty(); roots = scene->rootObjects()) {
        // All roots are marked before the first handler runs, which also keeps rootObjects from
        // listing them again in the next round. Destroy queues them too, so their memory is freed
        // by FinishDestroys.
        for (GameObject* root : roots) Destroy(root);
        for (GameObject* root : roots) RunDestroyHandlers(root);
    }
    // Kept until the end of the frame, because listeners receive the scene below and its queued
    // objects still refer to it.
    unloaded_.push_back(std::move(*it));
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    sceneUnloaded.Raise(*scene);
    return true;
}

Scene* World::Build(const std::string& name, LoadSceneMode mode, const SceneManager::SceneBuilder& build)
{
    // loadedScenes returns its own list, so unloading may shrink scenes_ during the loop.
    if (mode == LoadSceneMode::Single)
        for (Scene* s : loadedScenes()) UnloadScene(s);
    Scene* scene = CreateScene(name);
    if (mode == LoadSceneMode::Single) active_ = scene;
    BeginConstruction(scene);
    std::string error;
    bool ok = build(*scene, error);
    if (!ok) {
        // Destroyed before EndConstruction, so that components of a half-built scene are not
        // activated.
        for (GameObject* root : scene->rootObjects()) Destroy(root);
    }
    EndConstruction();
    if (!ok) {
        Log::Error("cannot load scene '{}': {}", name, error);
        // The failed scene is set aside rather than freed, as its queued objects still point to
        // it. Neither scene event is raised for it.
        std::erase_if(scenes_, [&](auto& s) {
            if (s.get() != scene) return false;
            unloaded_.push_back(std::move(s));
            return true;
        });
        if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
        return nullptr;
    }
    sceneLoaded.Raise(*scene, mode);
    return scene;
}

Scene* World::LoadScene(const std::string& name, LoadSceneMode mode)
{
    if (!source) {
        Log::Error("cannot load scene '{}': no scene source is set", name);
        return nullptr;
    }
    std::string error;
    // The builder is fetched before Build unloads anything, so an unknown name leaves the present
    // scenes loaded.
    auto build = source(name, error);
    if (!build) {
        Log::Error("cannot load scene '{}': {}", name, error);
        return nullptr;
    }
    return Build(name, mode, build);
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto op = std::make_shared<AsyncLoad>(name, mode);
    asyncLoads_.push_back(op);
    return op;
}

void World::StepAsyncLoads()
{
    if (asyncLoads_.empty()) return;
    // One load at a time, in the order they were asked for: read in one frame, activate in a later one.
    auto op = asyncLoads_.front();
    // The first step reads the scene, and the second builds it at the earliest. Without
    // allowSceneActivation the load stays at 0.9 and holds up those queued behind it.
    op->frames_++;
    if (op->frames_ == 1) {
        std::string error;
        if (source) op->build_ = source(op->name_, error);
        if (!op->build_) {
            Log::Error("cannot load scene '{}': {}", op->name_, source ? error : "no scene source is set");
            op->failed_ = true;
        }
        op->progress_ = 0.9f;
    } else if (op->allowSceneActivation) {
        op->failed_ = Build(op->name_, op->mode_, op->build_) == nullptr;
    } else {
        return;
    }
    // A successful read keeps its place at the front for a later frame; a failed one falls through
    // and completes now.
    if (op->frames_ == 1 && !op->failed_) return;
    op->progress_ = 1.0f;
    op->done_ = true;
    // Removed before listeners are told, so they see a queue without it; the local pointer keeps
    // the load alive.
    asyncLoads_.erase(asyncLoads_.begin());
    op->completed.Raise(*op);
}

void World::Shutdown()
{
    asyncLoads_.clear();
    std::vector<GameObject*> roots;
    for (Scene* s : loadedScenes())
        for (GameObject* r : s->rootObjects()) roots.push_back(r);
    if (persistent_)
        for (GameObject* r : persistent_->rootObjects()) roots.push_back(r);
    for (GameObject* r : roots) Destroy(r);
    // Runs the destroy handlers while scenes, lists and events still exist; everything after this
    // line takes those down.
    FinishDestroys();
    routines_.Clear();
    scenes_.clear();
    persistent_.reset();
    unloaded_.clear();
    objects_.clear();
    active_ = nullptr;
    for (PassList& list : passes_) list = {};
    pendingStart_.clear();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    frameStarted.Clear();
    physicsStepped.Clear();
    frameEnding.Clear();
    source = nullptr;
    physicsAccumulator_ = 0.0f;
    Time::Reset();
}

} // namespace engine
