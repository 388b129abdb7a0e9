/*
 * Registers the rendering preset as an asset, not as a component like the renderers and effects,
 * and binds its fields to the names that content uses.
 */
#include "engine/render/RenderPipelineAsset.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void RenderPipelineAsset::Register()
{
    TypeRegistry::Asset<RenderPipelineAsset>("RenderPipelineAsset")
        .Field("renderScale", &RenderPipelineAsset::renderScale)
        .Field("msaaSampleCount", &RenderPipelineAsset::msaaSampleCount)
        .Field("shadowDistance", &RenderPipelineAsset::shadowDistance)
        .Field("supportsSoftShadows", &RenderPipelineAsset::supportsSoftShadows)
        .Field("shadowResolution", &RenderPipelineAsset::shadowResolution);
}

} // namespace engine
