/*
 * Works out the world box of a drawn shape, keeps property overrides by material slot and tracks
 * the running renderers. bounds takes a local box from the mesh filter and carries it through the
 * object's matrix on each call, so nothing is cached. GetPropertyBlock reads through
 * propertyBlock, so an unset slot and an empty block look the same to callers. OnEnable and
 * OnDisable keep the shared list of raw pointers current.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

namespace engine {

std::vector<MeshRenderer*> MeshRenderer::running_;

namespace {

// The filter's shape as a box in the object's space; false when it has none to measure.
bool LocalBox(const MeshFilter& filter, glm::vec3& lo, glm::vec3& hi)
{
    // Mesh vertices win over the primitive, and the filter's size and center then play no part.
    if (filter.mesh && !filter.mesh->vertices.empty()) {
        lo = hi = filter.mesh->vertices.front();
        for (const glm::vec3& v : filter.mesh->vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        return true;
    }
    glm::vec3 half = filter.size * 0.5f;
    switch (filter.primitive) {
    case PrimitiveType::Sphere: half = glm::vec3(filter.size.x * 0.5f); break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: half = {filter.size.x * 0.5f, filter.size.y * 0.5f, filter.size.x * 0.5f}; break;
    case PrimitiveType::Plane: half.y = 0.0f; break;
    case PrimitiveType::Box: break;
    case PrimitiveType::None: return false;
    }
    lo = filter.center - half;
    hi = filter.center + half;
    return true;
}

} // namespace

Bounds MeshRenderer::bounds() const
{
    const Transform* t = transform();
    const auto* filter = GetComponent<MeshFilter>();
    glm::vec3 lo, hi;
    if (!filter || !LocalBox(*filter, lo, hi)) return Bounds{t->position(), glm::vec3(0.0f)};
    const glm::mat4 toWorld = t->localToWorldMatrix();
    // The limits start inverted so that the first corner replaces both. The upper one starts at
    // -max() because min() of a float is its smallest positive normal value.
    glm::vec3 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks one axis: 5 is binary 101, giving hi.x, lo.y, hi.z. All eight
        // are needed because a rotation can make any of them the extreme.
        const glm::vec3 local{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& block, int slot) const
{
    const MaterialPropertyBlock* own = propertyBlock(slot);
    block = own ? *own : MaterialPropertyBlock{};
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot)
{
    if (slot < 0) return;
    // Setting slot 3 of an empty list makes four blocks, 0 to 2 being default ones. Growth may
    // move the blocks, which invalidates pointers got from propertyBlock.
    if (static_cast<std::size_t>(slot) >= blocks_.size()) blocks_.resize(static_cast<std::size_t>(slot) + 1);
    blocks_[static_cast<std::size_t>(slot)] = block;
}

const MaterialPropertyBlock* MeshRenderer::propertyBlock(int slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= blocks_.size() || blocks_[static_cast<std::size_t>(slot)].isEmpty()) return nullptr;
    return &blocks_[static_cast<std::size_t>(slot)];
}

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
