#pragma once
#include "engine/core/Behaviour.h"

// Receives the signals of story timelines and reports them with their chapter and quest step.
class TimelineSignalScript : public engine::Behaviour {
public:
    // Bound to the signal that ends the timeline of chapter 0, step 10.
    void TimelineCh0Q10Finished();
    // Bound to the signal that ends the timeline of chapter 1, step 33.
    void TimelineCh1Q33Finished();
    // Bound to the signal that ends the timeline of chapter 1, step 39.
    void TimelineCh1Q39Finished();

    // Adds the type to the content registry.
    static void Register();

private:
    static void Finished(int chapter, int questStep);
};
