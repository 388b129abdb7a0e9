#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A controller that plays another controller's states with clips of its own, so it offers that controller's parameters.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    // Adds the type to the content registry.
    static void Register();
    // The controller overridden; none offers no parameters.
    std::shared_ptr<AnimatorController> runtimeAnimatorController;

    const std::vector<std::string>& Parameters() const override;
};

} // namespace engine
