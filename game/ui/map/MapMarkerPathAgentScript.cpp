/*
 * Shows a trail by sending a navigation agent from the player towards a target again and again.
 * StartShowingDirection puts the target on the mesh, warps the agent to the player and starts
 * DestinationLoop, which keeps handing target to the agent. OnUpdate warps the agent back at
 * intervals and may refresh target, which the loop picks up on its next pass.
 */
#include "game/ui/map/MapMarkerPathAgentScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ui/map/MapMarkerScript.h"
#include "game/ui/map/MapScreenScript.h"

void MapMarkerPathAgentScript::Register()
{
    engine::TypeRegistry::Component<MapMarkerPathAgentScript>("MapMarkerPathAgentScript")
        .Field("target", &MapMarkerPathAgentScript::target)
        .Field("isTargetMoving", &MapMarkerPathAgentScript::isTargetMoving)
        .Field("nmAgent", &MapMarkerPathAgentScript::nmAgent)
        .Field("continousSetDestinationDelay", &MapMarkerPathAgentScript::continousSetDestinationDelay)
        .Field("restartFromPlayerDelay", &MapMarkerPathAgentScript::restartFromPlayerDelay);
}

// Callers compare the result with kNoMesh exactly, which works because the constant is returned
// unchanged.
glm::vec3 MapMarkerPathAgentScript::SampleNavMesh(glm::vec3 point)
{
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(point, hit, kSampleDistance)) return hit.position;
    return kNoMesh;
}

void MapMarkerPathAgentScript::StartShowingDirection(float x, float, float z, bool moving)
{
    const glm::vec3 sampled = SampleNavMesh({x, 0.0f, z});
    // Checked before anything is changed, so a trail already showing carries on when the new point
    // is off the mesh.
    if (sampled == kNoMesh) return;
    gameObject()->SetActive(true);
    isTargetMoving = moving;
    restartTimer = 0.0f;
    WarpAgentToPlayer();
    SetAgentTarget(sampled);
}

void MapMarkerPathAgentScript::StopShowingDirection()
{
    if (destinationRoutine_ >= 0) StopRoutine(destinationRoutine_);
    // Also makes isShowing return false.
    destinationRoutine_ = -1;
    if (nmAgent) nmAgent->SetEnabled(false);
    gameObject()->SetActive(false);
}

void MapMarkerPathAgentScript::SetAgentTarget(glm::vec3 point)
{
    target = point;
    if (nmAgent) nmAgent->SetEnabled(true);
    // The previous loop is stopped first, so repeated starts do not leave several loops driving
    // the agent.
    if (destinationRoutine_ >= 0) StopRoutine(destinationRoutine_);
    destinationRoutine_ = StartRoutine(DestinationLoop());
}

// Runs until StopRoutine ends it. target is read afresh on each pass, so a change reaches the
// agent within one delay, 0.5 seconds by default.
engine::Routine MapMarkerPathAgentScript::DestinationLoop()
{
    while (true) {
        if (nmAgent) nmAgent->SetDestination(target);
        co_await engine::Wait::Seconds(continousSetDestinationDelay);
    }
}

void MapMarkerPathAgentScript::WarpAgentToPlayer()
{
    if (!nmAgent || !MapScreenScript::HasInstance()) return;
    if (engine::Transform* player = MapScreenScript::Instance()->player.get()) nmAgent->Warp(player->position());
}

void MapMarkerPathAgentScript::OnUpdate()
{
    // The restart timer stands still while the agent is disabled.
    if (!nmAgent || !nmAgent->enabled()) return;
    restartTimer += engine::Time::deltaTime();
    if (restartTimer < restartFromPlayerDelay) return;
    restartTimer = 0.0f;
    if (isTargetMoving && MapScreenScript::HasInstance()) {
        if (MapMarkerScript* marker = MapScreenScript::Instance()->mapMarker.get()) {
            const glm::vec3 at = marker->transform()->position();
            const glm::vec3 sampled = SampleNavMesh({at.x, 0.0f, at.z});
            // With no mesh near the marker, the last good target stays in use.
            if (sampled != kNoMesh) target = sampled;
        }
    }
    WarpAgentToPlayer();
}
