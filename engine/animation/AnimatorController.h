#pragma once
#include "engine/animation/RuntimeAnimatorController.h"

#include <string>
#include <vector>

namespace engine {

// An animation controller asset: the parameters its states are driven by.
class AnimatorController : public RuntimeAnimatorController {
public:
    // Adds the type to the content registry.
    static void Register();
    // The parameter names.
    std::vector<std::string> parameters;

    const std::vector<std::string>& Parameters() const override { return parameters; }
};

} // namespace engine
