/*
 * Registers the shape names and the mesh filter's fields; choosing which shape gets drawn is not
 * done here.
 */
#include "engine/render/MeshFilter.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void MeshFilter::Register()
{
    // Pairs names with enum values, such as "Capsule" with 3.
    TypeRegistry::Enum<PrimitiveType>({{"None", 0}, {"Box", 1}, {"Sphere", 2}, {"Capsule", 3}, {"Cylinder", 4}, {"Plane", 5}});
    TypeRegistry::Component<MeshFilter>("MeshFilter")
        .Field("primitive", &MeshFilter::primitive)
        .Field("mesh", &MeshFilter::mesh)
        .Field("model", &MeshFilter::model)
        .Field("size", &MeshFilter::size)
        .Field("center", &MeshFilter::center);
}

} // namespace engine
