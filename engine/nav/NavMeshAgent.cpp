/*
 * Walks an object along the corners of a planned path, one step per frame, and records how the
 * walk ended. SetDestination plans the path and starts the walk, OnUpdate spends each frame's
 * movement on it, and both finish through End, which drops the path by way of ResetPath.
 * nextCorner_ is the corner being headed for; those before it are already behind.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavStats.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace engine {

namespace {
// How far Warp looks for the mesh.
constexpr float kWarpReach = 2.0f;
// The least movement that counts as progress of a walk.
constexpr float kProgress = 0.05f;
} // namespace

void NavMeshAgent::Register()
{
    TypeRegistry::Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("arrivalRadius", &NavMeshAgent::arrivalRadius)
        .Field("stuckTime", &NavMeshAgent::stuckTime)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

bool NavMeshAgent::SetDestination(glm::vec3 target)
{
    // Stored before any check, so destination() gives the latest target even when the call fails.
    destination_ = target;
    if (!isActiveAndEnabled()) {
        Log::Warning("navigation agent on '{}' is not active: no destination set", name());
        End(NavMeshAgentStatus::Stuck);
        return false;
    }
    if (Within(target)) {
        End(NavMeshAgentStatus::Arrived);
        return true;
    }
    NavMeshPath path;
    if (!NavMesh::CalculatePath(transform()->position(), target, path)) {
        End(NavMeshAgentStatus::Stuck);
        return false;
    }
    // A walk already under way keeps its progress record. Otherwise a caller that sets the
    // destination every frame would restart the stuck timer each time, and a blocked agent would
    // never become Stuck.
    if (status_ != NavMeshAgentStatus::Walking) {
        progressFrom_ = transform()->position();
        stillFor_ = 0.0f;
    }
    path_ = std::move(path);
    // Corner 0 is the path's start, so the walk heads for corner 1.
    nextCorner_ = 1;
    status_ = NavMeshAgentStatus::Walking;
    return true;
}

bool NavMeshAgent::Warp(glm::vec3 position)
{
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, kWarpReach)) return false;
    transform()->SetPosition(hit.position);
    ResetPath();
    return true;
}

// Leaves stopped_ and destination_ alone: a paused agent is still paused on its next path.
void NavMeshAgent::ResetPath()
{
    path_ = NavMeshPath{};
    nextCorner_ = 0;
    velocity_ = glm::vec3(0.0f);
    status_ = NavMeshAgentStatus::Idle;
}

// Compares squares to avoid a root, and the limit itself is outside. With radius 0.1, an offset of
// 0.06 and 0.07 gives 0.0085 < 0.01, which is within.
bool NavMeshAgent::Within(glm::vec3 point) const
{
    const float radius = arrivalRadius > 0.0f ? arrivalRadius : kDefaultArrivalRadius;
    const glm::vec3 at = transform()->position();
    const glm::vec2 flat(point.x - at.x, point.z - at.z);
    return glm::dot(flat, flat) < radius * radius;
}

// Puts back the velocity that ResetPath zeroes, so the frame of the last move still reports it;
// the next OnUpdate clears it.
void NavMeshAgent::End(NavMeshAgentStatus status)
{
    const glm::vec3 keep = velocity_;
    ResetPath();
    velocity_ = keep;
    status_ = status;
}

float NavMeshAgent::remainingDistance() const
{
    float total = 0.0f;
    glm::vec3 at = transform()->position();
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        total += glm::length(path_.corners[i] - at);
        at = path_.corners[i];
    }
    return total;
}

void NavMeshAgent::OnUpdate()
{
    const NavStats::Timed timed(NavStats::Work::AgentUpdate);
    velocity_ = glm::vec3(0.0f);
    const float dt = Time::deltaTime();
    if (!hasPath() || stopped_ || dt <= 0.0f) return;
    const glm::vec3 start = transform()->position();
    glm::vec3 at = start;
    float move = speed * dt;
    // One frame may pass several corners. At speed 3.5 and dt 0.1 the move is 0.35: a corner 0.2
    // away is reached and 0.15 goes into the next leg. The else branch has d > move > 0, so it
    // never divides by zero.
    while (move > 0.0f && nextCorner_ < path_.corners.size()) {
        const glm::vec3 target = path_.corners[nextCorner_];
        const float d = glm::length(target - at);
        if (d <= move) {
            at = target;
            move -= d;
            ++nextCorner_;
        } else {
            at += (target - at) * (move / d);
            move = 0.0f;
        }
    }
    transform()->SetPosition(at);
    velocity_ = (at - start) / dt;
    if (updateRotation) Face(at - start, dt);
    const bool arrived = Within(destination_);
    // Arrival takes precedence: a path that ends inside the radius gives Arrived, while one that
    // ends, or comes within stoppingDistance, outside it gives PathComplete.
    if (arrived || nextCorner_ >= path_.corners.size() || remainingDistance() <= stoppingDistance) {
        End(arrived ? NavMeshAgentStatus::Arrived : NavMeshAgentStatus::PathComplete);
        return;
    }
    // Measured from the last progress point rather than per frame, so slow steps add up and still
    // count as progress.
    if (glm::length(at - progressFrom_) >= kProgress) {
        progressFrom_ = at;
        stillFor_ = 0.0f;
    } else if (stuckTime > 0.0f && (stillFor_ += dt) >= stuckTime) {
        End(NavMeshAgentStatus::Stuck);
    }
}

void NavMeshAgent::Face(glm::vec3 move, float dt)
{
    move.y = 0.0f;
    if (glm::dot(move, move) < 1e-8f) return;
    const glm::quat goal = Mathf::LookRotation(glm::normalize(move));
    glm::quat now = transform()->rotation();
    // A quaternion and its negative are the same rotation; flipping the sign makes slerp take the
    // shorter way round.
    if (glm::dot(now, goal) < 0.0f) now = -now;
    // Rounding can lift the dot product above 1, where acos gives NaN.
    const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, glm::dot(now, goal))));
    const float step = angularSpeed * dt;
    // At 360 degrees a second and dt 0.05 the step is 18 degrees, so a 90 degree turn is slerped
    // by 0.2.
    transform()->SetRotation(angle <= step || angle <= 0.0f ? goal : glm::slerp(now, goal, step / angle));
}

void NavMeshAgent::OnDisable() { ResetPath(); }

} // namespace engine
