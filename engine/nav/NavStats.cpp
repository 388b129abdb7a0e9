/*
 * Adds up the time and number of navigation jobs by kind. A Timed object adds its job when it is
 * destroyed, so a scope left by an early return is counted too.
 */
#include "engine/nav/NavStats.h"

#include "engine/core/Loop.h"

namespace engine {

namespace {

NavStats::Totals totals;
// A new run starts counting from zero.
const bool resetsAtShutdown = (Loop::AtShutdown(&NavStats::Reset), true);

} // namespace

NavStats::Timed::~Timed()
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    switch (work_) {
    case Work::AgentUpdate:
        totals.agentSeconds += seconds;
        ++totals.agentUpdates;
        break;
    case Work::PathPlan:
        totals.pathSeconds += seconds;
        ++totals.pathPlans;
        break;
    case Work::Sample:
        totals.sampleSeconds += seconds;
        ++totals.samples;
        break;
    }
}

// Refers to the running totals, which later work changes; copy them to compare two moments.
const NavStats::Totals& NavStats::Read() { return totals; }

void NavStats::Reset() { totals = Totals{}; }

} // namespace engine
