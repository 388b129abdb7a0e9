#pragma once
#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshAgentStatus.h"
#include "engine/nav/NavMeshPath.h"

#include <glm/vec3.hpp>

namespace engine {

// Walks its object along navigation-mesh paths at its speed, once per frame in scaled time, and
// tells how the walk ended: arrived within a radius on the ground plane, at the end of a path that
// stops short, or stuck.
class NavMeshAgent final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The arrival radius used when arrivalRadius is 0 or less.
    static constexpr float kDefaultArrivalRadius = 0.1f;
    // Walking speed in units per second.
    float speed = 3.5f;
    // The agent stops this close to its destination along the path.
    float stoppingDistance = 0.0f;
    // The walk has arrived this close to the destination over x and z (0 or less: kDefaultArrivalRadius).
    float arrivalRadius = 0.0f;
    // Seconds of walking with less than 0.05 units of movement after which the walk is stuck (0 or less: never).
    float stuckTime = 2.0f;
    // Turns its object about the vertical axis toward the way it walks.
    bool updateRotation = true;
    // Degrees a second of that turn.
    float angularSpeed = 360.0f;

    // Plans a path to a point and starts walking it (or arrives at once when already within the radius);
    // false when no path could be planned, which leaves the agent standing and stuck. Called again
    // while walking, the walk goes on to the new point.
    bool SetDestination(glm::vec3 target);
    // The point last given to SetDestination.
    glm::vec3 destination() const { return destination_; }
    // Places the agent at the nearest mesh point within a short distance and drops its path; false when there is none.
    bool Warp(glm::vec3 position);
    // Drops the path; the agent stands still and idle.
    void ResetPath();
    // How the walk to the destination stands.
    NavMeshAgentStatus status() const { return status_; }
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
    bool Within(glm::vec3 point) const;
    // Turns toward a horizontal move, at most angularSpeed over the frame.
    void Face(glm::vec3 move, float dt);
    void End(NavMeshAgentStatus status);

    NavMeshPath path_;
    std::size_t nextCorner_ = 0;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool stopped_ = false;
    NavMeshAgentStatus status_ = NavMeshAgentStatus::Idle;
    // Where the walk last made progress, and the walking time since.
    glm::vec3 progressFrom_{0.0f};
    float stillFor_ = 0.0f;
};

} // namespace engine
