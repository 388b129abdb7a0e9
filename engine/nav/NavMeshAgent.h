#pragma once
#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshPath.h"

#include <glm/vec3.hpp>

namespace engine {

// Walks its object along navigation-mesh paths at its speed, once per frame in scaled time.
class NavMeshAgent final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Walking speed in units per second.
    float speed = 3.5f;
    // The agent stops this close to its destination.
    float stoppingDistance = 0.0f;

    // Plans a path to a point and starts walking it; false when no path could be planned.
    bool SetDestination(glm::vec3 target);
    // The point last given to SetDestination.
    glm::vec3 destination() const { return destination_; }
    // Places the agent at the nearest mesh point within a short distance and drops its path; false when there is none.
    bool Warp(glm::vec3 position);
    // Drops the path; the agent stands still.
    void ResetPath();
    // True while the agent has a path to walk.
    bool hasPath() const { return !path_.corners.empty(); }
    // The path being walked.
    const NavMeshPath& path() const { return path_; }
    // Distance still to walk along the path (0 without a path).
    float remainingDistance() const;
    // True while the agent is paused on its path.
    bool isStopped() const { return stopped_; }
    // Pauses or resumes walking.
    void SetStopped(bool stopped) { stopped_ = stopped; }
    // The velocity of the last frame's move.
    glm::vec3 velocity() const { return velocity_; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    NavMeshPath path_;
    std::size_t nextCorner_ = 0;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool stopped_ = false;
};

} // namespace engine
