#pragma once
#include "engine/physics/Layers.h"

namespace engine {

// How a navigation mesh is built: the agent it is made for and the geometry it is made from.
struct NavMeshBuildSettings {
    // Layers whose solid colliders are walked on and walked around.
    int layerMask = static_cast<int>(Layers::Mask(Layers::Default));
    // Agent radius: walls are kept this far away.
    float agentRadius = 0.5f;
    // Agent height: lower gaps are not walked under.
    float agentHeight = 2.0f;
    // Highest step the agent climbs.
    float agentClimb = 0.4f;
    // Steepest walkable slope in degrees.
    float agentMaxSlope = 45.0f;
    // Horizontal size of a voxel (smaller is finer and slower).
    float cellSize = 0.2f;
    // Vertical size of a voxel.
    float cellHeight = 0.1f;
};

} // namespace engine
