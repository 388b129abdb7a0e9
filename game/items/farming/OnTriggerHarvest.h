#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

class Land;

// The harvest interaction of a farm plot.
class OnTriggerHarvest : public TriggerEventBaseClass {
public:
    // The plot harvested.
    engine::Ref<Land> land;

    // Runs when the player uses the trigger: harvests the plot.
    void Execute() override;

    // Adds the type to the content registry.
    static void Register();
};
