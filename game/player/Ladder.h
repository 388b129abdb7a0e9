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
    float pathLength = 10.0f;
    glm::vec3 pathOffset{0.0f, 0.0f, -0.5f};
    engine::Ref<engine::Transform> topPoint;
    engine::Ref<engine::Transform> bottomPoint;
    engine::Ref<engine::Transform> centerPoint;
    std::shared_ptr<engine::AudioClip> climbSound;
    std::shared_ptr<engine::AudioClip> climbingSound;

    float activeLength() const { return activeLength_; }
    glm::vec3 topPointOnPath() const { return topPointOnPath_; }
    glm::vec3 bottomPointOnPath() const { return bottomPointOnPath_; }
    glm::vec3 bottomAnchorPoint() const;
    glm::vec3 topAnchorPoint() const;
    glm::vec3 ClosestPointOnPath(glm::vec3 position, float& t) const;
    engine::Transform* GetClosestPointByPosition(glm::vec3 position) const;
    engine::Transform* GetFarthestPointByPosition(glm::vec3 position) const;

protected:
    void OnStart() override;

private:
    float activeLength_ = 0.0f;
    glm::vec3 topPointOnPath_{0.0f};
    glm::vec3 bottomPointOnPath_{0.0f};
    static const bool registered_;
};

} // namespace Trekkor::Extras
