#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

namespace engine {

std::vector<MeshRenderer*> MeshRenderer::running_;

void MeshRenderer::OnEnable() { running_.push_back(this); }

void MeshRenderer::OnDisable() { std::erase(running_, this); }

void MeshRenderer::Register()
{
    TypeRegistry::Component<MeshRenderer>("MeshRenderer")
        .Field("materials", &MeshRenderer::materials)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

} // namespace engine
