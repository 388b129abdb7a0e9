/*
 * Checks when behaviour handlers run: Create and Enable as soon as the object is active in the
 * hierarchy, Start at the opening of the next frame in which the behaviour runs, then the physics,
 * update and late update phases. Recorders write to the shared journal and Take empties it, so
 * each check sees only the entries since the previous one. Hooks, which run after their handler's
 * entry is written, destroy, add or throw from inside a phase. The parameterised tests cover fixed
 * physics steps and errors thrown by handlers.
 */
#include "EngineTest.h"
#include "LogCapture.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

#include <algorithm>
#include <stdexcept>

#include <gmock/gmock.h>

namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

using LifecycleTest = EngineTest;

// A coroutine that writes its note when the wait ends. The wait and the note are taken by value,
// because the coroutine resumes long after the caller's temporaries are gone; the journal is a
// pointer and must outlive the routine.
Routine NoteAfter(std::vector<std::string>* journal, Wait::Awaiter wait, std::string note)
{
    co_await wait;
    journal->push_back(std::move(note));
}

TEST_F(LifecycleTest, CreateAndEnableRunInsideAddComponentAndStartOpensTheNextFrame)
{
    RecordingBehaviour* a = MakeRecorder("a");
    EXPECT_THAT(Take(), ElementsAre("a.Create", "a.Enable"));
    EXPECT_TRUE(a->created());
    EXPECT_TRUE(a->isActiveAndEnabled());

    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.PhysicsStep", "a.Update", "a.LateUpdate"));
    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("a.PhysicsStep", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, FramePhasesRunInOrder)
{
    RecordingBehaviour* a = MakeRecorder("a");
    RecordingBehaviour* b = MakeRecorder("b");
    Ref<GameObject> doomed = b->gameObject();
    // Destroys b during a's Update, after b has had Start and PhysicsStep, so b has no Update or
    // LateUpdate and ends in the same frame.
    a->hook = [&](std::string_view h) {
        if (h == "Update") Object::Destroy(doomed.get());
    };
    // One routine for each kind of wait, all started before the frame, so that their notes mark
    // where in the frame each wait ends.
    a->StartRoutine(NoteAfter(&journal, Wait::PhysicsStep(), "routine.PhysicsStep"));
    a->StartRoutine(NoteAfter(&journal, Wait::Frame(), "routine.Frame"));
    a->StartRoutine(NoteAfter(&journal, Wait::EndOfFrame(), "routine.EndOfFrame"));
    Loop::frameStarted().Connect([&] { journal.push_back("frameStarted"); });
    float stepped = 0.0f;
    Loop::physicsStepped().Connect([&](float step) {
        stepped = step;
        journal.push_back("physicsStepped");
    });
    Take();

    Loop::RunFrame(0.02f);
    // Each routine resumes after its phase: after the physicsStepped event, after the updates, and
    // after the late updates but before destroyed objects finish. A frame of 0.02 holds exactly
    // one physics step here.
    EXPECT_THAT(Take(),
                ElementsAre("frameStarted", "a.Start", "b.Start", "a.PhysicsStep", "b.PhysicsStep", "physicsStepped", "routine.PhysicsStep",
                            "a.Update", "routine.Frame", "a.LateUpdate", "routine.EndOfFrame", "b.Disable", "b.Destroyed", "b.~"));
    EXPECT_FLOAT_EQ(stepped, Time::fixedDeltaTime());
}

TEST_F(LifecycleTest, CreationWaitsUntilTheObjectIsActiveInTheHierarchy)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    // The child stays active by its own flag but not in the hierarchy, and the hierarchy state is
    // what decides whether Create runs.
    parent->SetActive(false);
    auto* c = child->AddComponent<RecordingBehaviour>(journal, "c");
    EXPECT_FALSE(c->created());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    Loop::RunFrame(0.02f);
    // Toggling the child's own flag under an inactive parent changes nothing in the hierarchy, so
    // no handler runs.
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("c.Create", "c.Enable"));
    EXPECT_TRUE(c->created());
    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("c.Start", "c.PhysicsStep", "c.Update", "c.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButRunsOnlyOnceEnabled)
{
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    auto* r = go->AddComponent<RecordingBehaviour>(journal, "r");
    // Disabled while the object is inactive, so Create and Enable can be told apart: activation
    // runs Create even for a disabled behaviour but holds back Enable.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("r.Create"));
    EXPECT_FALSE(r->isActiveAndEnabled());

    Loop::RunFrames(2, 0.02f);
    EXPECT_TRUE(journal.empty());

    // Enable runs inside this call, but Start waits for the next frame.
    r->SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("r.Enable"));
    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("r.Start", "r.PhysicsStep", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, StartRunsOnceInTheFirstFrameTheBehaviourRuns)
{
    RecordingBehaviour* r = MakeRecorder("r");
    // The first frame passes with r disabled, so Start is not used up there and runs in the second
    // frame.
    r->SetEnabled(false);
    Loop::RunFrame(0.02f);
    r->SetEnabled(true);
    Loop::RunFrame(0.02f);
    r->SetEnabled(false);
    r->SetEnabled(true);
    Loop::RunFrame(0.02f);
    // Start appears once: the toggle before the third frame repeats Disable and Enable but not
    // Start.
    EXPECT_THAT(Take(), ElementsAre("r.Create", "r.Enable", "r.Disable", "r.Enable", "r.Start", "r.PhysicsStep", "r.Update", "r.LateUpdate",
                                    "r.Disable", "r.Enable", "r.PhysicsStep", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsInTheNextFrame)
{
    RecordingBehaviour* a = MakeRecorder("a");
    a->hook = [&](std::string_view h) {
        // The frame count is 1 during the first frame; without this check, the second frame's
        // Update would add another recorder.
        if (h == "Update" && Time::frameCount() == 1) MakeRecorder("b");
    };
    Take();

    Loop::RunFrame(0.02f);
    // b is created and enabled in the middle of a's Update but gets no LateUpdate in this frame,
    // since it has not started yet.
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.PhysicsStep", "a.Update", "b.Create", "b.Enable", "a.LateUpdate"));
    Loop::RunFrame(0.02f);
    // All pending Start calls come before the first phase, and within each phase a runs before b.
    EXPECT_THAT(Take(), ElementsAre("b.Start", "a.PhysicsStep", "b.PhysicsStep", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

// Counts its late updates; it has no other handler.
class LateUpdateOnly : public Behaviour {
public:
    int calls = 0;

protected:
    void OnLateUpdate() override { ++calls; }
};

// Counts its frame updates; it has no other handler.
class UpdateOnly : public Behaviour {
public:
    int calls = 0;

protected:
    void OnUpdate() override { ++calls; }
};

TEST_F(LifecycleTest, BehavioursKeepTheHandlersTheyOverrideAcrossReenabling)
{
    GameObject* go = GameObject::Create("go");
    auto* late = go->AddComponent<LateUpdateOnly>();
    auto* update = go->AddComponent<UpdateOnly>();
    Loop::RunFrames(2, 0.02f);
    late->SetEnabled(false);
    update->SetEnabled(false);
    Loop::RunFrame(0.02f);
    late->SetEnabled(true);
    update->SetEnabled(true);
    Loop::RunFrames(2, 0.02f);
    // Two frames before the pause and two after it give 4. A handler lost on re-enabling would
    // leave 2, and one registered twice would give 6.
    EXPECT_EQ(late->calls, 4);
    EXPECT_EQ(update->calls, 4);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsSubtreeAndReactivatingEnablesIt)
{
    RecordingBehaviour* p = MakeRecorder("p");
    RecordingBehaviour* c = MakeRecorder("c");
    RecordingBehaviour* off = MakeRecorder("off");
    c->transform()->SetParent(p->transform());
    off->transform()->SetParent(p->transform());
    // Switched off by its own flag, so reactivating the parent later must not bring it back.
    off->gameObject()->SetActive(false);
    Loop::RunFrame(0.02f);
    Take();

    p->gameObject()->SetActive(false);
    // Parents come before children, and off has no entry because it was already disabled.
    EXPECT_THAT(Take(), ElementsAre("p.Disable", "c.Disable"));
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(c->isActiveAndEnabled());
    Loop::RunFrame(0.02f);
    EXPECT_TRUE(journal.empty());
    // By default the search skips inactive objects, which here leaves none; with true it finds all
    // three.
    EXPECT_TRUE(Object::FindObjectsOfType<RecordingBehaviour>().empty());
    EXPECT_EQ(Object::FindObjectsOfType<RecordingBehaviour>(true).size(), 3u);

    p->gameObject()->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p.Enable", "c.Enable"));
    EXPECT_FALSE(off->gameObject()->activeInHierarchy());
    Loop::RunFrame(0.02f);
    // No Start entries, because both behaviours started before they were deactivated.
    EXPECT_THAT(Take(), ElementsAre("p.PhysicsStep", "c.PhysicsStep", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"));
}

TEST_F(LifecycleTest, ConstructionScopeRunsCreationAfterWiringInCreationOrder)
{
    Scene* target = SceneManager::CreateScene("target");
    RecordingBehaviour* wired = nullptr;
    RecordingBehaviour* seenInCreate = nullptr;
    RecordingBehaviour* a = nullptr;
    RecordingBehaviour* b = nullptr;
    {
        // While the scope is open, new objects go into the target scene and their creation
        // handlers are held back.
        ConstructionScope scope(target);
        a = MakeRecorder("a");
        a->hook = [&](std::string_view h) {
            // Reads the pointer at the time Create runs. It is still null when a is made and is
            // set to b before the scope ends, so seeing b proves that creation waited for the
            // wiring.
            if (h == "Create") seenInCreate = wired;
        };
        b = MakeRecorder("b");
        wired = b;
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(a->created());
    }
    // Each object runs Create and Enable as a pair before the next one begins.
    EXPECT_THAT(Take(), ElementsAre("a.Create", "a.Enable", "b.Create", "b.Enable"));
    EXPECT_EQ(seenInCreate, b);
    EXPECT_EQ(a->gameObject()->scene(), target);
    EXPECT_EQ(b->gameObject()->scene(), target);
}

TEST_F(LifecycleTest, NestedConstructionScopesRunCreationWhenTheOutermostEnds)
{
    {
        ConstructionScope outer;
        MakeRecorder("a");
        {
            ConstructionScope inner;
            MakeRecorder("b");
        }
        // The inner scope has ended, but the outer one still holds back creation for both objects.
        EXPECT_TRUE(journal.empty());
        // Destroyed before the scope ends, so it gets neither Create nor Enable, and without
        // Create there is no Destroyed. Only its destructor shows up in the next frame.
        Object::Destroy(MakeRecorder("doomed")->gameObject());
    }
    EXPECT_THAT(Take(), ElementsAre("a.Create", "a.Enable", "b.Create", "b.Enable"));
    Loop::RunFrame(0.02f);
    auto frame = Take();
    EXPECT_THAT(frame, Contains("doomed.~"));
    EXPECT_THAT(frame, Not(Contains("doomed.Destroyed")));
}

// One timing setup. The delta is the frame time before scaling, and the length of stepsPerFrame
// decides how many frames are run.
struct PhysicsCase {
    const char* name;
    float delta;
    float timeScale;
    float fixedStep;
    std::vector<int> stepsPerFrame;
};

class LifecyclePhysicsTest : public EngineTest, public ::testing::WithParamInterface<PhysicsCase> {};

TEST_P(LifecyclePhysicsTest, StepsFollowScaledTimeInFixedSteps)
{
    const PhysicsCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Time::SetFixedDeltaTime(c.fixedStep);
    RecordingBehaviour* r = MakeRecorder("r");
    int steps = 0;
    int events = 0;
    // Counts the steps and checks that, inside a step, deltaTime is the fixed step and not the
    // frame's own delta.
    r->hook = [&](std::string_view h) {
        if (h != "PhysicsStep") return;
        ++steps;
        EXPECT_TRUE(Time::inPhysicsStep());
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.fixedStep);
    };
    Loop::physicsStepped().Connect([&](float) { ++events; });

    std::vector<int> counted;
    for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
        // Steps are counted afresh for each frame, while events keeps the total that is compared
        // with physicsStepCount at the end.
        steps = 0;
        Loop::RunFrame(c.delta);
        counted.push_back(steps);
        EXPECT_FALSE(Time::inPhysicsStep());
    }
    EXPECT_EQ(counted, c.stepsPerFrame);
    EXPECT_EQ(Time::physicsStepCount(), events);
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecyclePhysicsTest,
                         ::testing::Values(PhysicsCase{"OneStepPerFrame", 0.02f, 1.0f, 0.02f, {1, 1, 1}},
                                           PhysicsCase{"RemainderCarriesOver", 0.05f, 1.0f, 0.02f, {2, 3, 2}},
                                           PhysicsCase{"HalfStepFrames", 0.01f, 1.0f, 0.02f, {0, 1, 0, 1}},
                                           PhysicsCase{"SmallerFixedStep", 0.02f, 1.0f, 0.01f, {2, 2}},
                                           PhysicsCase{"HalfTimeScale", 0.04f, 0.5f, 0.02f, {1, 1}},
                                           PhysicsCase{"Paused", 0.02f, 0.0f, 0.02f, {0, 0}},
                                           PhysicsCase{"LongFrameIsCapped", 1.0f, 1.0f, 0.02f, {16}}),
                         [](const auto& info) { return std::string(info.param.name); });

class LifecycleErrorTest : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LifecycleErrorTest, ErrorIsLoggedAndEveryLaterHandlerStillRuns)
{
    LogCapture log;
    const std::string handler = GetParam();
    GameObject* go = GameObject::Create("thrower");
    // As the object is inactive, the hook is in place before Create, so the Create and Enable
    // cases can throw too.
    go->SetActive(false);
    auto* t = go->AddComponent<RecordingBehaviour>(journal, "t");
    // Throws on every call of the chosen handler, so the PhysicsStep, Update and LateUpdate cases
    // throw in both frames. The handler name is captured by value.
    t->hook = [handler](std::string_view h) {
        if (h == handler) throw std::runtime_error("boom in " + handler);
    };
    MakeRecorder("o");
    go->SetActive(true);
    Loop::RunFrames(2, 0.02f);
    // Disable runs here, so the destruction that follows adds only Destroyed and the destructor.
    t->SetEnabled(false);
    Object::Destroy(go);
    Loop::RunFrame(0.02f);

    EXPECT_TRUE(log.HasError("boom in " + handler));
    // The same list holds for every parameter: the throwing handler's own entry is written before
    // the hook throws, and an error neither disables the behaviour nor skips a later handler.
    EXPECT_THAT(Only(journal, "t"), ElementsAre("t.Create", "t.Enable", "t.Start", "t.PhysicsStep", "t.Update", "t.LateUpdate",
                                                "t.PhysicsStep", "t.Update", "t.LateUpdate", "t.Disable", "t.Destroyed", "t.~"));
    // The other recorder updates in all three frames, including the last one, in which t is
    // destroyed.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o.Update"), 3);
}

INSTANTIATE_TEST_SUITE_P(Handlers, LifecycleErrorTest,
                         ::testing::Values("Create", "Enable", "Start", "PhysicsStep", "Update", "LateUpdate", "Disable", "Destroyed"));

} // namespace
