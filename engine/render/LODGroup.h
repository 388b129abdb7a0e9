#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/LOD.h"

#include <vector>

namespace engine {

// The levels of detail of an object, from the most detailed; past the last level it is culled.
class LODGroup : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // A copy of the levels.
    std::vector<LOD> GetLODs() const { return lods_; }
    // Replaces the levels.
    void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
    // Number of levels.
    int lodCount() const { return static_cast<int>(lods_.size()); }

private:
    std::vector<LOD> lods_;
};

} // namespace engine
