/*
 * Exercises the registration that lets code find the current implementation of an interface
 * without knowing its class. Handles behave like a stack: the newest one decides, and when it
 * leaves the one before is in use again. The tests cover plain objects, whose handles leave by
 * scope or by Leave, and scene objects, which must stop being found as soon as they are destroyed,
 * before the frame that removes them.
 */
#include "game/interface/Registration.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/interface/MinigameRewardPanel.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <gtest/gtest.h>

namespace {

// A panel that is no engine object.
class PlainPanel : public MinigameRewardPanel {
public:
    void AnimClose() override {}
};

// A panel on a scene object that registers when created, as the game's implementations do.
class ScenePanel : public engine::Behaviour, public MinigameRewardPanel {
public:
    void AnimClose() override {}

protected:
    void OnCreate() override { join_.Join(this); }

private:
    // As a member, the handle leaves when the panel itself is destroyed.
    Registration<MinigameRewardPanel>::Handle join_;
};

// A save participant on a scene object that joins its key when created.
class SceneParticipant : public engine::Behaviour, public SaveParticipant {
protected:
    void OnCreate() override { join_.Join(SaveParticipantKey::Chests, this); }

private:
    SaveParticipants::Handle join_;
};

class RegistrationTest : public ::testing::Test {
protected:
    // GoogleTest runs this even when an ASSERT has ended the test early, so scene objects do not
    // reach the next test.
    void TearDown() override { engine::Loop::Shutdown(); }
    static MinigameRewardPanel* InUse() { return MinigameRewardPanel::Registered(); }
};

TEST_F(RegistrationTest, TheNewestHandleIsInUseAndLeavingHandsBackTheOneBefore)
{
    PlainPanel first, second;
    EXPECT_EQ(InUse(), nullptr);
    // Declared after the panels, so the handle leaves before the panel it points to is gone.
    Registration<MinigameRewardPanel>::Handle firstJoin(&first);
    {
        Registration<MinigameRewardPanel>::Handle secondJoin(&second);
        EXPECT_EQ(InUse(), &second);
        firstJoin.Join(&first);
        EXPECT_EQ(InUse(), &first) << "joining again makes it the newest";
        firstJoin.Leave();
        EXPECT_EQ(InUse(), &second);
        firstJoin.Join(&first);
        {
            Registration<MinigameRewardPanel>::Handle none(nullptr);
            EXPECT_EQ(InUse(), nullptr) << "a null handle stands for none while it is the newest";
        }
        EXPECT_EQ(InUse(), &first);
    }
    // secondJoin left at the end of its scope while `first` was in use, so this was the last
    // handle.
    firstJoin.Leave();
    EXPECT_EQ(InUse(), nullptr);
}

TEST_F(RegistrationTest, ADestroyedImplementationIsAbsentAtOnceAndLeavesWithItsObject)
{
    PlainPanel plain;
    Registration<MinigameRewardPanel>::Handle plainJoin(&plain);
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<ScenePanel>();
    ASSERT_EQ(InUse(), panel);
    // The handle is still joined at this point, yet the panel must already be passed over. `panel`
    // is not used again below, since the next frame removes the object.
    engine::Object::Destroy(panel->gameObject());
    EXPECT_EQ(InUse(), &plain) << "destroyed within the frame";
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(InUse(), &plain);
    plainJoin.Leave();
    EXPECT_EQ(InUse(), nullptr) << "the destroyed panel's handle has left";
}

TEST_F(RegistrationTest, AParticipantOnADestroyedObjectIsNotFoundAndAnEarlierOneIsAgain)
{
    auto* earlier = engine::GameObject::Create("Earlier")->AddComponent<SceneParticipant>();
    auto* later = engine::GameObject::Create("Later")->AddComponent<SceneParticipant>();
    ASSERT_EQ(SaveParticipants::Find(SaveParticipantKey::Chests), later);
    engine::Object::Destroy(later->gameObject());
    EXPECT_EQ(SaveParticipants::Find(SaveParticipantKey::Chests), earlier);
    // With both participants destroyed there is nothing left to fall back to.
    engine::Object::Destroy(earlier->gameObject());
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(SaveParticipants::Find(SaveParticipantKey::Chests), nullptr);
}

} // namespace
