/*
 * Checks that destruction happens in two stages: Object::Destroy makes its target absent from Ref,
 * lookups and hierarchy lists at once, while the Disable, Destroyed and destructor entries appear
 * only at the end of the next frame run. Recorders write each handler call to the fixture's
 * journal, and a recorder's hook lets a test act from inside a handler. The usual pattern is to
 * build objects, run one frame, call Take to drop the set-up entries, destroy something, run again
 * and compare the order. Raw pointers to destroyed objects are used only before the frame that
 * finishes them.
 */
#include "EngineTest.h"
#include "LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>

namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using DestroyTest = EngineTest;

// Compares whole entries, so the label and the handler name must both match.
long Count(const std::vector<std::string>& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

TEST_F(DestroyTest, ObjectCountsAsAbsentAtOnceAndFinishesAtTheEndOfTheFrame)
{
    // The b object becomes a child of a, so destroying a must take b along, while other stays a
    // separate root that shows what keeps running.
    RecordingBehaviour* a = MakeRecorder("a");
    RecordingBehaviour* b = MakeRecorder("b");
    RecordingBehaviour* other = MakeRecorder("other");
    b->transform()->SetParent(a->transform());
    GameObject* go = a->gameObject();
    Ref<GameObject> goRef = go;
    Ref<RecordingBehaviour> aRef = a;
    Ref<RecordingBehaviour> bRef = b;
    Ref<Transform> childTransform = b->transform();
    Loop::RunFrame(0.02f);
    // Drops the Create, Enable and Start entries, so the journal later holds only what follows the
    // destruction.
    Take();

    Object::Destroy(go);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(aRef);
    // Only a's object was passed to Destroy; the child's behaviour and transform read as null
    // because destruction reaches down the hierarchy at once.
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(childTransform);
    // The memory is still there until the frame ends, so the raw pointers can be asked for their
    // state here.
    EXPECT_TRUE(go->destroyed());
    EXPECT_TRUE(b->gameObject()->destroyed());
    EXPECT_EQ(go->GetComponent<RecordingBehaviour>(), nullptr);
    EXPECT_EQ(go->transform()->Find("b"), nullptr);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    // Passing true includes inactive objects, so a and b are missing because they are destroyed,
    // not because they are inactive.
    EXPECT_THAT(Object::FindObjectsOfType<RecordingBehaviour>(true), ElementsAre(other));
    EXPECT_THAT(SceneManager::GetActiveScene()->rootObjects(), ElementsAre(other->gameObject()));
    EXPECT_THAT(journal, IsEmpty());

    Loop::RunFrame(0.02f);
    auto frame = Take();
    // Nine entries are three phases for other, Disable and Destroyed for both a and b, and two
    // destructors. This must be an ASSERT, because the end() - 2 iterators below need at least two
    // entries.
    ASSERT_EQ(frame.size(), 9u);
    EXPECT_THAT(std::vector(frame.begin(), frame.end() - 2), ElementsAre("other.PhysicsStep", "other.Update", "other.LateUpdate",
                                                                         "a.Disable", "a.Destroyed", "b.Disable", "b.Destroyed"));
    // The destructors come last, but which of parent and child is freed first is left open.
    EXPECT_THAT(std::vector(frame.end() - 2, frame.end()), UnorderedElementsAre("a.~", "b.~"));
}

TEST_F(DestroyTest, DestroyedComponentLeavesItsObject)
{
    GameObject* go = GameObject::Create("go");
    auto* a = go->AddComponent<RecordingBehaviour>(journal, "a");
    auto* b = go->AddComponent<RecordingBehaviour>(journal, "b");
    Loop::RunFrame(0.02f);
    Take();

    Object::Destroy(a);
    EXPECT_EQ(go->GetComponent<RecordingBehaviour>(), b);
    EXPECT_THAT(go->components(), ElementsAre(go->transform(), b));
    Loop::RunFrame(0.02f);
    // Because a was destroyed before the frame began, it gets no phase calls in it, only its
    // ending after b's LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("b.PhysicsStep", "b.Update", "b.LateUpdate", "a.Disable", "a.Destroyed", "a.~"));
    EXPECT_FALSE(go->destroyed());
    EXPECT_THAT(go->components(), ElementsAre(go->transform(), b));
}

TEST_F(DestroyTest, TransformCannotBeDestroyedOnItsOwn)
{
    LogCapture log;
    GameObject* go = GameObject::Create("go");
    // The request is refused with an error, and neither the transform nor its object is marked as
    // destroyed.
    Object::Destroy(go->transform());
    Loop::RunFrame(0.02f);
    EXPECT_TRUE(log.HasError("transform"));
    EXPECT_FALSE(go->destroyed());
    EXPECT_FALSE(go->transform()->destroyed());
}

TEST_F(DestroyTest, CallsAfterDestructionStopWithinTheFrame)
{
    RecordingBehaviour* a = MakeRecorder("a");
    RecordingBehaviour* b = MakeRecorder("b");
    RecordingBehaviour* c = MakeRecorder("c");
    Loop::RunFrame(0.02f);
    Take();
    // The hook runs within b's Update, when a has already had its own Update and c has not. It
    // destroys a as a component and c as a whole object, to cover both forms.
    b->hook = [a, c](std::string_view h) {
        if (h != "Update") return;
        Object::Destroy(a);
        Object::Destroy(c->gameObject());
    };

    Loop::RunFrame(0.02f);
    // There is no c.Update and no LateUpdate for a or c, so a destroyed behaviour is skipped even
    // in a phase already under way. Both run Disable and Destroyed before either is freed.
    EXPECT_THAT(Take(), ElementsAre("a.PhysicsStep", "b.PhysicsStep", "c.PhysicsStep", "a.Update", "b.Update", "b.LateUpdate", "a.Disable",
                                    "a.Destroyed", "c.Disable", "c.Destroyed", "a.~", "c.~"));
}

// The parameters are the handler that triggers the destruction and whether it destroys the whole
// object (true) or just the component (false).
class DestroyInHandlerTest : public EngineTest, public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(DestroyInHandlerTest, BehaviourDestroyingItselfFinishesOnce)
{
    const std::string handler = std::get<0>(GetParam());
    const bool wholeObject = std::get<1>(GetParam());
    // Handlers in the order of a behaviour's first frame. The loop copies them up to and including
    // the chosen one: "Start" gives r.Create, r.Enable, r.Start, and then the ending r.Disable,
    // r.Destroyed, r.~.
    const std::vector<std::string> order = {"Create", "Enable", "Start", "PhysicsStep", "Update", "LateUpdate"};
    std::vector<std::string> expected;
    for (const auto& h : order) {
        expected.push_back("r." + h);
        if (h == handler) break;
    }
    // Create runs before Enable, so a behaviour destroyed there was not yet enabled and has
    // nothing to disable.
    if (handler != "Create") expected.push_back("r.Disable");
    expected.push_back("r.Destroyed");
    expected.push_back("r.~");

    GameObject* go = GameObject::Create("go");
    // Keeping the object inactive holds back Create and Enable until the hook is set; on an active
    // object both would run inside AddComponent.
    go->SetActive(false);
    auto* r = go->AddComponent<RecordingBehaviour>(journal, "r");
    r->hook = [r, handler, wholeObject](std::string_view h) {
        if (h != handler) return;
        if (wholeObject) Object::Destroy(r->gameObject());
        else Object::Destroy(r);
    };
    MakeRecorder("o");
    // The Create and Enable cases destroy during this call, the others in the first frame below.
    go->SetActive(true);
    // The frames after the first would reveal a second ending, and they show that o still updates
    // each time.
    Loop::RunFrames(3, 0.02f);

    EXPECT_EQ(Only(journal, "r"), expected);
    EXPECT_EQ(Count(journal, "o.Update"), 3);
}

INSTANTIATE_TEST_SUITE_P(Handlers, DestroyInHandlerTest,
                         ::testing::Combine(::testing::Values("Create", "Enable", "Start", "PhysicsStep", "Update", "LateUpdate"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as "StartObject" and "StartComponent", which are
                             // distinct and use only characters allowed in test names.
                             return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "Object" : "Component");
                         });

TEST_F(DestroyTest, DestroyingAgainFromDisableOrDestroyedIsHarmless)
{
    RecordingBehaviour* r = MakeRecorder("r");
    // Set after creation, so it reacts only to the ending. It destroys both the component and its
    // object, each time from inside a handler of that same component.
    r->hook = [r](std::string_view h) {
        if (h != "Disable" && h != "Destroyed") return;
        Object::Destroy(r);
        Object::Destroy(r->gameObject());
    };
    Take();
    // Disable runs inside this call, so the hook's first Destroy happens here, before the frame.
    // The frame then adds Destroyed without a second Disable.
    r->SetEnabled(false);
    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("r.Disable", "r.Destroyed", "r.~"));
}

TEST_F(DestroyTest, DestroyFromADestroyedHandlerFinishesInTheSameFrame)
{
    RecordingBehaviour* a = MakeRecorder("a");
    RecordingBehaviour* b = MakeRecorder("b");
    Ref<GameObject> next = b->gameObject();
    // Destroyed handlers run while the end-of-frame destruction is in progress, so b is added to
    // work already under way.
    a->hook = [&](std::string_view h) {
        if (h == "Destroyed") Object::Destroy(next.get());
    };
    Loop::RunFrame(0.02f);
    Take();

    Object::Destroy(a->gameObject());
    Loop::RunFrame(0.02f);
    // b was alive during the phases and so ran all three. Its ending starts after a.~, yet still
    // within this frame.
    EXPECT_THAT(Take(), ElementsAre("b.PhysicsStep", "b.Update", "b.LateUpdate", "a.Disable", "a.Destroyed", "a.~", "b.Disable",
                                    "b.Destroyed", "b.~"));
}

// The values serve as indices into names in OrderName and into targets in the test, so all three
// must keep the same order.
enum class Target { Parent, Child, ParentBehaviour, ChildBehaviour };

// Joins the target names into the test's suffix, so {Child, Parent} becomes "ChildParent".
std::string OrderName(const ::testing::TestParamInfo<std::vector<Target>>& info)
{
    static const char* const names[] = {"Parent", "Child", "ParentBehaviour", "ChildBehaviour"};
    std::string name;
    for (Target t : info.param) name += names[static_cast<int>(t)];
    return name;
}

class DestroyOrderTest : public EngineTest, public ::testing::WithParamInterface<std::vector<Target>> {};

TEST_P(DestroyOrderTest, ParentAndChildDestroyedInOneFrameFinishOnce)
{
    RecordingBehaviour* p = MakeRecorder("p");
    RecordingBehaviour* c = MakeRecorder("c");
    c->transform()->SetParent(p->transform());
    Loop::RunFrame(0.02f);
    Take();

    // Listed in the order of Target: ChildBehaviour has the value 3 and picks c.
    const std::vector<Object*> targets = {p->gameObject(), c->gameObject(), p, c};
    // Later targets may already be destroyed through earlier ones: with {Parent, Child}, the child
    // goes with its parent and is then destroyed again.
    for (Target t : GetParam()) Object::Destroy(targets[static_cast<std::size_t>(t)]);
    // A second frame is run so that an ending carried out twice would raise a count to 2.
    Loop::RunFrames(2, 0.02f);

    auto frames = Take();
    for (const char* label : {"p", "c"}) {
        const std::string l = label;
        EXPECT_EQ(Count(frames, l + ".Disable"), 1) << l;
        EXPECT_EQ(Count(frames, l + ".Destroyed"), 1) << l;
        EXPECT_EQ(Count(frames, l + ".~"), 1) << l;
        EXPECT_EQ(Count(frames, l + ".Update"), 0) << l;
    }
    EXPECT_THAT(Object::FindObjectsOfType<RecordingBehaviour>(true), IsEmpty());
}

// Covers both orders of parent and child and of a behaviour and an object above it; the last case
// also names the parent twice.
INSTANTIATE_TEST_SUITE_P(Orders, DestroyOrderTest,
                         ::testing::Values(std::vector{Target::Child, Target::Parent}, std::vector{Target::Parent, Target::Child},
                                           std::vector{Target::ChildBehaviour, Target::Parent},
                                           std::vector{Target::Parent, Target::ChildBehaviour},
                                           std::vector{Target::ParentBehaviour, Target::Parent},
                                           std::vector{Target::Parent, Target::ParentBehaviour},
                                           std::vector{Target::ChildBehaviour, Target::Child, Target::Parent, Target::Parent}),
                         OrderName);

TEST_F(DestroyTest, ComponentAddedToADestroyedObjectIsAbsent)
{
    GameObject* go = GameObject::Create("go");
    Object::Destroy(go);
    // AddComponent still returns an object, but one that is destroyed from the start. It gets no
    // Create, hence no Disable or Destroyed either, and only its destructor shows up at the end of
    // the frame.
    auto* r = go->AddComponent<RecordingBehaviour>(journal, "r");
    EXPECT_TRUE(r->destroyed());
    EXPECT_EQ(go->GetComponent<RecordingBehaviour>(), nullptr);
    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("r.~"));
}

TEST_F(DestroyTest, DestroyedObjectsCannotGainOrLoseChildren)
{
    LogCapture log;
    RecordingBehaviour* p = MakeRecorder("p");
    RecordingBehaviour* c = MakeRecorder("c");
    RecordingBehaviour* d = MakeRecorder("d");
    d->transform()->SetParent(p->transform());
    Loop::RunFrame(0.02f);
    Take();
    Object::Destroy(p->gameObject());

    // Both directions are refused: c may not join a destroyed parent, and d, destroyed along with
    // p, may not escape by moving to the root.
    EXPECT_FALSE(c->transform()->SetParent(p->transform()));
    EXPECT_FALSE(d->transform()->SetParent(nullptr));
    EXPECT_TRUE(log.HasError("destroyed"));
    Loop::RunFrames(2, 0.02f);
    auto frames = Take();
    // The refused call leaves c as it was, so it updates in both frames, while d ends once with
    // its parent.
    EXPECT_EQ(Count(frames, "c.Update"), 2);
    EXPECT_EQ(Count(frames, "c.Destroyed"), 0);
    EXPECT_EQ(Count(frames, "d.Destroyed"), 1);
    EXPECT_EQ(Count(frames, "d.~"), 1);
    EXPECT_THAT(Object::FindObjectsOfType<RecordingBehaviour>(), ElementsAre(c));
}

TEST_F(DestroyTest, DestroyingManySiblingsInOneFrameKeepsTheOthersInOrder)
{
    std::vector<RecordingBehaviour*> r, k;
    for (int i = 0; i < 6; ++i) r.push_back(MakeRecorder("r" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) {
        k.push_back(MakeRecorder("k" + std::to_string(i)));
        // k0 to k3 go under r2, which survives, and k4 goes under r3, which does not.
        k.back()->transform()->SetParent((i < 4 ? r[2] : r[3])->transform());
    }
    Loop::RunFrame(0.02f);
    Take();

    // k4 goes first and then with its parent r3.
    for (RecordingBehaviour* b : {k[4], r[1], k[1], r[4], k[3], r[3]}) Object::Destroy(b->gameObject());
    Loop::RunFrame(0.02f);

    std::vector<std::string> roots, children;
    for (GameObject* root : SceneManager::GetActiveScene()->rootObjects()) roots.push_back(root->name());
    for (Transform* child : r[2]->transform()->children()) children.push_back(child->name());
    // Removing r1, r3 and r4 from r0 to r5 leaves these three in their former order; k0 to k3 lose
    // k1 and k3 in the same way.
    EXPECT_THAT(roots, ElementsAre("r0", "r2", "r5"));
    EXPECT_THAT(children, ElementsAre("k0", "k2"));
    // Sibling indices close up after removal: r5 moves from 5 to 2, and k2 from 1 place further
    // back to 1.
    EXPECT_EQ(r[5]->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(k[2]->transform()->GetSiblingIndex(), 1);
    const auto frame = Take();
    // k4 is reached both directly and through r3, but must be freed only once.
    for (const char* gone : {"r1", "r3", "r4", "k1", "k3", "k4"}) EXPECT_EQ(Count(frame, std::string(gone) + ".~"), 1) << gone;
}

} // namespace
