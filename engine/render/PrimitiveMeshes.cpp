/*
 * Generates vertices, normals, texture coordinates and indices for the built-in shapes and for
 * mesh assets. Build composes each shape from helpers that append to one MeshData: Quad for flat
 * faces, Lathe for round sides and Cap for discs. Shapes are made around the origin and shifted to
 * their centre at the end. Triangles wind clockwise seen from the front throughout, so that
 * winding and normals agree.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/physics/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {
using Vertex = MeshData::Vertex;
constexpr float pi = 3.14159265358979f;

// Needs right and up to be non-zero and not parallel, as the normal comes from normalizing their
// cross product.
void Quad(MeshData& m, glm::vec3 origin, glm::vec3 right, glm::vec3 up)
{
    // Clockwise seen from the front in a left-handed space: normal = up x right.
    const glm::vec3 n = glm::normalize(glm::cross(up, right));
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({origin, n, {0, 0}});
    m.vertices.push_back({origin + up, n, {0, 1}});
    m.vertices.push_back({origin + up + right, n, {1, 1}});
    m.vertices.push_back({origin + right, n, {1, 0}});
    // Indices are offset by the vertices already present: a second quad, with base 4, adds 4, 5,
    // 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// The six faces share no corners, giving 24 vertices, so each face keeps its own flat normal and
// full texture square.
void Box(MeshData& m, glm::vec3 s)
{
    const glm::vec3 h = s * 0.5f;
    const glm::vec3 x{s.x, 0, 0}, y{0, s.y, 0}, z{0, 0, s.z};
    Quad(m, {-h.x, -h.y, -h.z}, x, y); // front (-z)
    Quad(m, {h.x, -h.y, h.z}, -x, y); // back (+z)
    Quad(m, {-h.x, -h.y, h.z}, -z, y); // left (-x)
    Quad(m, {h.x, -h.y, -h.z}, z, y); // right (+x)
    Quad(m, {-h.x, h.y, -h.z}, x, z); // top (+y)
    Quad(m, {-h.x, -h.y, h.z}, x, -z); // bottom (-y)
}

// A surface of revolution around y: rings of (radius, height, normal) from bottom to top.
struct Ring {
    float radius, y;
    glm::vec2 normal; // (outward, up)
    float v;
};

void Lathe(MeshData& m, const std::vector<Ring>& rings, int segments)
{
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            m.vertices.push_back({{r.radius * c, r.y, r.radius * sn},
                                  glm::normalize(glm::vec3(r.normal.x * c, r.normal.y, r.normal.x * sn)),
                                  {static_cast<float>(s) / static_cast<float>(segments), r.v}});
        }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // b lies straight above a in the next ring. With 24 segments a row is 25 vertices, so
            // i = 1, s = 2 gives a = base + 27 and b = base + 52. Rings must run bottom to top, or
            // the triangles would face inward.
            const std::uint32_t a = base + i * row + s, b = a + row;
            for (std::uint32_t k : {a, b, b + 1, a, b + 1, a + 1}) m.indices.push_back(k);
        }
}

// The disc has its own rim vertices, because its normal points along y while the side's normals
// point outward.
void Cap(MeshData& m, float radius, float y, bool up, int segments)
{
    const glm::vec3 n{0, up ? 1.0f : -1.0f, 0};
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
        m.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        // The angle runs from +x towards +z, so the upper disc takes b before a to face up and the
        // lower one the reverse.
        if (up)
            for (std::uint32_t k : {centre, b, a}) m.indices.push_back(k);
        else
            for (std::uint32_t k : {centre, a, b}) m.indices.push_back(k);
    }
}

// Half-sphere rings from the equator (offset up or down by shift) to the pole.
void Hemisphere(std::vector<Ring>& rings, float radius, float shift, bool top, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        // The lower half counts backwards so that its rings also run bottom to top. With 6 steps
        // it goes from -90 to 0 degrees, the upper half from 0 to 90.
        const float t = static_cast<float>(top ? i : steps - i) / static_cast<float>(steps);
        const float angle = (top ? 1.0f : -1.0f) * t * pi * 0.5f;
        rings.push_back({radius * std::cos(angle), shift + radius * std::sin(angle), {std::cos(angle), std::sin(angle)}, 0});
    }
}

void SetRingV(std::vector<Ring>& rings)
{
    const float low = rings.front().y, high = rings.back().y;
    // Spreads v by height: from -1 to 1, a ring at 0.5 gets 0.75. Rings all at one height get 0,
    // which avoids dividing by zero. The list must not be empty.
    for (Ring& r : rings) r.v = high > low ? (r.y - low) / (high - low) : 0.0f;
}
} // namespace

MeshData PrimitiveMeshes::Build(PrimitiveType type, glm::vec3 size, glm::vec3 center)
{
    MeshData m;
    constexpr int segments = 24;
    // Round shapes take their radius from size.x alone; size.z has no effect on them.
    const float radius = std::abs(size.x) * 0.5f;
    switch (type) {
    case PrimitiveType::None: return m;
    case PrimitiveType::Box: Box(m, size); break;
    case PrimitiveType::Sphere: {
        std::vector<Ring> rings;
        // Thirteen rings, 15 degrees apart, run from the bottom pole to the top one.
        for (int i = 0; i <= segments / 2; ++i) {
            const float angle = -pi * 0.5f + pi * static_cast<float>(i) / static_cast<float>(segments / 2);
            rings.push_back({radius * std::cos(angle), radius * std::sin(angle), {std::cos(angle), std::sin(angle)}, 0});
        }
        SetRingV(rings);
        Lathe(m, rings, segments);
        break;
    }
    case PrimitiveType::Capsule: {
        // Half the length of the straight side. Size (1, 2, 1) gives radius 0.5 and half 0.5, so
        // the poles lie at -1 and 1. Lathe joins the two equator rings to form that side.
        const float half = std::max(size.y * 0.5f - radius, 0.0f);
        std::vector<Ring> rings;
        Hemisphere(rings, radius, -half, false, segments / 4);
        Hemisphere(rings, radius, half, true, segments / 4);
        SetRingV(rings);
        Lathe(m, rings, segments);
        break;
    }
    case PrimitiveType::Cylinder: {
        const float half = size.y * 0.5f;
        Lathe(m, {{radius, -half, {1, 0}, 0}, {radius, half, {1, 0}, 1}}, segments);
        Cap(m, radius, half, true, segments);
        Cap(m, radius, -half, false, segments);
        break;
    }
    case PrimitiveType::Plane: Quad(m, {-size.x * 0.5f, 0, -size.z * 0.5f}, {size.x, 0, 0}, {0, 0, size.z}); break;
    }
    for (Vertex& v : m.vertices) v.position += center;
    // A built shape is a single sub-mesh covering all indices. None returned earlier and so has no
    // sub-mesh at all.
    m.subMeshes.push_back({0, static_cast<std::uint32_t>(m.indices.size())});
    return m;
}

MeshData PrimitiveMeshes::FromMesh(const Mesh& mesh)
{
    MeshData m;
    const auto count = static_cast<int>(mesh.vertices.size());
    for (const auto& sub : mesh.subMeshes) {
        // A bad sub-mesh or index discards the whole result, including sub-meshes already
        // converted.
        if (sub.size() % 3 != 0) return {};
        MeshData::Range range{static_cast<std::uint32_t>(m.indices.size()), 0};
        for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
            for (std::size_t k = 0; k < 3; ++k)
                if (sub[t + k] < 0 || sub[t + k] >= count) return {};
            const glm::vec3 a = mesh.vertices[sub[t]], b = mesh.vertices[sub[t + 1]], c = mesh.vertices[sub[t + 2]];
            glm::vec3 n = glm::cross(b - a, c - a);
            // A triangle without area has no direction to normalize, so it gets an upward normal.
            n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
            for (const glm::vec3& p : {a, b, c}) {
                // Triangles never share vertices, which keeps the normals flat: two triangles with
                // a common edge yield six vertices.
                m.indices.push_back(static_cast<std::uint32_t>(m.vertices.size()));
                m.vertices.push_back({p, n, {p.x, p.z}});
            }
        }
        range.count = static_cast<std::uint32_t>(m.indices.size()) - range.first;
        // An empty sub-mesh still adds a range of count 0, so the sub-mesh numbers match the
        // asset's.
        m.subMeshes.push_back(range);
    }
    return m;
}

} // namespace engine
