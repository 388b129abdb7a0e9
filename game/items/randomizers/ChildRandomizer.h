#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// Shows one direct child chosen at random when the scene starts (or, with canAllInactive, maybe none).
class ChildRandomizer : public engine::Behaviour {
public:
    // The children to choose from; the direct children are appended at start.
    std::vector<engine::Ref<engine::GameObject>> children;
    // All children may stay hidden (one chance in count + 1).
    bool canAllInactive = false;

    // Hides every listed child and shows the one drawn.
    void RandomizeChild();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override;
};
