/*
 * Registers the type on top of MeshRenderer's registration, adding no fields of its own.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void SkinnedMeshRenderer::Register() { TypeRegistry::Component<SkinnedMeshRenderer>("SkinnedMeshRenderer").Base<MeshRenderer>(); }

} // namespace engine
