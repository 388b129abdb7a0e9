#pragma once
#include "engine/core/Behaviour.h"
#include "game/data/MapMarkablePlace.h"

// Names a fixed place that the map can mark.
class MarkablePlaceScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The place this object stands for.
    MapMarkablePlace markablePlaceIDEnum = MapMarkablePlace::NotMarkable;
};
