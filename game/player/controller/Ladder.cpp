/*
 * Models a ladder as a straight world-space path and tells where on it a position lies. The
 * anchors are computed from the transform on each call, while OnStart measures the section between
 * the two climb points once. ClosestPointOnPath scales its result by that section, so OnStart must
 * have run before t means anything. The closest and farthest queries project the position onto the
 * path first, then compare distances to the climb points.
 */
#include "game/player/controller/Ladder.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/player/controller/GameUtils.h"

#include <glm/geometric.hpp>

namespace Trekkor::Extras {

using Utils::GameUtils;

glm::vec3 Ladder::bottomAnchorPoint() const { return transform()->position() + transform()->TransformDirection(pathOffset); }

glm::vec3 Ladder::topAnchorPoint() const { return bottomAnchorPoint() + transform()->up() * pathLength; }

void Ladder::OnStart()
{
    // Returning here leaves the active length at 0, which makes ClosestPointOnPath report t as 0
    // for any position.
    if (!topPoint || !bottomPoint || !centerPoint) {
        engine::Log::Warning("ladder '{}' lacks its top, bottom or centre point; it cannot be climbed", name());
        return;
    }
    float along = 0.0f;
    topPointOnPath_ = GameUtils::ClosestPointOnSegment(topPoint->position(), topAnchorPoint(), bottomAnchorPoint(), along);
    bottomPointOnPath_ = GameUtils::ClosestPointOnSegment(bottomPoint->position(), topAnchorPoint(), bottomAnchorPoint(), along);
    activeLength_ = glm::distance(topPointOnPath_, bottomPointOnPath_);
}

glm::vec3 Ladder::ClosestPointOnPath(glm::vec3 position, float& t) const
{
    float along = 0.0f;
    glm::vec3 p = GameUtils::ClosestPointOnSegment(position, topAnchorPoint(), bottomAnchorPoint(), along);
    // The distance in along runs from the top anchor, so t is measured afresh from the bottom
    // point. With climb points at heights 1 and 9, a path point at height 5 gives 4 / 8 = 0.5.
    t = activeLength_ > 0.0f ? glm::distance(p, bottomPointOnPath_) / activeLength_ : 0.0f;
    return p;
}

engine::Transform* Ladder::GetClosestPointByPosition(glm::vec3 position) const
{
    if (!topPoint || !bottomPoint) return nullptr;
    float t = 0.0f;
    glm::vec3 p = ClosestPointOnPath(position, t);
    // The climb points may lie off the path, so distances are taken to their real positions. On a
    // tie the top point is returned, here and in GetFarthestPointByPosition alike.
    return glm::distance(p, topPoint->position()) <= glm::distance(p, bottomPoint->position()) ? topPoint.get() : bottomPoint.get();
}

engine::Transform* Ladder::GetFarthestPointByPosition(glm::vec3 position) const
{
    if (!topPoint || !bottomPoint) return nullptr;
    float t = 0.0f;
    glm::vec3 p = ClosestPointOnPath(position, t);
    return glm::distance(p, topPoint->position()) >= glm::distance(p, bottomPoint->position()) ? topPoint.get() : bottomPoint.get();
}

void Ladder::Register()
{
    engine::TypeRegistry::Component<Ladder>("Trekkor::Extras::Ladder")
        .Field("pathLength", &Ladder::pathLength)
        .Field("pathOffset", &Ladder::pathOffset)
        .Field("topPoint", &Ladder::topPoint)
        .Field("bottomPoint", &Ladder::bottomPoint)
        .Field("centerPoint", &Ladder::centerPoint)
        .Field("climbSound", &Ladder::climbSound)
        .Field("climbingSound", &Ladder::climbingSound);
}

} // namespace Trekkor::Extras
