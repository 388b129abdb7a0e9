#pragma once
#include "engine/core/Behaviour.h"

// Marks a box-shaped place for the editor; draws nothing in the game.
class Box_Gizmo : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
};
