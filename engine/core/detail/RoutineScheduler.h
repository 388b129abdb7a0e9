#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {

class Behaviour;

// Resumes the timed routines of behaviours at the points of the frame they wait for.
class RoutineScheduler {
public:
    // The points of a frame at which routines resume.
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    ~RoutineScheduler();
    // Adopts a routine owned by a behaviour and runs it up to its first wait; returns its id (0 for an empty routine).
    int Start(Behaviour* owner, Routine routine);
    // Stops one routine of an owner (ids of other owners' routines are left alone).
    void Stop(int id, const Behaviour* owner);
    // Stops every routine of an owner.
    void StopAll(const Behaviour* owner);
    // Resumes the routines whose wait is over at this phase.
    void Resume(Phase phase);
    // Ends every routine.
    void Clear();

private:
    struct Entry {
        int id;
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        Routine::Handle root;
        bool stopped = false;
    };
    static Routine::Handle Innermost(Routine::Handle h);
    static bool Ready(const Routine::promise_type& p, Phase phase);
    Entry* Find(int id);
    void Drive(int id);
    void Sweep();

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

} // namespace engine
