/*
 * Gathers the module's registrations into one explicit call, so that they run when the caller
 * decides instead of during static initialization.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

// A new render type needs its own Register call added here to be included in this step. Each call
// hands the type's name and members to the content registry, so this must come before content that
// uses them is read.
void RegisterRenderTypes()
{
    Camera::Register();
    CameraDirector::Register();
    LODGroup::Register();
    Light::Register();
    Material::Register();
    MeshFilter::Register();
    MeshRenderer::Register();
    Outline::Register();
    OutlineEffect::Register();
    ParticleSystem::Register();
    PostProcessVolume::Register();
    RenderPipelineAsset::Register();
    RenderTexture::Register();
    SceneRenderSettings::Register();
    SkinnedMeshRenderer::Register();
    VirtualCamera::Register();
}

} // namespace engine
