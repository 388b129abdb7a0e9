/*
 * Registers the level record and the group that lists such records, which gives content access to
 * the private levels.
 */
#include "engine/render/LODGroup.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void LODGroup::Register()
{
    TypeRegistry::Record<LOD>("LOD")
        .Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight)
        .Field("renderers", &LOD::renderers);
    TypeRegistry::Component<LODGroup>("LODGroup").Field("lods", &LODGroup::lods_);
}

} // namespace engine
