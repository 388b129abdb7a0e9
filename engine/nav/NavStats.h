#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Wall time spent in navigation since the last reset: agents' frame updates, path plans and
// nearest-point look-ups, with how many of each. Always on: two clock reads a piece of work.
class NavStats {
public:
    // A kind of navigation work.
    enum class Work { AgentUpdate, PathPlan, Sample };

    // What was counted since the last reset.
    struct Totals {
        // Seconds in agents' frame updates (walking their paths).
        double agentSeconds = 0.0;
        // Agents' frame updates.
        std::int64_t agentUpdates = 0;
        // Seconds in planning paths.
        double pathSeconds = 0.0;
        // Paths planned, found or not.
        std::int64_t pathPlans = 0;
        // Seconds in nearest-point look-ups.
        double sampleSeconds = 0.0;
        // Nearest-point look-ups, found or not.
        std::int64_t samples = 0;
        // Seconds of all navigation work.
        double seconds() const { return agentSeconds + pathSeconds + sampleSeconds; }
    };

    // Times one piece of work from its making to its end and adds it to the totals.
    class Timed {
    public:
        // Starts timing a piece of work.
        explicit Timed(Work work) : work_(work), start_(std::chrono::steady_clock::now()) {}
        // Adds the time and the count.
        ~Timed();
        Timed(const Timed&) = delete;
        Timed& operator=(const Timed&) = delete;

    private:
        Work work_;
        std::chrono::steady_clock::time_point start_;
    };

    // The totals since the last reset (a shutdown of the loop resets them too).
    static const Totals& Read();
    // Sets every total to zero.
    static void Reset();
};

} // namespace engine
