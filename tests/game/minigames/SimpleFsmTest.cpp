/*
 * Drives a state machine through changes and ticks and compares the log its callbacks write with
 * the expected order. SetUp builds a table with an entry per Phase and hands it to the machine;
 * the callbacks point back to the fixture, so a change made by a test ends up in the fixture's
 * log. Where time matters, a frame of known length is run before the tick.
 */
#include "game/minigames/host/simpleFSM.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Idle must keep the value 0, because a machine that has not changed yet ticks the zero state. The
// log prints these numbers too, as in "enter Waiting now 2".
enum class Phase { Idle = 0, Casting = 1, Waiting = 2 };

// A machine whose callbacks write "enter A", "tick A", "exit A" to a log; Casting's enter may jump on.
class SimpleFsmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::map<Phase, State> table;
        // Each callback owns a copy of the name, as the loop variables are gone by the time it
        // runs.
        for (auto [phase, name] :
             {std::pair{Phase::Idle, "Idle"}, std::pair{Phase::Casting, "Casting"}, std::pair{Phase::Waiting, "Waiting"}})
            table[phase] = State([this, n = std::string(name)] { Enter(n); }, [this, n = std::string(name)] { log.push_back("tick " + n); },
                                 [this, n = std::string(name)] { log.push_back("exit " + n); });
        fsm.Initialize(table);
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    void Enter(const std::string& name)
    {
        log.push_back("enter " + name + " now " + std::to_string(static_cast<int>(fsm.currentState)));
        // This change starts while the outer one is still inside its enter callback, which is how
        // the nested order "exit Casting", "enter Waiting now 2" comes about.
        if (name == "Casting" && jumpFromCasting) fsm.ChangeState(Phase::Waiting);
    }
    // Runs one frame of the seconds, so that the frame time reads them.
    static void Frame(float seconds) { engine::Loop::RunFrames(1, seconds); }

    simpleFSM<Phase> fsm;
    std::vector<std::string> log;
    bool jumpFromCasting = false;
};

TEST_F(SimpleFsmTest, TransitionsRunTheirCallbacksInOrder)
{
    struct Case {
        const char* name;
        std::vector<Phase> changes;
        bool jump;
        std::vector<std::string> log;
        Phase ends;
    };
    for (const Case& c : {
             Case{"the first change runs no exit", {Phase::Idle}, false, {"enter Idle now 0"}, Phase::Idle},
             Case{"a change leaves before it enters, and the new state is current while entering",
                  {Phase::Idle, Phase::Casting},
                  false,
                  {"enter Idle now 0", "exit Idle", "enter Casting now 1"},
                  Phase::Casting},
             Case{"a change to the current state enters it again without leaving",
                  {Phase::Idle, Phase::Idle},
                  false,
                  {"enter Idle now 0", "enter Idle now 0"},
                  Phase::Idle},
             Case{"the first change, to a non-zero state, runs no exit of the zero state",
                  {Phase::Waiting},
                  false,
                  {"enter Waiting now 2"},
                  Phase::Waiting},
             Case{"an enter that changes state runs the inner change whole and ends there",
                  {Phase::Idle, Phase::Casting},
                  true,
                  {"enter Idle now 0", "exit Idle", "enter Casting now 1", "exit Casting", "enter Waiting now 2"},
                  Phase::Waiting},
         }) {
        SetUp();
        log.clear();
        jumpFromCasting = c.jump;
        // The cases share one machine. With started false the next change counts as the first, so
        // no exit of the state the previous case ended in gets into the log.
        fsm.started = false;
        for (Phase p : c.changes) fsm.ChangeState(p);
        EXPECT_EQ(log, c.log) << c.name;
        EXPECT_EQ(fsm.currentState, c.ends) << c.name;
        EXPECT_TRUE(fsm.started) << c.name;
        EXPECT_FLOAT_EQ(fsm.timeInState, 0.0f) << c.name;
    }
}

TEST_F(SimpleFsmTest, TicksCountScaledTimeAndRunTheCurrentUpdate)
{
    fsm.Tick();
    EXPECT_EQ(log, std::vector<std::string>{"tick Idle"}) << "a tick before the first change runs the zero state's update";
    fsm.ChangeState(Phase::Casting);
    log.clear();
    Frame(0.5f);
    fsm.Tick();
    EXPECT_FLOAT_EQ(fsm.timeInState, 0.5f);
    // At scale 0 the next half second adds 0.5 * 0 = 0 to the time in the state.
    engine::Time::SetTimeScale(0.0f);
    Frame(0.5f);
    fsm.Tick();
    EXPECT_FLOAT_EQ(fsm.timeInState, 0.5f) << "paused: the time stands still";
    EXPECT_EQ(log, (std::vector<std::string>{"tick Casting", "tick Casting"})) << "the update still runs";
    fsm.ChangeState(Phase::Casting);
    EXPECT_FLOAT_EQ(fsm.timeInState, 0.0f) << "entering again restarts the time";
}

TEST_F(SimpleFsmTest, AnEntryWithoutCallbacksIsEnteredTickedAndLeftQuietly)
{
    // This table replaces the logging one from SetUp, so the log stays empty unless an old
    // callback survives.
    fsm.Initialize({{Phase::Idle, State()}, {Phase::Casting, State({}, {}, {})}});
    fsm.ChangeState(Phase::Idle);
    fsm.ChangeState(Phase::Casting);
    fsm.Tick();
    fsm.ChangeState(Phase::Idle);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fsm.currentState, Phase::Idle);
}

TEST_F(SimpleFsmTest, AStateWithoutAnEntryIsAFaultOfTheTable)
{
    fsm.Initialize({{Phase::Idle, State()}});
    // With NDEBUG defined the macro just runs the change and expects no death, so the call has to
    // return there.
    EXPECT_DEBUG_DEATH(fsm.ChangeState(Phase::Casting), "without an entry");
}

} // namespace
