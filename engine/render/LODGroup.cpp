#include "engine/render/LODGroup.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool LODGroup::registered_ = [] {
    TypeRegistry::Record<LOD>("LOD")
        .Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight)
        .Field("renderers", &LOD::renderers);
    return TypeRegistry::Component<LODGroup>("LODGroup").Field("lods", &LODGroup::lods_);
}();

} // namespace engine
