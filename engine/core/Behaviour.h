#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A component that can be switched on and off and that the frame loop calls.
class Behaviour : public Component {
public:
    // True when the behaviour is switched on (it runs only while its object is also active).
    bool enabled() const { return enabled_; }
    // Switches the behaviour on or off, running the enable or disable handler when that changes its running state.
    void SetEnabled(bool enabled);
    // True while the behaviour is enabled on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // Starts a timed routine owned by this behaviour; it runs at once up to its first wait. Returns its id.
    int StartRoutine(Routine routine);
    // Stops the routine with this id (no-op when it has ended).
    void StopRoutine(int id);
    // Stops every routine this behaviour started.
    void StopAllRoutines();

protected:
    // Runs each time the behaviour starts running.
    virtual void OnEnable() {}
    // Runs each time the behaviour stops running (also before destruction).
    virtual void OnDisable() {}
    // Runs once, at the start of the first frame the behaviour runs in.
    virtual void OnStart() {}
    // The three handlers below do nothing by default, and a behaviour that does not override one
    // is left out of that pass from its first call on; overrides never call the default.
    // Runs once per frame.
    virtual void OnUpdate();
    // Runs once per physics step.
    virtual void OnPhysicsStep();
    // Runs once per frame after every frame update.
    virtual void OnLateUpdate();

private:
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    // Place in each frame pass's list (-1: not in it), and the passes left for good, one bit each.
    int passSlots_[3] = {-1, -1, -1};
    unsigned char leftPasses_ = 0;

    friend class World;
};

} // namespace engine
