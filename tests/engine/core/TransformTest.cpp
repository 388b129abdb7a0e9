/*
 * Checks how Transform composes local placements into world ones, keeps them current after changes
 * above, and orders, moves and searches the hierarchy. The expected numbers come from yaws of 90
 * degrees and small whole scales, so they can be worked out by hand. Make builds the trees without
 * touching local values, and the two Near overloads compare vectors and rotations within a
 * tolerance. Parameterized tests run one body over a table of changes or parenting modes. The
 * later tests cover scenes, activation and component lookups, which also depend on the parent.
 */
#include "engine/core/Transform.h"

#include "EngineTest.h"
#include "LogCapture.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cmath>

#include <gmock/gmock.h>

namespace {

using namespace engine;
using ::testing::ElementsAre;

using TransformTest = EngineTest;

::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected)
{
    // Each component may differ by less than 1e-4. A NaN fails the comparison and so fails the
    // test.
    if (glm::all(glm::lessThan(glm::abs(actual - expected), glm::vec3(1e-4f)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult Near(glm::quat actual, glm::quat expected)
{
    // q and -q are the same rotation, so only the size of the dot product counts.
    if (std::abs(std::abs(glm::dot(actual, expected)) - 1.0f) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ";
}

Transform* Make(const std::string& name, Transform* parent = nullptr)
{
    Transform* t = GameObject::Create(name)->transform();
    // Passing false keeps local values, so a new child sits exactly on its parent.
    if (parent) t->SetParent(parent, false);
    return t;
}

std::vector<std::string> ChildNames(const Transform* t)
{
    std::vector<std::string> names;
    for (Transform* c : t->children()) names.push_back(c->name());
    return names;
}

TEST_F(TransformTest, EulerAnglesApplyRollThenPitchThenYaw)
{
    Transform* t = Make("t");
    t->SetLocalEulerAngles({30, 45, 60});
    // The rightmost factor acts first: a roll of 60 about Z, then a pitch of 30 about X, then a
    // yaw of 45 about Y.
    glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                         glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 0, 1));
    EXPECT_TRUE(Near(t->localRotation(), expected));
    EXPECT_TRUE(Near(t->localEulerAngles(), {30, 45, 60}));

    t->SetLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t->right(), {0, 0, -1}));
    EXPECT_TRUE(Near(t->up(), {0, 1, 0}));
}

TEST_F(TransformTest, WorldPlacementComposesParents)
{
    Transform* p = Make("parent");
    Transform* c = Make("child", p);
    p->SetLocalPosition({1, 2, 3});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale(glm::vec3(2.0f));
    c->SetLocalPosition({1, 0, 0});
    c->SetLocalEulerAngles({0, 45, 0});
    c->SetLocalScale({1, 2, 3});

    // The parent's yaw of 90 degrees turns +X into -Z and +Z into +X.
    EXPECT_TRUE(Near(c->position(), {1, 2, 1}));
    // The yaws share an axis and add up: 90 + 45.
    EXPECT_TRUE(Near(c->eulerAngles(), {0, 135, 0}));
    EXPECT_TRUE(Near(c->forward(), {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}));
    EXPECT_TRUE(Near(c->lossyScale(), {2, 4, 6}));
    // The point (0, 0, 1) is scaled to z = 3 and turned by 45 degrees, giving r on both x and z.
    // The child's offset makes it (1 + r, 0, r). The parent then doubles it, turns +X into -Z and
    // +Z into +X, and adds (1, 2, 3).
    const float r = 3.0f * std::sqrt(0.5f);
    const glm::vec3 far = {1 + 2 * r, 2, 3 - 2 * (1 + r)};
    EXPECT_TRUE(Near(c->TransformPoint({0, 0, 1}), far));
    EXPECT_TRUE(Near(c->InverseTransformPoint(far), {0, 0, 1}));
    EXPECT_TRUE(Near(glm::vec3(c->localToWorldMatrix() * glm::vec4(0, 0, 1, 1)), far));
    EXPECT_TRUE(Near(glm::vec3(c->worldToLocalMatrix() * glm::vec4(far, 1)), {0, 0, 1}));

    c->SetPosition({0, 0, 0});
    // Worked backwards: the origin lies at (-1, -2, -3) from the parent, undoing the yaw gives (3,
    // -2, -1), and halving for the scale gives the local position.
    EXPECT_TRUE(Near(c->localPosition(), {1.5f, -1.0f, -0.5f}));
    EXPECT_TRUE(Near(c->position(), {0, 0, 0}));
    c->SetRotation(glm::identity<glm::quat>());
    // The local yaw has to cancel the parent's 90, and angles are reported from 0 up to 360, hence
    // 270 and not -90.
    EXPECT_TRUE(Near(c->localEulerAngles(), {0, 270, 0}));
    EXPECT_TRUE(Near(c->forward(), {0, 0, 1}));
    c->Translate({0, 1, 0});
    // The step is measured in the world: the parent's scale of 2 does not stretch it.
    EXPECT_TRUE(Near(c->position(), {0, 1, 0}));
}

// A chain a -> b -> c (a at x = 1, b one up, c one forward), read once so that every world placement is
// kept, then changed; c's placement must follow.
struct StaleCase {
    const char* name;
    // A plain function pointer, which the table's lambdas fit because they capture nothing.
    // Changes that do not need all three transforms leave the others unnamed.
    void (*change)(Transform* a, Transform* b, Transform* c);
    glm::vec3 position;
    // Passed to Mathf::FromEuler, so these are degrees about x, y and z; {0, 90, 0} is a yaw of
    // 90.
    glm::vec3 yawPitchRoll;
    glm::vec3 lossyScale;
};

// GoogleTest finds this by argument type and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class TransformStaleTest : public EngineTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(TransformStaleTest, ChangesAboveReachTheKeptPlacement)
{
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    Transform* c = Make("c", b);
    a->SetLocalPosition({1, 0, 0});
    b->SetLocalPosition({0, 1, 0});
    c->SetLocalPosition({0, 0, 1});
    // The results are dropped on purpose. Without these reads nothing would be stored yet, and a
    // change that fails to refresh stored values would go unnoticed.
    for (Transform* t : {c, b, a}) {
        t->position();
        t->worldToLocalMatrix();
        t->lossyScale();
    }

    GetParam().change(a, b, c);
    EXPECT_TRUE(Near(c->position(), GetParam().position));
    EXPECT_TRUE(Near(c->rotation(), Mathf::FromEuler(GetParam().yawPitchRoll)));
    EXPECT_TRUE(Near(c->lossyScale(), GetParam().lossyScale));
    // Takes a world position back through the inverse, so a refreshed position paired with an
    // outdated inverse would not give zero.
    EXPECT_TRUE(Near(c->InverseTransformPoint(c->position()), {0, 0, 0}));
    // glm matrices are stored by column, and the fourth column holds the translation.
    EXPECT_TRUE(Near(glm::vec3(c->localToWorldMatrix()[3]), GetParam().position));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformStaleTest,
    ::testing::Values(
        StaleCase{"RootMoves",
                  [](Transform* a, Transform*, Transform*) {
                      a->SetLocalPosition({5, 0, 0});
                  },
                  {5, 1, 1},
                  {},
                  {1, 1, 1}},
        StaleCase{"RootTurns",
                  [](Transform* a, Transform*, Transform*) {
                      // From the root, c lies at (0, 1, 1). The yaw turns that into (1, 1, 0), and
                      // the root's x = 1 makes it (2, 1, 0).
                      a->SetLocalEulerAngles({0, 90, 0});
                  },
                  {2, 1, 0},
                  {0, 90, 0},
                  {1, 1, 1}},
        StaleCase{"RootGrows", [](Transform* a, Transform*, Transform*) { a->SetLocalScale(glm::vec3(2)); }, {1, 2, 2}, {}, {2, 2, 2}},
        StaleCase{"MiddleTurnsInTheWorld",
                  [](Transform*, Transform* b, Transform*) {
                      // b stays at (1, 1, 0), while a yaw of -90 turns c's forward offset into -X,
                      // which gives (0, 1, 0).
                      b->SetRotation(Mathf::FromEuler({0, -90, 0}));
                  },
                  {0, 1, 0},
                  {0, -90, 0},
                  {1, 1, 1}},
        StaleCase{"MiddleMovesInTheWorld",
                  [](Transform*, Transform* b, Transform*) {
                      // b lands on the world origin although its parent is at x = 1, so c is left
                      // with only its own offset.
                      b->SetPosition({0, 0, 0});
                  },
                  {0, 0, 1},
                  {},
                  {1, 1, 1}},
        StaleCase{"MiddleLeavesKeepingLocal",
                  [](Transform*, Transform* b, Transform*) { b->SetParent(nullptr, false); },
                  {0, 1, 1},
                  {},
                  {1, 1, 1}},
        StaleCase{
            "LeafMovesUnderTheRoot", [](Transform* a, Transform*, Transform* c) { c->SetParent(a, false); }, {1, 0, 1}, {}, {1, 1, 1}},
        StaleCase{"RootGoesUnderAGrownTurnedParent",
                  [](Transform* a, Transform*, Transform*) {
                      // Seen from the new parent, c lies at (1, 1, 1). Tripling gives (3, 3, 3),
                      // and the yaw turns that into (3, 3, -3).
                      Transform* top = Make("top");
                      top->SetLocalScale(glm::vec3(3));
                      top->SetLocalEulerAngles({0, 90, 0});
                      a->SetParent(top, false);
                  },
                  {3, 3, -3},
                  {0, 90, 0},
                  {3, 3, 3}}),
    [](const auto& info) { return info.param.name; });

// Expected placement of a child at (1, 2, 3) after it moves under a parent at x = 10 with a yaw of
// 90 and a scale of 2.
struct ReparentCase {
    bool keepWorld;
    glm::vec3 position;
    glm::vec3 localPosition;
    glm::vec3 lossyScale;
};

class TransformReparentTest : public EngineTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(TransformReparentTest, SetParentKeepsWorldOrLocalPlacement)
{
    const ReparentCase& k = GetParam();
    Transform* p = Make("parent");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale(glm::vec3(2.0f));
    Transform* c = Make("child");
    c->SetLocalPosition({1, 2, 3});

    ASSERT_TRUE(c->SetParent(p, k.keepWorld));
    EXPECT_EQ(c->parent(), p);
    EXPECT_THAT(p->children(), ElementsAre(c));
    EXPECT_TRUE(Near(c->position(), k.position));
    EXPECT_TRUE(Near(c->localPosition(), k.localPosition));
    EXPECT_TRUE(Near(c->lossyScale(), k.lossyScale));
    // The child must leave the scene's list of roots once it has a parent.
    EXPECT_THAT(SceneManager::GetActiveScene()->rootObjects(), ElementsAre(p->gameObject()));
}

// Keeping the world: (1, 2, 3) is (-9, 2, 3) from the parent, (-3, 2, -9) without its yaw, and
// half of that for its scale. Keeping local: (1, 2, 3) doubles to (2, 4, 6), turns into (6, 4, -2)
// and moves by 10 along x.
INSTANTIATE_TEST_SUITE_P(Modes, TransformReparentTest,
                         ::testing::Values(ReparentCase{true, {1, 2, 3}, {-1.5f, 1, -4.5f}, {1, 1, 1}},
                                           ReparentCase{false, {16, 4, -2}, {1, 2, 3}, {2, 2, 2}}),
                         [](const auto& info) { return info.param.keepWorld ? "KeepWorld" : "KeepLocal"; });

TEST_F(TransformTest, SetParentRefusesItselfAndItsDescendants)
{
    LogCapture log;
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    Transform* c = Make("c", b);
    // Accepting any of the three would close a loop, and a walk up the parents would never reach a
    // root.
    for (Transform* target : {a, b, c}) {
        EXPECT_FALSE(a->SetParent(target)) << target->name();
        EXPECT_EQ(a->parent(), nullptr);
    }
    EXPECT_TRUE(log.HasError("descendant"));
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(c));
    EXPECT_EQ(c->root(), a);
    EXPECT_THAT(SceneManager::GetActiveScene()->rootObjects(), ElementsAre(a->gameObject()));
}

TEST_F(TransformTest, SiblingIndexOrdersChildrenAndRoots)
{
    Transform* p = Make("p");
    Transform* c0 = Make("c0", p);
    Transform* c1 = Make("c1", p);
    Transform* c2 = Make("c2", p);
    Transform* other = Make("other");
    EXPECT_EQ(c2->GetSiblingIndex(), 2);

    c2->SetSiblingIndex(0);
    EXPECT_THAT(ChildNames(p), ElementsAre("c2", "c0", "c1"));
    EXPECT_EQ(c0->GetSiblingIndex(), 1);
    c2->SetAsLastSibling();
    EXPECT_THAT(ChildNames(p), ElementsAre("c0", "c1", "c2"));
    // Indices outside the range are clamped: 99 means last and -5 means first.
    c0->SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(p), ElementsAre("c1", "c2", "c0"));
    c0->SetSiblingIndex(-5);
    EXPECT_THAT(ChildNames(p), ElementsAre("c0", "c1", "c2"));
    EXPECT_EQ(p->GetChild(1), c1);
    // GetChild does not clamp; an index outside 0 to 2 gives null here.
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);
    EXPECT_EQ(p->childCount(), 3);

    // Roots are numbered as well, among the root objects of their scene.
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_THAT(SceneManager::GetActiveScene()->rootObjects(), ElementsAre(other->gameObject(), p->gameObject()));
}

TEST_F(TransformTest, FindFollowsAPathOfNames)
{
    Transform* root = Make("root");
    Transform* a1 = Make("a", root);
    Transform* b = Make("b", a1);
    Transform* a2 = Make("a", root);
    Transform* c = Make("c", a2);
    Make("x", root);

    EXPECT_EQ(root->Find("a"), a1);
    EXPECT_EQ(root->Find("a/b"), b);
    // Two children are called "a" and only the second has a "c", so the search must not give up
    // after the first match.
    EXPECT_EQ(root->Find("a/c"), c);
    // Each name in the path is looked up among direct children only; "b" is one level too deep.
    EXPECT_EQ(root->Find("b"), nullptr);
    EXPECT_EQ(root->Find("x/b"), nullptr);
    EXPECT_EQ(root->Find("a/missing"), nullptr);

    Object::Destroy(b->gameObject());
    // No frame has run since Destroy, yet the object can no longer be found.
    EXPECT_EQ(root->Find("a/b"), nullptr);
}

TEST_F(TransformTest, MovingUnderAnObjectOfAnotherSceneMovesToThatScene)
{
    Scene* first = SceneManager::CreateScene("first");
    Scene* second = SceneManager::CreateScene("second");
    SceneManager::SetActiveScene(first);
    Transform* mover = Make("mover");
    Transform* rider = Make("rider", mover);
    SceneManager::SetActiveScene(second);
    Transform* host = Make("host");

    ASSERT_TRUE(mover->SetParent(host));
    EXPECT_EQ(mover->gameObject()->scene(), second);
    // Children follow the object they hang from into the other scene.
    EXPECT_EQ(rider->gameObject()->scene(), second);
    EXPECT_TRUE(first->rootObjects().empty());

    ASSERT_TRUE(mover->SetParent(nullptr));
    // Letting go of the parent does not send the object back to the first scene; it becomes the
    // last root of the one it is in.
    EXPECT_EQ(mover->gameObject()->scene(), second);
    EXPECT_THAT(second->rootObjects(), ElementsAre(host->gameObject(), mover->gameObject()));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDisablesAndBack)
{
    Transform* hidden = Make("hidden");
    hidden->gameObject()->SetActive(false);
    RecordingBehaviour* r = MakeRecorder("r");
    Take();

    r->transform()->SetParent(hidden);
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    // Only Disable runs: being hidden through a parent does not destroy anything, and the way back
    // brings only Enable.
    EXPECT_THAT(Take(), ElementsAre("r.Disable"));
    r->transform()->SetParent(nullptr);
    EXPECT_TRUE(r->gameObject()->activeInHierarchy());
    EXPECT_THAT(Take(), ElementsAre("r.Enable"));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget)
{
    Transform* t = Make("t");
    t->SetLocalPosition({1, 1, 1});
    t->LookAt({11, 1, 1});
    EXPECT_TRUE(Near(t->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t->up(), {0, 1, 0}));
    t->LookAt({1, 1, -4});
    EXPECT_TRUE(Near(t->forward(), {0, 0, -1}));
    // Straight up is the awkward case, because the direction is parallel to the world's up axis
    // and leaves the sideways axis undefined. Only forward is checked, since the roll is then a
    // free choice.
    t->LookAt({1, 9, 1});
    EXPECT_TRUE(Near(t->forward(), {0, 1, 0}));
}

TEST_F(TransformTest, ComponentLookupsFollowTheHierarchy)
{
    Transform* root = Make("root");
    RecordingBehaviour* a = MakeRecorder("a");
    RecordingBehaviour* b = MakeRecorder("b");
    a->transform()->SetParent(root);
    b->transform()->SetParent(a->transform());
    b->gameObject()->SetActive(false);
    // A second recorder on the same object, to check that single lookups return the first one
    // added and list lookups keep that order.
    RecordingBehaviour* second = a->gameObject()->AddComponent<RecordingBehaviour>(journal, "second");

    EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
    EXPECT_EQ(a->GetComponent<RecordingBehaviour>(), a);
    EXPECT_THAT(a->gameObject()->GetComponents<RecordingBehaviour>(), ElementsAre(a, second));
    EXPECT_EQ(root->gameObject()->GetComponentInChildren<RecordingBehaviour>(), a);
    // The inactive b is left out unless true is passed.
    EXPECT_THAT(root->gameObject()->GetComponentsInChildren<RecordingBehaviour>(), ElementsAre(a, second));
    EXPECT_THAT(root->gameObject()->GetComponentsInChildren<RecordingBehaviour>(true), ElementsAre(a, second, b));
    // The search upwards begins with the object itself, and finds b although it is inactive.
    EXPECT_EQ(b->gameObject()->GetComponentInParent<RecordingBehaviour>(), b);
    EXPECT_EQ(root->gameObject()->GetComponentInParent<RecordingBehaviour>(), nullptr);
    EXPECT_EQ(b->gameObject()->parentObject(), a->gameObject());
}

} // namespace
