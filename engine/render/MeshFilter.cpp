#include "engine/render/MeshFilter.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool MeshFilter::registered_ = [] {
    TypeRegistry::Enum<PrimitiveType>({{"None", 0}, {"Box", 1}, {"Sphere", 2}, {"Capsule", 3}, {"Cylinder", 4}, {"Plane", 5}});
    return TypeRegistry::Component<MeshFilter>("MeshFilter")
        .Field("primitive", &MeshFilter::primitive)
        .Field("mesh", &MeshFilter::mesh)
        .Field("model", &MeshFilter::model)
        .Field("size", &MeshFilter::size)
        .Field("center", &MeshFilter::center);
}();

} // namespace engine
