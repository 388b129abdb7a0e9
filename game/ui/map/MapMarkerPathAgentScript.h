#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/vec3.hpp>

namespace engine {
class NavMeshAgent;
}

// The trail from the player to the map marker: an agent walking the navigation mesh, started
// again from the player at a fixed interval.
class MapMarkerPathAgentScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Answer of SampleNavMesh when no mesh lies within reach.
    static constexpr glm::vec3 kNoMesh{-10.0f, -10.0f, -10.0f};
    // Reach of SampleNavMesh in world units.
    static constexpr float kSampleDistance = 30.0f;

    // The destination on the navigation mesh.
    glm::vec3 target{0.0f};
    // The destination is taken again from the marker at every restart.
    bool isTargetMoving = false;
    // The agent that walks the path; enabled only while a path is shown.
    engine::Ref<engine::NavMeshAgent> nmAgent;
    // Seconds between two destination updates.
    float continousSetDestinationDelay = 0.5f;
    // Seconds between two restarts from the player.
    float restartFromPlayerDelay = 3.0f;
    // Scaled seconds since the last restart.
    float restartTimer = 0.0f;

    // Shows the trail to (x, z); y is not used. Nothing changes when no mesh lies near.
    void StartShowingDirection(float x, float y, float z, bool moving);
    // Hides the trail.
    void StopShowingDirection();
    // The nearest mesh point within kSampleDistance, or kNoMesh.
    static glm::vec3 SampleNavMesh(glm::vec3 point);
    // True while the destination loop runs.
    bool isShowing() const { return destinationRoutine_ >= 0; }

protected:
    // Runs every frame while the agent is enabled: restarts the trail from the player when due.
    void OnUpdate() override;

private:
    void SetAgentTarget(glm::vec3 point);
    void WarpAgentToPlayer();
    engine::Routine DestinationLoop();

    int destinationRoutine_ = -1;
};
