#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool MeshRenderer::registered_ =
    TypeRegistry::Component<MeshRenderer>("MeshRenderer").Field("materials", &MeshRenderer::materials);

} // namespace engine
