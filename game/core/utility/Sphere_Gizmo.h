#pragma once
#include "engine/core/Behaviour.h"

// Marks a position for the editor; draws nothing in the game.
class Sphere_Gizmo : public engine::Behaviour {
public:
    // What a marked position stands for.
    enum class GizmoKind { Obstacle = 0, NPC = 1, Pedestrian = 2, Quest = 3, ItemSpawn = 4, Custom = 5, Teleport = 6, Enemy = 7 };

    // Adds the type to the content registry.
    static void Register();
};
