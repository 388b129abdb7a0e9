#pragma once
#include "engine/core/Behaviour.h"

#include <limits>

namespace Trekkor::Utils {

// Removes its object once lifeTime seconds have passed since the component started.
class DestroyAfter : public engine::Behaviour {
public:
    // Seconds from the start until the object is destroyed.
    float lifeTime = 0.0f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    double destroyTime_ = std::numeric_limits<double>::infinity();
    static const bool registered_;
};

} // namespace Trekkor::Utils
