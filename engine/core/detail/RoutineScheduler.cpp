/*
 * Drives the coroutines of behaviours, each entry being a root routine that may await nested
 * children. Start and Resume both run routines through Drive, which resumes the innermost one and
 * then the parents of those that end. Stopping sets a flag, and Sweep destroys the frames only
 * when depth_ is zero, so a routine may stop itself while it runs.
 */
#include "engine/core/detail/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

// A child that has ended is not followed, so its parent is returned with its wait still set to
// Child, which Ready accepts.
Routine::Handle RoutineScheduler::Innermost(Routine::Handle h)
{
    while (h.promise().wait == Routine::WaitKind::Child && h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p, Phase phase)
{
    using K = Routine::WaitKind;
    switch (p.wait) {
    // A wait begun during step 5 ends in step 6, as the count must have grown.
    case K::PhysicsStep: return phase == Phase::PhysicsStep && Time::physicsStepCount() > p.physicsStep;
    // No frame count is compared, so a wait begun in an update ends in the same frame.
    case K::EndOfFrame: return phase == Phase::EndOfFrame;
    case K::Frame: return phase == Phase::Frame && Time::frameCount() > p.frame;
    case K::Seconds: return phase == Phase::Frame && Time::frameCount() > p.frame && Time::time() >= p.until;
    case K::RealSeconds: return phase == Phase::Frame && Time::frameCount() > p.frame && Time::unscaledTime() >= p.until;
    // The condition is called last, once phase and frame fit; an empty one counts as met.
    case K::Until: return phase == Phase::Frame && Time::frameCount() > p.frame && (!p.condition || p.condition());
    case K::Child: return true;
    }
    return false;
}

RoutineScheduler::Entry* RoutineScheduler::Find(int id)
{
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

void RoutineScheduler::Drive(int id)
{
    // Runs the innermost routine, then each parent whose child has just ended. Entries may move
    // while a routine runs (it can start others), so the entry is looked up again each time;
    // coroutine frames are only destroyed by Sweep once no routine is running.
    ++depth_;
    Innermost(Find(id)->root).resume();
    // If the root awaits A and A awaits B, the end of B resumes A, and should A end as well, the
    // root goes on within the same call.
    for (Entry* e = Find(id); e && !e->stopped && !e->root.done(); e = Find(id)) {
        Routine::Handle inner = Innermost(e->root);
        auto& p = inner.promise();
        if (p.wait != Routine::WaitKind::Child || (p.child && !p.child.done())) break;
        // The child's frame may be destroyed as soon as the parent goes on, so its handle must not
        // be kept.
        p.child = {};
        inner.resume();
    }
    --depth_;
}

int RoutineScheduler::Start(Behaviour* owner, Routine routine)
{
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    int id = nextId_++;
    // Listed before it runs, because Drive finds the entry by its id.
    entries_.push_back(Entry{id, Ref<Behaviour>(owner), owner, h});
    Drive(id);
    Sweep();
    return id;
}

void RoutineScheduler::Stop(int id, const Behaviour* owner)
{
    // The raw key is compared, so a match does not depend on what the Ref still yields.
    for (auto& e : entries_)
        if (e.id == id && e.ownerKey == owner) e.stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner)
{
    for (auto& e : entries_)
        if (e.ownerKey == owner) e.stopped = true;
    Sweep();
}

void RoutineScheduler::Resume(Phase phase)
{
    ++depth_;
    // Routines started during this pass are not resumed by it.
    std::vector<int> ids;
    for (const auto& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
        Entry* e = Find(id);
        if (!e || e->stopped || e->root.done()) continue;
        if (!e->owner) {
            e->stopped = true;
            continue;
        }
        if (Ready(Innermost(e->root).promise(), phase)) Drive(id);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::Sweep()
{
    if (depth_ > 0) return;
    std::vector<Routine::Handle> ended;
    std::erase_if(entries_, [&](const Entry& e) {
        bool gone = e.stopped || e.root.done() || !e.owner;
        if (gone) ended.push_back(e.root);
        return gone;
    });
    // Frames are destroyed after the entries have left the list, since destructors of a routine's
    // locals run here and could call back into the scheduler.
    for (auto h : ended) h.destroy();
}

void RoutineScheduler::Clear()
{
    for (auto& e : entries_) e.root.destroy();
    entries_.clear();
}

} // namespace engine
