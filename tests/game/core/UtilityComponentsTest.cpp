/*
 * Drives small scene components and the vector and transform helpers through the engine loop and
 * checks the state they leave on their objects. The tests build objects, fill in the components'
 * fields, then run frames or load and unload scenes, since that is when the components act. The
 * loop, the scenes and the time scale are shared engine state, so the fixture shuts the loop down
 * after each test, and tests that need a fresh engine for each row of a table do the same inside
 * their own loop.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LODGroup.h"
#include "game/core/scenes/SceneSpecificObject.h"
#include "game/core/utility/AutomaticallyDeactivateObject.h"
#include "game/core/utility/FollowObjectScript.h"
#include "game/core/utility/LODGroupManager.h"
#include "game/core/utility/LODGroupSetting.h"
#include "game/core/utility/MobilePCObjectActivator.h"
#include "game/core/utility/Rotate.h"
#include "game/core/utility/TransformExtensions.h"
#include "game/core/utility/VectorExtensions.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class UtilityComponentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The builder adds nothing and reports success, so a scene such as "Museum" can be loaded
        // by name with no content behind it.
        engine::SceneManager::SetSceneSource([](const std::string&, std::string&) -> engine::SceneManager::SceneBuilder {
            return [](engine::Scene&, std::string&) { return true; };
        });
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    // A tenth of a second a frame lets the tests count time in frames: 10 frames make one second.
    static void Frames(int count) { engine::Loop::RunFrames(count, 0.1f); }
    static engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr)
    {
        engine::GameObject* made = engine::GameObject::Create(name);
        if (parent) made->transform()->SetParent(parent->transform());
        return made;
    }
};

TEST_F(UtilityComponentsTest, RandomRangesIncludeOrExcludeTheirEnds)
{
    // The fixed seed gives the same draws on each run.
    engine::Random::InitState(3);
    struct Case {
        glm::vec2 range;
        std::set<int> allowed;
    };
    // Both ends are cut toward zero and the upper one is then left out: {2.9, 3.9} becomes 2 to 3
    // and gives only 2, {-2.5, 0} gives -2 or -1. Equal ends give that one value.
    for (const Case& c : {Case{{1, 3}, {1, 2}}, Case{{2.9f, 3.9f}, {2}}, Case{{5, 5}, {5}}, Case{{-2.5f, 0}, {-2, -1}}}) {
        std::set<int> seen;
        // With at most two values allowed, 200 draws miss one of them with a chance too small to
        // matter, so the sets can be compared for equality.
        for (int i = 0; i < 200; ++i) seen.insert(VectorExtensions::RandomIntInRange(c.range));
        EXPECT_EQ(seen, c.allowed) << c.range.x << ".." << c.range.y;
    }
    for (int i = 0; i < 200; ++i) {
        const float f = VectorExtensions::RandomInRange({2, 4});
        // Unlike the whole-number draw, the float draw may return its upper end.
        EXPECT_TRUE(f >= 2.0f && f <= 4.0f) << f;
    }
    EXPECT_EQ(VectorExtensions::RandomInRange({7, 7}), 7.0f);
}

TEST_F(UtilityComponentsTest, DescendantsAreWalkedDepthFirstInPreOrder)
{
    // The tree is root with a and b, a with a1 and a1b, and a1b with a2. Going level by level
    // would give a, b, a1, a1b, a2, so the expected order tells the two kinds of walk apart. The
    // root itself is not part of the result.
    engine::GameObject* root = Make("root");
    engine::GameObject* a = Make("a", root);
    Make("a1", a);
    // The inner call runs first, so a1b exists under a before a2 is hung below it.
    Make("a2", Make("a1b", a));
    Make("b", root);
    std::vector<engine::Transform*> collected;
    TransformExtensions::CollectChildrenRecursive(root->transform(), collected);
    std::vector<std::string> names;
    for (engine::Transform* t : collected) names.push_back(t->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "a1b", "a2", "b"}));

    std::vector<std::string> visited;
    TransformExtensions::ForEachChildRecursive(root->transform(),
                                               [&](engine::Transform* t) { visited.push_back(t->gameObject()->name()); });
    EXPECT_EQ(visited, names);
    // An empty callback has to be accepted; the test passes by getting past this call.
    TransformExtensions::ForEachChildRecursive(root->transform(), {});
    // Without the clear, names left from the first walk could hide what the leaf gives.
    collected.clear();
    TransformExtensions::CollectChildrenRecursive(Make("leaf")->transform(), collected);
    EXPECT_TRUE(collected.empty());
}

TEST_F(UtilityComponentsTest, SceneSpecificObjectsFollowTheirList)
{
    // A null loaded means that no second scene follows, so the first one alone decides; mode is
    // then unused.
    struct Case {
        ScenePermission permission;
        const char* firstScene;
        const char* loaded;
        engine::LoadSceneMode mode;
        bool survives;
    };
    // Museum is the listed scene. A white-listed sign needs it loaded: adding Beach leaves it
    // there, replacing it with Beach does not. A black-listed sign goes once it is loaded, whether
    // it comes later (fourth row) or is already there when the sign wakes (last row).
    const Case cases[] = {
        {ScenePermission::WhiteList, "Museum", "Beach", engine::LoadSceneMode::Additive, true},
        {ScenePermission::WhiteList, "Museum", "Beach", engine::LoadSceneMode::Single, false},
        {ScenePermission::WhiteList, "Beach", nullptr, engine::LoadSceneMode::Single, false},
        {ScenePermission::BlackList, "Town", "Museum", engine::LoadSceneMode::Additive, false},
        {ScenePermission::BlackList, "Town", "Beach", engine::LoadSceneMode::Single, true},
        {ScenePermission::BlackList, "Museum", nullptr, engine::LoadSceneMode::Single, false},
    };
    for (const Case& c : cases) {
        SetUp(); // the shutdown of the case before forgets the scene source
        engine::SceneManager::LoadScene(c.firstScene);
        // Persistent, so that only its own rule can remove it; fields set before creation, as content does.
        engine::GameObject* sign = Make("Sign");
        engine::SceneManager::MakePersistent(sign);
        // While the object is inactive the added component does not wake, so its rule is first
        // applied at SetActive(true), with the permission and list already set.
        sign->SetActive(false);
        auto* specific = sign->AddComponent<SceneSpecificObject>();
        specific->scenePermission = c.permission;
        specific->sceneSelection = {"", "Museum"};
        sign->SetActive(true);
        if (c.loaded) engine::SceneManager::LoadScene(c.loaded, c.mode);
        // No frame runs between the load and this check, so the removal has to be visible as soon
        // as LoadScene returns.
        EXPECT_EQ(!sign->destroyed(), c.survives) << c.firstScene << " then " << (c.loaded ? c.loaded : "-");
        engine::Loop::Shutdown();
    }
}

TEST_F(UtilityComponentsTest, WhiteListedObjectGoesWhenItsSceneIsUnloaded)
{
    engine::SceneManager::LoadScene("Museum");
    engine::SceneManager::LoadScene("Beach", engine::LoadSceneMode::Additive);
    engine::GameObject* sign = Make("Sign");
    engine::SceneManager::MakePersistent(sign);
    sign->SetActive(false);
    auto* specific = sign->AddComponent<SceneSpecificObject>();
    specific->scenePermission = ScenePermission::WhiteList;
    specific->sceneSelection = {"Museum"};
    sign->SetActive(true);
    // Museum is still loaded after this, so the sign stays. Unloading Museum then leaves no listed
    // scene, and the sign goes within that call, without a frame.
    engine::SceneManager::UnloadScene("Beach");
    EXPECT_FALSE(sign->destroyed());
    engine::SceneManager::UnloadScene("Museum");
    EXPECT_TRUE(sign->destroyed());
}

TEST_F(UtilityComponentsTest, LodSettingsWriteTheManagersThresholds)
{
    struct Case {
        LODKind kind;
        int levels;
        std::vector<float> heights;
    };
    // The last level takes the cull value of its kind and the level before it the level 1 value,
    // both given to the manager as percentages: for pedestrians 20 and 4 become 0.2 and 0.04,
    // while 0.6 stays. The general kind has no level 1 value, so its 0.3 stays. With a single
    // level only the cull value is written.
    const Case cases[] = {
        {LODKind::General, 3, {0.6f, 0.3f, 0.05f}},
        {LODKind::Pedestrian, 3, {0.6f, 0.2f, 0.04f}},
        {LODKind::Enemy, 2, {0.1f, 0.03f}},
        {LODKind::Enemy, 1, {0.03f}},
    };
    for (const Case& c : cases) {
        auto* manager = Make("LOD")->AddComponent<LODGroupManager>();
        manager->generalCullLODGroup = {1.0f, 5.0f};
        manager->pedistrianCullLODGroup = {1.0f, 4.0f};
        manager->pedistrianLevel1LODGroup = {1.0f, 20.0f};
        manager->enemyCullLODGroup = {1.0f, 3.0f};
        manager->enemyLevel1LODGroup = {1.0f, 10.0f};
        engine::GameObject* body = Make("Body");
        auto* group = body->AddComponent<engine::LODGroup>();
        auto* renderer = Make("Mesh", body)->AddComponent<engine::MeshRenderer>();
        std::vector<engine::LOD> lods;
        for (float h : {0.6f, 0.3f, 0.1f}) lods.push_back({h, {renderer}});
        // Cutting the list after building it means that the two-level group starts as 0.6 and 0.3,
        // so both of its expected heights must come from the manager.
        lods.resize(static_cast<std::size_t>(c.levels));
        group->SetLODs(lods);
        body->AddComponent<LODGroupSetting>()->LODType = c.kind;
        // The setting does its work in this frame, by which time the manager's values and the
        // group's levels must be in place.
        Frames(1);
        const auto applied = group->GetLODs();
        ASSERT_EQ(applied.size(), c.heights.size());
        for (std::size_t i = 0; i < applied.size(); ++i) {
            EXPECT_FLOAT_EQ(applied[i].screenRelativeTransitionHeight, c.heights[i]) << static_cast<int>(c.kind) << " level " << i;
            // Writing new heights must not drop the renderers of a level.
            EXPECT_EQ(applied[i].renderers.size(), 1u);
        }
        // Clears this row's manager away, so that the setting of the next row cannot find an old
        // one.
        engine::Loop::Shutdown();
    }
}

TEST_F(UtilityComponentsTest, LodSettingWithoutAManagerLogsAndLeavesTheLevels)
{
    engine::GameObject* body = Make("Body");
    auto* group = body->AddComponent<engine::LODGroup>();
    group->SetLODs({{0.5f, {}}, {0.2f, {}}});
    body->AddComponent<LODGroupSetting>();
    // The capture has to stand before the frame, because the error is logged when the setting
    // looks for its manager there.
    LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.HasError("LODGroupManager NOT FOUND"));
    EXPECT_FLOAT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, 0.2f);
}

TEST_F(UtilityComponentsTest, FollowerCopiesChosenAxesAndAngles)
{
    engine::GameObject* target = Make("Target");
    target->transform()->SetPosition({1, 2, 3});
    target->transform()->SetEulerAngles({10, 20, 30});
    struct Case {
        bool x, y, z;
        FollowAxis ax, ay, az;
        glm::vec3 position, euler;
    };
    // A position axis that is switched off keeps the follower's own 9. Each angle takes the
    // target's angle on the axis named for it, so Z, X, Y turns {10, 20, 30} into {30, 10, 20}.
    // With none the angle is 0, which is also where the follower starts.
    const Case cases[] = {
        {true, false, true, FollowAxis::none, FollowAxis::Y, FollowAxis::none, {1, 9, 3}, {0, 20, 0}},
        {false, true, false, FollowAxis::Z, FollowAxis::X, FollowAxis::Y, {9, 2, 9}, {30, 10, 20}},
        {false, false, false, FollowAxis::none, FollowAxis::none, FollowAxis::none, {9, 9, 9}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::GameObject* follower = Make("Follower");
        follower->transform()->SetPosition({9, 9, 9});
        auto* follow = follower->AddComponent<FollowObjectScript>();
        follow->objectToFollow = target->transform();
        follow->followPosX = c.x;
        follow->followPosY = c.y;
        follow->followPosZ = c.z;
        follow->ThisRotXFollowObjRot = c.ax;
        follow->ThisRotYFollowObjRot = c.ay;
        follow->ThisRotZFollowObjRot = c.az;
        Frames(1);
        const glm::vec3 p = follower->transform()->position();
        const glm::vec3 e = follower->transform()->eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[i], c.position[i], 1e-4f) << "position " << i;
            EXPECT_NEAR(e[i], c.euler[i], 1e-3f) << "angle " << i;
        }
        // Keeps the followers of earlier rows out of the frames run for later ones.
        engine::Object::Destroy(follower);
    }
}

TEST_F(UtilityComponentsTest, RotatorTurnsAHundredDegreesASecondOfScaledTime)
{
    engine::GameObject* spinner = Make("Spinner");
    spinner->AddComponent<Rotate>();
    Frames(1); // the start frame already turns by its own frame time
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 10.0f, 1e-3f);
    // Nine frames of 0.1 s make 0.9 s, hence 90 degrees.
    Frames(8);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 90.0f, 1e-3f);
    // At scale 0 the frames still run but scaled time stands still, so the angle must stay at 90.
    engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 90.0f, 1e-3f);
    engine::Time::SetTimeScale(1.0f);
    // With the nine frames before the pause this makes 36 turning frames: 3.6 s, or 360 degrees.
    Frames(27);
    const glm::quat full = spinner->transform()->rotation();
    // After a full turn the y angle may read as just above 0 or just below 360, so w is compared
    // instead. Its sign is dropped because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(full.w), 1.0f, 1e-4f) << "3.6 s make a full turn";
}

TEST_F(UtilityComponentsTest, EachEnableStartsItsOwnDeactivationWait)
{
    engine::GameObject* flash = Make("Flash");
    auto* timer = flash->AddComponent<AutomaticallyDeactivateObject>();
    timer->deactivateDelay = 1.0f;
    // Half of the one-second wait is over when the component is switched off and on. Six more
    // frames bring the first wait to 1.1 s, but one begun at the re-enable only to 0.6 s, so the
    // object can be off by then only through the first.
    Frames(5);
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    Frames(6);
    EXPECT_FALSE(flash->activeSelf()) << "the first wait still runs after a component re-enable";

    flash->SetActive(true);
    Frames(5);
    flash->SetActive(false);
    flash->SetActive(true);
    Frames(6);
    EXPECT_TRUE(flash->activeSelf()) << "switching the object off ends its wait; the new one has 0.4 s left";
    // The new wait now stands at 1.1 s. Going one frame past the delay keeps rounding in the sum
    // of ten 0.1 s steps from deciding the result.
    Frames(5);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(UtilityComponentsTest, PlatformActivatorShowsPhoneObjectsAndHidesPcOnes)
{
    engine::GameObject* stick = Make("Stick");
    // The stick starts off and the hint starts on, the reverse of what is expected, so the checks
    // pass only if the activator switched both.
    stick->SetActive(false);
    engine::GameObject* hint = Make("Key hint");
    auto* activator = Make("Activator")->AddComponent<MobilePCObjectActivator>();
    // The null entries check that a gap in either list is skipped.
    activator->activeOnMobile = {stick, nullptr};
    activator->activeOnPC = {hint, nullptr};
    Frames(1);
    EXPECT_TRUE(stick->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
}

} // namespace
