/*
 * Checks the small components that pass engine callbacks on to listeners. The 3D trigger tests
 * send balls through a trigger box and compare the names recorded in order, while the collision
 * test drops a ball on a floor and lifts it off again. The 2D relays are called directly, without
 * a simulation. The enable and disable relays are driven through the object hierarchy.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTest.h"
#include "game/core/relays/GameEventOnDisable.h"
#include "game/core/relays/GameEventOnEnable.h"
#include "game/core/relays/OnCollisionEnter2DEvent.h"
#include "game/core/relays/OnCollisionEnterEvent.h"
#include "game/core/relays/OnCollisionExitEvent.h"
#include "game/core/relays/OnCollisionStayEvent.h"
#include "game/core/relays/OnTriggerEnter2DEvent.h"
#include "game/core/relays/OnTriggerEnterEvent.h"
#include "game/core/relays/OnTriggerExitEvent.h"
#include "game/core/relays/OnTriggerStayEvent.h"
#include "game/player/interaction/GenericOnTriggerEnterEventScript.h"

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class RelayTest : public PhysicsTest {
protected:
    // A static trigger box of 2 m at the origin.
    engine::GameObject* Trigger()
    {
        engine::BoxCollider* box = Box("Zone", {0, 0, 0}, {2, 2, 2});
        box->SetIsTrigger(true);
        return box->gameObject();
    }
    // A gravity-free ball moving along x through the origin, 2 m behind the one made before.
    engine::Rigidbody* Mover(const std::string& name, const std::string& tag)
    {
        // Successive balls start at x = -3, -5 and -7 with equal speed, so they reach the zone one
        // after another in the order they were made. That is what lets the tests compare exact
        // sequences of names.
        engine::Rigidbody* ball = Ball(name, {-3.0f - 2.0f * static_cast<float>(movers++), 0, 0});
        ball->gameObject()->SetTag(tag);
        ball->SetUseGravity(false);
        ball->SetVelocity({6, 0, 0});
        return ball;
    }
    // Records the other collider's object name of each firing.
    template <class List> void Record(List& list, Names& names)
    {
        // The listener keeps a reference to the caller's list, so that list must live for as long
        // as the relay can fire.
        list.AddListener([&names](engine::Collider* other) { names.push_back(other->gameObject()->name()); });
    }
    // Long enough for three movers to pass the zone.
    static void Pass() { Steps(90); }

    int movers = 0;
};

TEST_F(RelayTest, TriggerEnterFiltersOnThePlayerTagOnlyWhenAsked)
{
    for (bool playerOnly : {false, true}) {
        engine::GameObject* zone = Trigger();
        auto* relay = zone->AddComponent<OnTriggerEnterEvent>();
        relay->isTriggeredPlayerOnly = playerOnly;
        Names entered;
        Record(relay->onTriggerEnter, entered);
        Mover("Player", "Player");
        Mover("Pedestrian", "Untagged");
        // The lower-case tag shows that the filter is case-sensitive: this ball counts only when
        // the filter is off.
        Mover("player", "player");
        Pass();
        EXPECT_EQ(entered, playerOnly ? Names{"Player"} : (Names{"Player", "Pedestrian", "player"})) << playerOnly;
        engine::Loop::Shutdown();
        // The count has to go back with the scene, otherwise the next round's first ball would
        // start at x = -9 instead of -3 and might not pass in time.
        movers = 0;
    }
}

TEST_F(RelayTest, AnEnterVolumeHearsOnlyWhatItsRelayAdmits)
{
    engine::GameObject* zone = Trigger();
    // The filter is set on the relay and not on the volume next to it. The volume still has to
    // ignore the pedestrian, so it must depend on what the relay lets through.
    zone->AddComponent<OnTriggerEnterEvent>()->isTriggeredPlayerOnly = true;
    auto* volume = zone->AddComponent<GenericOnTriggerEnterEventScript>();
    int entered = 0;
    volume->onEnter.AddListener([&] { ++entered; });
    Mover("Pedestrian", "Untagged");
    Mover("Player", "Player");
    Pass();
    EXPECT_EQ(entered, 1) << "a walker passing through does not count";
}

TEST_F(RelayTest, ExitAndStayFireForEveryCollider)
{
    engine::GameObject* zone = Trigger();
    Names exited, stayed;
    Record(zone->AddComponent<OnTriggerExitEvent>()->onTriggerExit, exited);
    Record(zone->AddComponent<OnTriggerStayEvent>()->onTriggerStay, stayed);
    Mover("Player", "Player");
    Mover("Pedestrian", "Untagged");
    Pass();
    EXPECT_EQ(exited, (Names{"Player", "Pedestrian"}));
    EXPECT_GE(stayed.size(), 4u) << "each step inside reports both";
    EXPECT_EQ(stayed.front(), "Player");
}

TEST_F(RelayTest, CollisionRelaysPassTheContactRecord)
{
    engine::BoxCollider* floor = Floor();
    engine::GameObject* body = Ball("Ball", {0, 1, 0})->gameObject();
    Names fired;
    int points = 0;
    body->AddComponent<OnCollisionEnterEvent>()->onCollisionEnter.AddListener([&](const engine::Collision& c) {
        fired.push_back("enter " + c.gameObject()->name());
        points = c.contactCount();
    });
    body->AddComponent<OnCollisionStayEvent>()->onCollisionStay.AddListener([&](const engine::Collision&) {
        // Stay fires on every step of contact, so repeats are folded into one entry. Reading
        // back() is valid because the enter event has already put the first entry in the list.
        if (fired.back() != "stay") fired.push_back("stay");
    });
    body->AddComponent<OnCollisionExitEvent>()->onCollisionExit.AddListener(
        [&](const engine::Collision& c) { fired.push_back("exit " + c.gameObject()->name()); });
    Steps(40);
    // With gravity left on, the ball could fall back to the floor. Switching it off and moving it
    // upwards ends the contact within a few steps and gives exactly one exit.
    body->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    body->GetComponent<engine::Rigidbody>()->SetVelocity({0, 3, 0});
    Steps(5);
    EXPECT_EQ(fired, (Names{"enter Floor", "stay", "exit Floor"}));
    EXPECT_GT(points, 0);
    (void)floor;
}

TEST_F(RelayTest, TwoDimensionalRelaysForwardWhatTheyAreGiven)
{
    engine::GameObject* zone = engine::GameObject::Create("Zone2D");
    auto* other = engine::GameObject::Create("Ball2D")->AddComponent<engine::Collider2D>();
    std::vector<engine::Collider2D*> entered;
    auto* trigger = zone->AddComponent<OnTriggerEnter2DEvent>();
    trigger->onTriggerEnter2D.AddListener([&](engine::Collider2D* c) { entered.push_back(c); });
    // The callback is invoked by hand, so this covers only the forwarding: the listener must
    // receive the same collider pointer that went in.
    trigger->OnTriggerEnter2D(other);
    EXPECT_EQ(entered, std::vector<engine::Collider2D*>{other});

    engine::Collision2D contact{other, nullptr};
    engine::Collider2D* touched = nullptr;
    auto* collision = zone->AddComponent<OnCollisionEnter2DEvent>();
    collision->onCollisionEnter2D.AddListener([&](const engine::Collision2D& c) { touched = c.collider.get(); });
    collision->OnCollisionEnter2D(contact);
    EXPECT_EQ(touched, other);
}

TEST_F(RelayTest, ARelayWithoutListenersDoesNothing)
{
    engine::GameObject* zone = Trigger();
    zone->AddComponent<OnTriggerEnterEvent>();
    zone->AddComponent<OnTriggerExitEvent>();
    engine::Rigidbody* ball = Mover("Player", "Player");
    Pass();
    // The zone ends at x = 1, so a position beyond 1.5 shows that the ball went right through and
    // that firing with no listeners did not disturb it.
    EXPECT_GT(ball->position().x, 1.5f) << "the ball passed through untouched";
}

TEST_F(RelayTest, EnableAndDisableRelaysFollowTheHierarchy)
{
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    Names fired;
    // Listeners added after creation: the creation's own enable is not seen here.
    auto* onEnable = child->AddComponent<GameEventOnEnable>();
    onEnable->onEnableEvent.AddListener([&] { fired.push_back("enable"); });
    auto* onDisable = child->AddComponent<GameEventOnDisable>();
    onDisable->onDisableEvent.AddListener([&] { fired.push_back("disable"); });

    // Switching the parent off and on reaches the child and gives the first "disable" and
    // "enable".
    parent->SetActive(false);
    parent->SetActive(true);
    // Disabling a relay component counts as well, giving the second "disable". The enable relay is
    // silent when switched off and fires when switched on again.
    onDisable->SetEnabled(false);
    onEnable->SetEnabled(false);
    onEnable->SetEnabled(true);
    // The disable relay says nothing when enabled, but it has to be enabled again here for
    // destroying the child to produce the last "disable".
    onDisable->SetEnabled(true);
    engine::Object::Destroy(child);
    Steps(1);
    EXPECT_EQ(fired, (Names{"disable", "enable", "disable", "enable", "disable"}));
}

} // namespace
