/*
 * Exercises the course's helper components on objects built in code, without a scene or a player.
 * Each test creates its objects, adds components, runs frames of 0.01 s so they can start and
 * advance, and compares their state with values worked out by hand. Because a frame is a hundredth
 * of a second, delays and cooldowns can be bracketed closely. TearDown shuts the loop down after
 * each test, while the type registration is kept for the whole process.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/player/controller/InteractReceiver.h"
#include "game/player/controller/Ladder.h"
#include "game/player/controller/MovingPlatform.h"
#include "game/player/controller/SmoothLook.h"
#include "game/player/controller/Switcher.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Counts the "Interact" messages its object receives.
class MessageCounter : public engine::Behaviour {
public:
    int interacts = 0;
    void Interact() { ++interacts; }
};
// The test's own types, registered once per process.
void RegisterTestTypes()
{
    // SetUp runs before every test, so this flag keeps the second and later tests from registering
    // the type again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Component<MessageCounter>("MessageCounter").Method("Interact", &MessageCounter::Interact);
}

class ExtrasTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
    void TearDown() override { engine::Loop::Shutdown(); }
    static void Run(float seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.24 s gives 24 frames even
        // if the float product falls just short of 24.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) engine::Loop::RunFrame(0.01f);
    }
};

TEST_F(ExtrasTest, InteractRequestsHaveATenthOfASecondCooldown)
{
    engine::GameObject* object = engine::GameObject::Create("button");
    auto* counter = object->AddComponent<MessageCounter>();
    auto* receiver = object->AddComponent<Trekkor::Extras::InteractReceiver>();
    // One frame lets the components start; the tag checked below is not set by the test itself.
    Run(0.01f);
    EXPECT_EQ(object->tag(), "Interactable");
    receiver->InteractRequest();
    Run(0.05f);
    // This request comes 0.05 s after the first and is dropped. The next one comes 0.15 s after
    // the first and goes through.
    receiver->InteractRequest();
    EXPECT_EQ(counter->interacts, 1);
    Run(0.1f);
    receiver->InteractRequest();
    EXPECT_EQ(counter->interacts, 2);
    receiver->SetEnabled(false);
    // Well past the cooldown, so only the disabled receiver can be the reason that the next
    // request is dropped.
    Run(0.2f);
    receiver->InteractRequest();
    EXPECT_EQ(counter->interacts, 2);
}

TEST_F(ExtrasTest, ToggleSwitchRaisesItsEventsAfterTheDelay)
{
    engine::GameObject* object = engine::GameObject::Create("switch");
    object->AddComponent<Trekkor::Extras::InteractReceiver>();
    auto* switcher = object->AddComponent<Trekkor::Extras::Switcher>();
    switcher->type = Trekkor::Extras::Switcher::SwitchState::OnOff;
    int on = 0, off = 0;
    switcher->EventOn.AddListener([&] { ++on; });
    switcher->EventOff.AddListener([&] { ++off; });
    Run(0.01f);
    // The state flips at once, but the event follows later: not yet at 0.2 s, raised by 0.3 s.
    switcher->Interact();
    EXPECT_TRUE(switcher->state());
    Run(0.2f);
    EXPECT_EQ(on, 0);
    Run(0.1f);
    EXPECT_EQ(on, 1);
    switcher->Interact(); // within the 1 s cooldown
    EXPECT_TRUE(switcher->state());
    Run(1.0f);
    switcher->Interact();
    EXPECT_FALSE(switcher->state());
    // Brackets the delay more tightly for the off event: nothing after 24 frames, raised by frame
    // 26.
    Run(0.24f);
    EXPECT_EQ(off, 0);
    Run(0.02f);
    EXPECT_EQ(off, 1);
}

TEST_F(ExtrasTest, MovingPlatformEasesThereAndBack)
{
    engine::GameObject* object = engine::GameObject::Create("platform");
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<engine::Rigidbody>();
    auto* platform = object->AddComponent<Trekkor::Extras::MovingPlatform>();
    // An offset of 4 units at speed 2 takes 2 s each way. The platform is therefore at 2 after 1
    // s, at 4 after 2 s and back at 0 after 4 s.
    platform->speed = 2.0f;
    platform->moveOffset = {0.0f, 0.0f, 4.0f};
    Run(1.0f);
    EXPECT_NEAR(object->transform()->position().z, 2.0f, 0.1f); // half way, eased
    Run(1.0f);
    EXPECT_NEAR(object->transform()->position().z, 4.0f, 0.05f);
    Run(2.0f);
    EXPECT_NEAR(object->transform()->position().z, 0.0f, 0.05f);
    EXPECT_TRUE(object->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(ExtrasTest, LadderPathEndsAndClosestPoints)
{
    engine::GameObject* object = engine::GameObject::Create("ladder");
    auto* ladder = object->AddComponent<Trekkor::Extras::Ladder>();
    auto point = [&](const char* name, glm::vec3 p) {
        engine::GameObject* g = engine::GameObject::Create(name);
        // The parent is set first, so the position given next is local to the ladder.
        g->transform()->SetParent(object->transform());
        g->transform()->SetLocalPosition(p);
        return g->transform();
    };
    ladder->pathLength = 6.0f;
    ladder->topPoint = point("top", {0, 4, 1});
    ladder->bottomPoint = point("bottom", {0, 0, -1});
    ladder->centerPoint = point("center", {0, 2, 0});
    Run(0.01f);
    EXPECT_EQ(ladder->bottomAnchorPoint(), glm::vec3(0, 0, -0.5f));
    // The top anchor lies pathLength, 6, above the bottom anchor. The active length is 4, the
    // height from the bottom point to the top point.
    EXPECT_EQ(ladder->topAnchorPoint(), glm::vec3(0, 6, -0.5f));
    EXPECT_FLOAT_EQ(ladder->activeLength(), 4.0f);
    float t = 0.0f;
    // Height 1 on an active length of 4 gives t = 0.25, so t is a fraction of the active length;
    // measured against pathLength 6 it would be about 0.17.
    EXPECT_EQ(ladder->ClosestPointOnPath({3, 1, 2}, t), glm::vec3(0, 1, -0.5f));
    EXPECT_FLOAT_EQ(t, 0.25f);
    // The top point is about 1.12 away and the centre point 1.5, so the nearest wins. The query at
    // height 0.5 mirrors this for the bottom point.
    EXPECT_EQ(ladder->GetClosestPointByPosition({0, 3.5f, 0}), ladder->topPoint.get());
    EXPECT_EQ(ladder->GetClosestPointByPosition({0, 0.5f, 0}), ladder->bottomPoint.get());
    EXPECT_EQ(ladder->GetFarthestPointByPosition({0, 0.5f, 0}), ladder->topPoint.get());
}

TEST_F(ExtrasTest, OfTwoLooksExactlyOneStays)
{
    engine::GameObject::Create("look A")->AddComponent<Trekkor::SmoothLook>();
    engine::GameObject::Create("look B")->AddComponent<Trekkor::SmoothLook>();
    Run(0.02f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Trekkor::SmoothLook>().size(), 1u);
}

TEST_F(ExtrasTest, LookAnglesFromOrientationsAndLookAt)
{
    engine::GameObject* object = engine::GameObject::Create("look");
    auto* look = object->AddComponent<Trekkor::SmoothLook>();
    Run(0.01f);
    look->SetRotation(350.0f, 30.0f);
    EXPECT_FLOAT_EQ(look->rotationY, 10.0f) << "pitch 350 looks up 10 degrees";
    // A yaw of 30 is stored as 390, one full turn higher, so code that compares rotationX must
    // allow for values above 360.
    EXPECT_FLOAT_EQ(look->rotationX, 390.0f);
    // LookAt turns by means of a tween, so an unchanged count of running tweens shows that no turn
    // was started.
    const std::size_t running = engine::Tween::runningCount();
    look->LookAt(object->transform()->position() + glm::vec3(0, 0, 5), 1.0f);
    Run(0.05f);
    EXPECT_EQ(engine::Tween::runningCount(), running) << "already looking there: no turn";
    look->rotationX = 350.0f;
    look->LookAt(object->transform()->position() + glm::vec3(1, 0, 5), 1.0f); // about 11 degrees right, across 0/360
    Run(1.2f);
    // atan(1/5) is about 11.3 degrees, stored as 360 + 11.3 = 371.3. From 350 that is a turn of
    // 21.3 degrees; ending at 11.3 would have meant turning back by 338.7.
    EXPECT_NEAR(look->rotationX, 371.3f, 0.5f) << "turned the short way";
}

} // namespace
