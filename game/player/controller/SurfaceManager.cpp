/*
 * Finds the surface kind at a point by casting a ray, reading the main texture name of the
 * material it hits and looking that name up in the registered records. One instance is shared
 * through a static reference, which the first manager created holds until it is destroyed. The
 * lookup keeps no state between calls, so changes to the records count from the next query.
 */
#include "game/player/controller/SurfaceManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Trekkor {

void SurfaceManager::OnCreate()
{
    if (instance_ && !(instance_ == this)) {
        // A later manager removes its whole object and leaves the first one in place.
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void SurfaceManager::OnDestroyed()
{
    // The check keeps a removed duplicate from clearing the reference to the manager still in use.
    if (instance_ == this) instance_.Reset();
}

int SurfaceManager::GetSurfaceIndex(const engine::Collider* collider, glm::vec3 point) const
{
    return GetSurfaceIndex(glm::vec3(0.0f), glm::vec3(0.0f), collider, point);
}

int SurfaceManager::GetSurfaceIndex(glm::vec3 rayOrigin, glm::vec3 rayDirection, const engine::Collider*, glm::vec3 point) const
{
    if (rayDirection == glm::vec3(0.0f)) {
        // Starts slightly above the point, so the downward ray crosses the surface instead of
        // beginning on it.
        rayOrigin = point + glm::vec3(0.0f, 0.01f, 0.0f);
        rayDirection = glm::vec3(0.0f, -1.0f, 0.0f);
    }
    const std::string texture = TextureAt(rayOrigin, rayDirection);
    // Records are searched in order, so a texture listed under two kinds yields the earlier one.
    for (const RegisteredMaterial& record : registeredTextures)
        if (std::find(record.textures.begin(), record.textures.end(), texture) != record.textures.end()) return record.surfaceIndex;
    return -1;
}

std::string SurfaceManager::TextureAt(glm::vec3 rayOrigin, glm::vec3 rayDirection)
{
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(rayOrigin, rayDirection, hit)) return "";
    auto* renderer = hit.gameObject() ? hit.gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    engine::Material* shared = renderer ? renderer->sharedMaterial() : nullptr;
    if (!shared || shared->mainTexture.empty()) return "";
    auto* meshCollider = dynamic_cast<engine::MeshCollider*>(hit.collider.get());
    // Without a non-convex mesh collider the hit is not traced to a triangle, and the renderer's
    // shared material stands for the whole object.
    if (!meshCollider || meshCollider->convex()) return shared->mainTexture;
    const auto& mesh = meshCollider->mesh();
    const std::vector<int> triangles = mesh ? mesh->triangles() : std::vector<int>{};
    // Three entries make a triangle: triangle 4 starts at entry 12 and uses 12, 13 and 14.
    const auto first = static_cast<std::size_t>(hit.triangleIndex) * 3;
    // A null mesh gave an empty list, so this also returns before the mesh is read below.
    if (hit.triangleIndex < 0 || first + 2 >= triangles.size()) return "";
    for (std::size_t sub = 0; sub < mesh->subMeshes.size(); ++sub) {
        const std::vector<int>& indices = mesh->subMeshes[sub];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The sub-mesh holding the same three vertex indices in the same order tells which
            // material slot covers the triangle.
            if (indices[i] != triangles[first] || indices[i + 1] != triangles[first + 1] || indices[i + 2] != triangles[first + 2])
                continue;
            engine::Material* material = sub < renderer->materials.size() ? renderer->materials[sub].get() : nullptr;
            return material ? material->mainTexture : "";
        }
    }
    return "";
}

void SurfaceManager::Register()
{
    engine::TypeRegistry::Record<RegisteredMaterial>("Trekkor::SurfaceManager::RegisteredMaterial")
        .Field("surfaceIndex", &RegisteredMaterial::surfaceIndex)
        .Field("textures", &RegisteredMaterial::textures);
    engine::TypeRegistry::Component<SurfaceManager>("Trekkor::SurfaceManager")
        .Field("registeredTextures", &SurfaceManager::registeredTextures);
}

} // namespace Trekkor
