/*
 * Runs coroutines on recorder behaviours and checks in which frame, and in which order, they
 * resume, stop or fail. StartRoutine runs a routine up to its first wait; Loop::RunFrame and
 * RunFrames then advance time and resume whatever is due. Routines write to a list of notes,
 * usually with the frame number, and the tests compare that list with the expected one. Where the
 * order against handlers matters, the routine writes to the recorders' journal instead.
 */
#include "engine/core/Routine.h"

#include "EngineTest.h"
#include "LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Routine notes live apart from the handler journal.
class RoutineTest : public EngineTest {
protected:
    std::vector<std::string> notes;
};

// Suffix with the current frame number; it reads " f0" until the first frame runs.
std::string Frame() { return " f" + std::to_string(Time::frameCount()); }

// Notes a step before each wait, so a count of 3 leaves its last note in frame 2 and ends on the
// resume in frame 3. The name is taken by value because a coroutine keeps its own copy of value
// parameters, while a reference to a temporary would dangle after the first wait.
Routine Steps(std::vector<std::string>* notes, std::string name, int count)
{
    for (int i = 0; i < count; ++i) {
        notes->push_back(name + std::to_string(i) + Frame());
        co_await Wait::Frame();
    }
}

Routine NoteAfter(std::vector<std::string>* notes, Wait::Awaiter wait, std::string note)
{
    co_await wait;
    notes->push_back(std::move(note));
}

// Writes the frame only after the wait ends, so the caller's starting value shows that the routine
// has not resumed.
Routine RecordResumeFrame(Wait::Awaiter wait, std::int64_t* frame)
{
    co_await wait;
    *frame = Time::frameCount();
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnceAndFramesResumeIt)
{
    RecordingBehaviour* host = MakeRecorder("host");
    host->StartRoutine(Steps(&notes, "s", 3));
    EXPECT_THAT(notes, ElementsAre("s0 f0"));
    Loop::RunFrames(4, 0.02f);
    EXPECT_THAT(notes, ElementsAre("s0 f0", "s1 f1", "s2 f2"));
}

// The wait is a factory, called in the test after the time scale is set. A resumeFrame of -1 means
// that the routine must still be waiting after ten frames.
struct WaitCase {
    const char* name;
    std::function<Wait::Awaiter()> wait;
    float timeScale;
    float delta;
    std::int64_t resumeFrame;
};

class RoutineWaitTest : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame)
{
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    std::int64_t resumed = -1;
    MakeRecorder("host")->StartRoutine(RecordResumeFrame(c.wait(), &resumed));
    // No wait may finish inside StartRoutine, not even Until with a condition that is already
    // true.
    EXPECT_EQ(resumed, -1);
    Loop::RunFrames(10, c.delta);
    EXPECT_EQ(resumed, c.resumeFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"Frame", [] { return Wait::Frame(); }, 1.0f, 0.02f, 1},
                      WaitCase{"FramePaused", [] { return Wait::Frame(); }, 0.0f, 0.02f, 1},
                      WaitCase{"EndOfFrame", [] { return Wait::EndOfFrame(); }, 1.0f, 0.02f, 1},
                      WaitCase{"Seconds", [] { return Wait::Seconds(0.045); }, 1.0f, 0.02f, 3},
                      WaitCase{"SecondsHalfSpeed", [] { return Wait::Seconds(0.045); }, 0.5f, 0.02f, 5},
                      WaitCase{"SecondsPaused", [] { return Wait::Seconds(0.045); }, 0.0f, 0.02f, -1},
                      WaitCase{"RealSecondsPaused", [] { return Wait::RealSeconds(0.045); }, 0.0f, 0.02f, 3},
                      WaitCase{"PhysicsStep", [] { return Wait::PhysicsStep(); }, 1.0f, 0.02f, 1},
                      WaitCase{"PhysicsStepHalfFrames", [] { return Wait::PhysicsStep(); }, 1.0f, 0.01f, 2},
                      WaitCase{"PhysicsStepPaused", [] { return Wait::PhysicsStep(); }, 0.0f, 0.02f, -1},
                      WaitCase{"Until", [] { return Wait::Until([] { return Time::frameCount() >= 3; }); }, 1.0f, 0.02f, 3},
                      WaitCase{"UntilAlreadyTrue", [] { return Wait::Until([] { return true; }); }, 1.0f, 0.02f, 1},
                      WaitCase{"While", [] { return Wait::While([] { return Time::frameCount() < 4; }); }, 1.0f, 0.02f, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, WaitsStartedDuringAnUpdateResumeLaterInTheFrameOrInTheNext)
{
    RecordingBehaviour* host = MakeRecorder("host");
    host->hook = [&](std::string_view h) {
        // Acts in the Update of frame 2 only; frame 1 runs beforehand so that OnStart is out of
        // the way.
        if (h != "Update" || Time::frameCount() != 2) return;
        host->StartRoutine(NoteAfter(&journal, Wait::EndOfFrame(), "endOfFrame"));
        host->StartRoutine(NoteAfter(&journal, Wait::Frame(), "frame"));
    };
    Loop::RunFrame(0.02f);
    Take();

    Loop::RunFrame(0.02f);
    // The end of frame 2 is still ahead when Update starts the routines, so that wait ends in the
    // same frame, after LateUpdate. Wait::Frame ends in frame 3, between Update and LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("host.PhysicsStep", "host.Update", "host.LateUpdate", "endOfFrame"));
    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), ElementsAre("host.PhysicsStep", "host.Update", "frame", "host.LateUpdate"));
}

// With wait false this never suspends, so the whole chain of three routines finishes inside
// StartRoutine.
Routine Inner(std::vector<std::string>* notes, bool wait)
{
    notes->push_back("inner begins");
    if (wait) co_await Wait::Frame();
    notes->push_back("inner ends" + Frame());
}

Routine Middle(std::vector<std::string>* notes, bool wait)
{
    notes->push_back("middle begins");
    co_await Inner(notes, wait);
    notes->push_back("middle ends" + Frame());
}

Routine Outer(std::vector<std::string>* notes, bool wait)
{
    notes->push_back("outer begins");
    co_await Middle(notes, wait);
    notes->push_back("outer ends" + Frame());
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAtOnceAndResumesTheCallerWhenItEnds)
{
    RecordingBehaviour* host = MakeRecorder("host");
    host->StartRoutine(Outer(&notes, false));
    EXPECT_THAT(notes, ElementsAre("outer begins", "middle begins", "inner begins", "inner ends f0", "middle ends f0", "outer ends f0"));
    notes.clear();

    host->StartRoutine(Outer(&notes, true));
    EXPECT_THAT(notes, ElementsAre("outer begins", "middle begins", "inner begins"));
    Loop::RunFrames(2, 0.02f);
    // A single resume of the innermost routine carries on through both callers in frame 1, with no
    // extra frame lost per level. The second frame adds nothing.
    EXPECT_THAT(notes, ElementsAre("outer begins", "middle begins", "inner begins", "inner ends f1", "middle ends f1", "outer ends f1"));
}

TEST_F(RoutineTest, StopRoutineAndStopAllRoutinesEndOnlyTheirOwn)
{
    RecordingBehaviour* host = MakeRecorder("host");
    RecordingBehaviour* other = MakeRecorder("other");
    int a = host->StartRoutine(Steps(&notes, "a", 10));
    host->StartRoutine(Steps(&notes, "b", 10));
    int o = other->StartRoutine(Steps(&notes, "o", 10));
    notes.clear();

    // The id belongs to a routine of the other behaviour, so host must leave that one running, as
    // "o1 f1" shows.
    host->StopRoutine(o);
    host->StopRoutine(a);
    Loop::RunFrame(0.02f);
    EXPECT_THAT(notes, ElementsAre("b1 f1", "o1 f1"));
    // Stopping a routine that was already stopped must do no harm.
    host->StopRoutine(a);
    host->StopAllRoutines();
    notes.clear();
    Loop::RunFrame(0.02f);
    EXPECT_THAT(notes, ElementsAre("o2 f2"));
}

// Takes a pointer to the id because StartRoutine returns it only after the routine has run to its
// first wait. By the time frame 1 resumes the body, the caller has stored it.
Routine StopsItself(Behaviour* owner, const int* id, std::vector<std::string>* notes)
{
    co_await Wait::Frame();
    owner->StopRoutine(*id);
    // Stopping does not cut the running code short: it goes on to the next co_await and is never
    // resumed from there.
    notes->push_back("stopped");
    co_await Wait::Frame();
    notes->push_back("never");
}

TEST_F(RoutineTest, RoutineCanStopItself)
{
    RecordingBehaviour* host = MakeRecorder("host");
    int id = 0;
    id = host->StartRoutine(StopsItself(host, &id, &notes));
    // A second routine due in the same frame shows that a stop in the middle of resuming does not
    // make its neighbours miss their turn.
    host->StartRoutine(Steps(&notes, "s", 3));
    Loop::RunFrames(3, 0.02f);
    EXPECT_THAT(notes, ElementsAre("s0 f0", "stopped", "s1 f1", "s2 f2"));
}

// The ways in which a routine's owner can be destroyed or become inactive, one test run for each.
enum class OwnerChange { DestroyObject, DestroyBehaviour, DeactivateObject, DeactivateParent };

class RoutineOwnerTest : public EngineTest, public ::testing::WithParamInterface<OwnerChange> {};

TEST_P(RoutineOwnerTest, RoutinesStopWhenTheOwnerGoesAway)
{
    std::vector<std::string> notes;
    RecordingBehaviour* parent = MakeRecorder("parent");
    RecordingBehaviour* host = MakeRecorder("host");
    host->transform()->SetParent(parent->transform());
    // The object is freed in the DestroyObject run, so the check further down needs a Ref, which
    // then tests false, instead of a raw pointer.
    Ref<GameObject> hostObject = host->gameObject();
    host->StartRoutine(Steps(&notes, "s", 100));
    Loop::RunFrame(0.02f);
    notes.clear();

    switch (GetParam()) {
    case OwnerChange::DestroyObject: Object::Destroy(host->gameObject()); break;
    case OwnerChange::DestroyBehaviour: Object::Destroy(host); break;
    case OwnerChange::DeactivateObject: host->gameObject()->SetActive(false); break;
    case OwnerChange::DeactivateParent: parent->gameObject()->SetActive(false); break;
    }
    Loop::RunFrames(2, 0.02f);
    // Switching the objects on again must not revive the routines: they ended for good and were
    // not merely paused.
    parent->gameObject()->SetActive(true);
    if (hostObject) hostObject->SetActive(true);
    Loop::RunFrames(2, 0.02f);
    EXPECT_THAT(notes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Changes, RoutineOwnerTest,
                         ::testing::Values(OwnerChange::DestroyObject, OwnerChange::DestroyBehaviour, OwnerChange::DeactivateObject,
                                           OwnerChange::DeactivateParent),
                         [](const auto& info) {
                             switch (info.param) {
                             case OwnerChange::DestroyObject: return "DestroyObject";
                             case OwnerChange::DestroyBehaviour: return "DestroyBehaviour";
                             case OwnerChange::DeactivateObject: return "DeactivateObject";
                             case OwnerChange::DeactivateParent: return "DeactivateParent";
                             }
                             // Needed because the switch has no default and the lambda must return
                             // a string on every path.
                             return "";
                         });

// Destroys its owner either inside StartRoutine or, with waitFirst, while the loop resumes
// routines. The owner's name can still be read after Destroy because the object is freed later,
// and the code runs on until its next wait.
Routine DestroysOwner(Behaviour* owner, std::vector<std::string>* notes, bool waitFirst)
{
    if (waitFirst) co_await Wait::Frame();
    Object::Destroy(owner->gameObject());
    notes->push_back(owner->name() + " destroyed");
    co_await Wait::Frame();
    notes->push_back("never");
}

// The inner routine never ends normally once its owner is gone, so this caller must not be resumed
// either.
Routine DestroysOwnerNested(Behaviour* owner, std::vector<std::string>* notes)
{
    co_await DestroysOwner(owner, notes, true);
    notes->push_back("never");
}

TEST_F(RoutineTest, RoutineCanDestroyItsOwner)
{
    RecordingBehaviour* first = MakeRecorder("first");
    RecordingBehaviour* later = MakeRecorder("later");
    RecordingBehaviour* nested = MakeRecorder("nested");
    first->StartRoutine(DestroysOwner(first, &notes, false));
    later->StartRoutine(DestroysOwner(later, &notes, true));
    nested->StartRoutine(DestroysOwnerNested(nested, &notes));
    Loop::RunFrames(3, 0.02f);
    // The first owner goes during StartRoutine, the other two in frame 1 in the order in which
    // they were started.
    EXPECT_THAT(notes, ElementsAre("first destroyed", "later destroyed", "nested destroyed"));
    // The destructor entries prove that the owners were really freed and not kept alive by their
    // suspended routines.
    for (const char* label : {"first", "later", "nested"}) EXPECT_THAT(journal, Contains(std::string(label) + ".~"));
}

Routine Throws(std::vector<std::string>* notes, bool waitFirst)
{
    if (waitFirst) co_await Wait::Frame();
    notes->push_back("throwing" + Frame());
    throw std::runtime_error("routine broke");
}

TEST_F(RoutineTest, ErrorInARoutineIsLoggedAndEndsIt)
{
    LogCapture log;
    RecordingBehaviour* host = MakeRecorder("host");
    // The exception must reach the log instead of leaving StartRoutine, otherwise this call would
    // end the test.
    host->StartRoutine(Throws(&notes, false));
    EXPECT_TRUE(log.HasError("routine broke"));
    host->StartRoutine(Throws(&notes, true));
    host->StartRoutine(Steps(&notes, "s", 3));
    Loop::RunFrames(3, 0.02f);
    // The second throw happens while frame 1 resumes routines, and the routine after it still gets
    // its turn.
    EXPECT_THAT(notes, ElementsAre("throwing f0", "s0 f0", "throwing f1", "s1 f1", "s2 f2"));
    // One line for each throw, so no error is logged twice.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_THAT(journal, Contains("host.LateUpdate"));
}

// Endless, and writes its note before waiting, so the start itself leaves a note too.
Routine EveryEndOfFrame(std::vector<std::string>* notes)
{
    for (;;) {
        notes->push_back("end" + Frame());
        co_await Wait::EndOfFrame();
    }
}

Routine StartsAtEndOfFrame(Behaviour* owner, std::vector<std::string>* notes)
{
    co_await Wait::EndOfFrame();
    owner->StartRoutine(EveryEndOfFrame(notes));
}

TEST_F(RoutineTest, RoutineStartedWhileRoutinesResumeWaitsForItsOwnTurn)
{
    RecordingBehaviour* host = MakeRecorder("host");
    host->StartRoutine(StartsAtEndOfFrame(host, &notes));
    Loop::RunFrames(3, 0.02f);
    // The inner routine starts while the end of frame 1 is being handled and notes "end f1" at
    // once. Its own wait must then hold until frame 2; resuming it in the same pass would repeat
    // "end f1".
    EXPECT_THAT(notes, ElementsAre("end f1", "end f2", "end f3"));
}

} // namespace
