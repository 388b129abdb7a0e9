/*
 * Checks how Event delivers a Raise: connected listeners run in connection order with the raised
 * arguments, and a Connection can end one of them from outside or from within a call. Several
 * tests change the listener list during a Raise, where removals take effect at once and additions
 * wait for the next Raise. Listeners bound to an owner drop out when that owner is destroyed, and
 * a throwing listener does not stop the rest.
 */
#include "engine/core/Event.h"

#include "EngineTest.h"
#include "LogCapture.h"

#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EventTest = EngineTest;

TEST_F(EventTest, RaiseCallsConnectedListenersInOrderUntilDisconnected)
{
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    Connection first = event.Connect([&](int n, const std::string& s) { calls.push_back("first " + s + std::to_string(n)); });
    Connection second = event.Connect([&](int n, const std::string& s) { calls.push_back("second " + s + std::to_string(n)); });
    EXPECT_EQ(event.listenerCount(), 2u);

    event.Raise(1, "x");
    EXPECT_THAT(calls, ElementsAre("first x1", "second x1"));

    first.Disconnect();
    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(second.connected());
    // Disconnecting a second time has no effect and leaves the other listener connected.
    first.Disconnect();
    calls.clear();
    event.Raise(2, "y");
    EXPECT_THAT(calls, ElementsAre("second y2"));
    EXPECT_EQ(event.listenerCount(), 1u);

    event.Clear();
    // Clear also ends the handles still held outside the event.
    EXPECT_FALSE(second.connected());
    calls.clear();
    event.Raise(3, "z");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventTest, OwnerBoundListenerDropsWhenTheOwnerIsDestroyed)
{
    Event<> event;
    RecordingBehaviour* owner = MakeRecorder("owner");
    int ownedCalls = 0;
    int freeCalls = 0;
    Connection owned = event.Connect(owner, [&] { ++ownedCalls; });
    // The returned Connection is discarded, yet the listener stays connected, so dropping a handle
    // does not disconnect.
    event.Connect([&] { ++freeCalls; });
    event.Raise();

    Object::Destroy(owner->gameObject());
    // The owned listener stops counting right after Destroy, before any frame has finished the
    // owner.
    EXPECT_EQ(event.listenerCount(), 1u);
    event.Raise();
    Loop::RunFrame(0.02f);
    event.Raise();
    // Only the first of three raises came before the destruction, so the owned listener ran once
    // and the free one three times.
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(freeCalls, 3);
    EXPECT_FALSE(owned.connected());
}

TEST_F(EventTest, ListenersDisconnectedDuringARaiseAreNotCalledAfterwards)
{
    Event<> event;
    std::vector<std::string> calls;
    // Both handles are declared first because the first listener captures them by reference, and
    // they are assigned only as the listeners connect.
    Connection self;
    Connection later;
    self = event.Connect([&] {
        calls.push_back("self");
        self.Disconnect();
        later.Disconnect();
    });
    later = event.Connect([&] { calls.push_back("later"); });
    event.Connect([&] { calls.push_back("last"); });

    event.Raise();
    event.Raise();
    // The first raise runs self, skips later, which was removed before its turn, and goes on to
    // last. The second reaches only last.
    EXPECT_THAT(calls, ElementsAre("self", "last", "last"));
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST_F(EventTest, ListenersConnectedDuringARaiseWaitForTheNextOne)
{
    Event<> event;
    std::vector<std::string> calls;
    event.Connect([&] {
        calls.push_back("adder");
        // Each run of the outer listener adds another inner one. In the second raise the inner
        // listener from the first raise runs, while the newly added one waits again.
        event.Connect([&] { calls.push_back("added"); });
    });

    event.Raise();
    EXPECT_THAT(calls, ElementsAre("adder"));
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("adder", "adder", "added"));
}

TEST_F(EventTest, ClearingDuringARaiseStopsTheRest)
{
    Event<> event;
    std::vector<std::string> calls;
    event.Connect([&] {
        calls.push_back("clearer");
        // Clears the list while its own listener is still running; the second listener has not had
        // its turn and is dropped.
        event.Clear();
    });
    event.Connect([&] { calls.push_back("after"); });

    event.Raise();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("clearer"));
    EXPECT_EQ(event.listenerCount(), 0u);
}

} // namespace

TEST(EventFaultTest, ThrowingListenerIsLoggedAndTheOthersStillRun)
{
    engine::Event<int> event;
    std::vector<int> heard;
    event.Connect([](int) { throw std::runtime_error("broken listener"); });
    event.Connect([&](int v) { heard.push_back(v); });
    // Must be alive before Raise, since it keeps only lines written during its lifetime.
    LogCapture log;
    event.Raise(3);
    EXPECT_EQ(heard, std::vector<int>{3});
    EXPECT_TRUE(log.HasError("broken listener"));
}
