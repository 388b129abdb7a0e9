#pragma once
#include "engine/core/Behaviour.h"

#include <limits>

namespace Trekkor::Utils {

// Removes its object once lifeTime seconds have passed since the component started.
class DestroyAfter : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Seconds from the start until the object is destroyed.
    float lifeTime = 0.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    double destroyTime_ = std::numeric_limits<double>::infinity();
};

} // namespace Trekkor::Utils
