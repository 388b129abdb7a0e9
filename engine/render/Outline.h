#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Marks its object (and the renderers below it) to be drawn with an outline in the line colour of
// the camera's outline effect, while it is enabled.
class Outline : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
};

} // namespace engine
