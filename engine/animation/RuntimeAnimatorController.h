#pragma once
#include "engine/content/DataAsset.h"

#include <string>
#include <vector>

namespace engine {

// What an animator plays: a controller asset, or an override of one.
class RuntimeAnimatorController : public DataAsset {
public:
    // The parameter names the animator offers while it plays this controller.
    virtual const std::vector<std::string>& Parameters() const = 0;
};

} // namespace engine
