/*
 * Drives a main camera between its place on a player and two virtual cameras, and checks where it
 * stands after a known number of frames. BlendTo takes the camera from its owner, the loop's
 * frames move it along the ease curve, and BlendBack returns it to its local pose. The fixture's
 * step and linear ease make the weight equal to the elapsed share of the duration, so expected
 * positions are plain mixes of two points. Callback counters show when a blend completes, is
 * replaced or is answered at once. The last test leaves the calls to the virtual cameras, which
 * react to their objects going on and off.
 */
#include "engine/render/CameraDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// Ten frames make one second, so in a one second blend each frame adds 0.1 to the weight.
constexpr float kStep = 0.1f;

// A player whose eye camera sits 1.6 up, two named virtual cameras and a director with a linear ease.
class CameraDirectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        player = engine::GameObject::Create("Player")->transform();
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        // Parented without keeping the world pose; the local position set next is the one that a
        // return must restore.
        eye->transform()->SetParent(player, false);
        eye->transform()->SetLocalPosition(kEye);
        camera = eye->AddComponent<engine::Camera>();
        a = Virtual("Cam A", {10, 5, 0}, 90);
        b = Virtual("Cam B", {0, 5, 10}, 180);
        director = engine::GameObject::Create("Director")->AddComponent<engine::CameraDirector>();
        // Replaces the default ease so that weight equals time; the test of the default curve sets
        // its own.
        director->ease = engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    static engine::VirtualCamera* Virtual(const std::string& name, glm::vec3 at, float yaw)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles({0, yaw, 0});
        return go->AddComponent<engine::VirtualCamera>();
    }
    static void Frames(int count) { engine::Loop::RunFrames(count, kStep); }
    glm::vec3 position() const { return camera->transform()->position(); }
    float yaw() const { return camera->transform()->eulerAngles().y; }

    static constexpr glm::vec3 kEye{0, 1.6f, 0};
    engine::Transform* player = nullptr;
    engine::Camera* camera = nullptr;
    engine::VirtualCamera* a = nullptr;
    engine::VirtualCamera* b = nullptr;
    engine::CameraDirector* director = nullptr;
};

// Compares by distance, since blended positions carry rounding error; the message prints the
// actual point.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what)
{
    EXPECT_LT(glm::length(actual - expected), 1e-3f) << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraDirectorTest, BlendsToANamedCameraAtEachFractionOfItsDurationThenRests)
{
    int done = 0;
    // The name must be found for this to return true, and the camera counts as held before a frame
    // has run.
    ASSERT_TRUE(director->BlendTo("Cam A", 1.0f, [&] { ++done; }));
    EXPECT_TRUE(director->holding());
    const glm::vec3 from = kEye, to{10, 5, 0};
    // The frame counts add up: 2, then 5, then 9 frames in total, giving weights 0.2, 0.5 and 0.9.
    // At 0.2 the camera is at (2, 2.28, 0) with a yaw of 18 degrees.
    const struct {
        int frames;
        float weight;
    } cases[] = {{2, 0.2f}, {3, 0.5f}, {4, 0.9f}};
    for (const auto& c : cases) {
        Frames(c.frames);
        ExpectNear(position(), glm::mix(from, to, c.weight), "position");
        EXPECT_NEAR(yaw(), 90.0f * c.weight, 0.01f);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(director->blending());
    }
    // The tenth frame reaches the full second, and the callback comes in that frame, not one
    // later.
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(director->blending());
    EXPECT_EQ(director->target(), a);
    // Resting, the camera follows the virtual camera; the owner's moves do not reach it.
    a->transform()->SetPosition({12, 5, 0});
    player->SetPosition({0, 0, -30});
    Frames(1);
    ExpectNear(position(), {12, 5, 0}, "resting");
    EXPECT_EQ(done, 1);
}

TEST_F(CameraDirectorTest, TheDefaultEaseStartsAndEndsSlowly)
{
    director->ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    director->BlendTo(a, 2.0f);
    // Five frames are 0.5 s of 2 s, so t is 0.25 and the weight 0.1875 - 0.03125 = 0.15625, well
    // short of the 0.25 a linear ease would give.
    Frames(5); // a quarter: 3t^2 - 2t^3
    ExpectNear(position(), glm::mix(kEye, glm::vec3(10, 5, 0), 0.15625f), "a quarter");
    Frames(5);
    ExpectNear(position(), glm::mix(kEye, glm::vec3(10, 5, 0), 0.5f), "half");
}

TEST_F(CameraDirectorTest, TheWayBackFollowsTheOwnerAndRestoresTheLocalPose)
{
    // A duration of zero cuts, so the way back starts exactly at camera A.
    director->BlendTo(a, 0.0f);
    player->SetPosition({0, 0, 20});
    int done = 0;
    director->BlendBack(1.0f, [&] { ++done; });
    Frames(5);
    ExpectNear(position(), glm::mix(glm::vec3(10, 5, 0), glm::vec3(0, 1.6f, 20), 0.5f), "half way home");
    EXPECT_NEAR(yaw(), 45.0f, 0.01f);
    // The owner walks on: the rest of the way leads to where it is now.
    player->SetPosition({0, 0, 40});
    // Seven frames in, the start is still A's place but the end is the eye's new one: weight 0.7
    // between (10, 5, 0) and (0, 1.6, 40) gives (3, 2.62, 28). An end fixed when BlendBack was
    // called would fail here.
    Frames(2);
    ExpectNear(position(), glm::mix(glm::vec3(10, 5, 0), glm::vec3(0, 1.6f, 40), 0.7f), "following");
    EXPECT_EQ(done, 0);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(director->holding());
    EXPECT_EQ(director->target(), nullptr);
    ExpectNear(camera->transform()->localPosition(), kEye, "local pose");
    // Compared exactly, unlike the position: a rotation left merely close to the identity by the
    // blend would fail.
    EXPECT_EQ(camera->transform()->localRotation(), glm::identity<glm::quat>());
    // Let go, the camera moves with its owner again.
    player->SetPosition({0, 0, 50});
    Frames(1);
    ExpectNear(position(), {0, 1.6f, 50}, "owner's view");
}

TEST_F(CameraDirectorTest, CutsAnswerAtOnceAndANewBlendReplacesARunningOne)
{
    int first = 0, second = 0, back = 0;
    director->BlendTo(a, 0.0f, [&] { ++first; });
    EXPECT_EQ(first, 1) << "a cut is done before any frame";
    ExpectNear(position(), {10, 5, 0}, "cut");

    director->BlendTo(b, 1.0f, [&] { ++second; });
    Frames(5);
    const glm::vec3 midway = glm::mix(glm::vec3(10, 5, 0), glm::vec3(0, 5, 10), 0.5f);
    ExpectNear(position(), midway, "midway to B");
    // Replaces the blend to B at its half, (5, 5, 5). The new one starts there and not at A or B,
    // so its own half is (7.5, 5, 2.5) and the view does not jump.
    director->BlendTo(a, 1.0f, [&] { ++first; });
    Frames(5);
    ExpectNear(position(), glm::mix(midway, glm::vec3(10, 5, 0), 0.5f), "from where the camera was");
    // Runs past the end of the new blend and past the moment the replaced one would have ended, so
    // a late callback from it would be counted.
    Frames(10);
    EXPECT_EQ(second, 0) << "a replaced blend never completes";
    EXPECT_EQ(first, 2);

    director->BlendBack(0.0f, [&] { ++back; });
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(director->holding());
    ExpectNear(position(), kEye, "home");
    // The duration is ignored when the camera is not held: the callback comes before a frame runs,
    // so a caller waiting for it is not left hanging.
    director->BlendBack(1.0f, [&] { ++back; });
    EXPECT_EQ(back, 2) << "already home";
}

TEST_F(CameraDirectorTest, MissingCamerasAnswerAndAStoppedDirectorPutsTheCameraHome)
{
    EXPECT_FALSE(director->BlendTo("Cam C", 1.0f));
    EXPECT_FALSE(director->holding());

    director->BlendTo(a, 1.0f);
    Frames(5);
    // The target goes at half way. Six more frames make 11 in total, one more than the blend
    // needs, so it must finish without its target, towards the last pose known.
    engine::Object::Destroy(a->gameObject());
    Frames(6);
    ExpectNear(position(), {10, 5, 0}, "where the gone camera last was");
    EXPECT_FALSE(director->blending());

    // The director still holds the camera here, with no BlendBack called, so its own removal has
    // to restore the local pose.
    engine::Object::Destroy(director->gameObject());
    Frames(1);
    ExpectNear(camera->transform()->localPosition(), kEye, "home after the director goes");

    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::CameraDirector>();
    // Camera B still exists, so the disabled main camera is what makes this blend answer at once,
    // although it asks for a full second.
    camera->SetEnabled(false);
    int done = 0;
    other->BlendTo(b, 1.0f, [&] { ++done; });
    EXPECT_EQ(done, 1) << "no main camera: answered at once";
    EXPECT_FALSE(other->holding());
}

TEST_F(CameraDirectorTest, AVirtualCameraWithADirectorIsSwitchedOnAndOffWithItsObject)
{
    a->director = director;
    b->director = director;
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(director->holding()) << "not shown while off";

    a->gameObject()->SetActive(true);
    Frames(1);
    ExpectNear(position(), {10, 5, 0}, "cut to A when it goes on");
    // B goes on before A goes off, within one frame. By then B is the shown camera, so A's going
    // off must not send the view home.
    b->gameObject()->SetActive(true);
    a->gameObject()->SetActive(false);
    Frames(1);
    ExpectNear(position(), {0, 5, 10}, "A going off while B is shown changes nothing");
    b->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(director->holding());
    ExpectNear(position(), kEye, "back home when the shown camera goes off");

    // Set while B is off, so it applies the next time B goes on: five frames of one second are
    // half the way from the eye, (0, 3.3, 5).
    b->blendTime = 1.0f;
    b->gameObject()->SetActive(true);
    Frames(5);
    ExpectNear(position(), glm::mix(kEye, glm::vec3(0, 5, 10), 0.5f), "a blend of its time");
}

} // namespace
