#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class AudioClip;
class Transform;
} // namespace engine

namespace Trekkor::Extras {

// The path of a ladder: a segment up the ladder's up axis between its anchors, and the top and
// bottom points where a climb starts and ends.
class Ladder : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Length of the path up the ladder.
    float pathLength = 10.0f;
    // Bottom anchor of the path, in the ladder's local space.
    glm::vec3 pathOffset{0.0f, 0.0f, -0.5f};
    // Where a climb at the top starts and ends.
    engine::Ref<engine::Transform> topPoint;
    // Where a climb at the bottom starts and ends.
    engine::Ref<engine::Transform> bottomPoint;
    // The point the body must face to grab the ladder.
    engine::Ref<engine::Transform> centerPoint;
    // Played when the body grabs the ladder.
    std::shared_ptr<engine::AudioClip> climbSound;
    // Loop played while climbing.
    std::shared_ptr<engine::AudioClip> climbingSound;

    // Distance between the top and bottom points on the path, set at start.
    float activeLength() const { return activeLength_; }
    // The top point moved onto the path, set at start.
    glm::vec3 topPointOnPath() const { return topPointOnPath_; }
    // The bottom point moved onto the path, set at start.
    glm::vec3 bottomPointOnPath() const { return bottomPointOnPath_; }
    // World position of the bottom end of the path.
    glm::vec3 bottomAnchorPoint() const;
    // World position of the top end of the path.
    glm::vec3 topAnchorPoint() const;
    // Closest path point to a position; t gets its place from the bottom point (0) to the top point (1).
    glm::vec3 ClosestPointOnPath(glm::vec3 position, float& t) const;
    // The top or bottom point nearer to a position on the path, or null without both.
    engine::Transform* GetClosestPointByPosition(glm::vec3 position) const;
    // The top or bottom point farther from a position on the path, or null without both.
    engine::Transform* GetFarthestPointByPosition(glm::vec3 position) const;

protected:
    void OnStart() override;

private:
    float activeLength_ = 0.0f;
    glm::vec3 topPointOnPath_{0.0f};
    glm::vec3 bottomPointOnPath_{0.0f};
};

} // namespace Trekkor::Extras
