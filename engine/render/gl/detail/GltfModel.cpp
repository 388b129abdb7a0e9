/*
 * Loads a glTF file and flattens its node tree into one MeshData. Load picks the scene, AddNode
 * walks down the tree multiplying matrices, and AddMesh writes each triangle primitive's vertices
 * and indices with the node's transform already applied. They all append to the same output, and a
 * false from any depth ends the load with the reason in error.
 */
#include "engine/render/gl/detail/GltfModel.h"

#include "engine/content/Content.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace engine::gl {

namespace {
// Reads element i of a float accessor with n components.
bool ReadFloats(const tinygltf::Model& model, int accessorIndex, std::size_t i, int n, float* out)
{
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) return false;
    const auto& accessor = model.accessors[accessorIndex];
    // Only plain float data is read; integer encodings and accessors without a buffer view are
    // refused.
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || i >= accessor.count || accessor.bufferView < 0) return false;
    const auto& view = model.bufferViews[accessor.bufferView];
    const auto& buffer = model.buffers[view.buffer];
    // A stride of 0 means tightly packed, so three floats are 12 bytes apart. In an interleaved
    // view with a stride of 32, element 2 lies 64 bytes after the first.
    const std::size_t stride = view.byteStride ? view.byteStride : sizeof(float) * n;
    const std::size_t offset = view.byteOffset + accessor.byteOffset + stride * i;
    if (offset + sizeof(float) * n > buffer.data.size()) return false;
    std::memcpy(out, buffer.data.data() + offset, sizeof(float) * n);
    return true;
}

// Widens an index of 1, 2 or 4 bytes to 32 bits. memcpy is used for the wider ones because the
// offset in the buffer need not be aligned.
bool ReadIndex(const tinygltf::Model& model, const tinygltf::Accessor& accessor, std::size_t i, std::uint32_t& out)
{
    if (accessor.bufferView < 0) return false;
    const auto& view = model.bufferViews[accessor.bufferView];
    const auto& buffer = model.buffers[view.buffer];
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (size <= 0) return false;
    const std::size_t stride = view.byteStride ? view.byteStride : static_cast<std::size_t>(size);
    const std::size_t offset = view.byteOffset + accessor.byteOffset + stride * i;
    if (offset + static_cast<std::size_t>(size) > buffer.data.size()) return false;
    const unsigned char* p = buffer.data.data() + offset;
    if (size == 1) out = *p;
    else if (size == 2) {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        out = v;
    } else std::memcpy(&out, p, 4);
    return true;
}

glm::mat4 NodeMatrix(const tinygltf::Node& node)
{
    // The file stores matrices column by column, as glm does, so the values are copied in order.
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[i]);
        return m;
    }
    // Builds translation * rotation * scale, so the scale acts on a point first. With a scale of 2
    // and a translation of 5 along x, a point at x = 1 ends up at 7. Parts the node lacks count as
    // identity.
    glm::mat4 m(1.0f);
    if (node.translation.size() == 3) m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    // The file lists a quaternion as x, y, z, w, while this constructor takes w first.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                      static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

bool AddMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh, const glm::mat4& toWorld, MeshData& out, std::string& error)
{
    // Under uneven scaling, normals need the inverse transpose to stay at right angles to the
    // surface: a scale of (2, 1, 1) becomes (0.5, 1, 1) for them.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    for (const auto& primitive : mesh.primitives) {
        // Points, lines, strips and fans are skipped without an error, and so are primitives
        // without positions.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
        auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) continue;
        auto normal = primitive.attributes.find("NORMAL");
        auto uv = primitive.attributes.find("TEXCOORD_0");
        // Indices in the file start at 0 for each primitive, but all vertices share one list. With
        // 100 vertices already there, index 3 is stored as 103.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        const std::size_t count = model.accessors[position->second].count;
        for (std::size_t i = 0; i < count; ++i) {
            MeshData::Vertex v;
            // ReadFloats leaves its output alone when it fails, so a missing or unreadable normal
            // stays pointing up and a missing uv stays at 0. Only positions are required.
            float p[3], n[3] = {0, 1, 0}, t[2] = {0, 0};
            if (!ReadFloats(model, position->second, i, 3, p)) {
                error = "unreadable positions in mesh '" + mesh.name + "'";
                return false;
            }
            if (normal != primitive.attributes.end()) ReadFloats(model, normal->second, i, 3, n);
            if (uv != primitive.attributes.end()) ReadFloats(model, uv->second, i, 2, t);
            const glm::vec3 wp = glm::vec3(toWorld * glm::vec4(p[0], p[1], p[2], 1.0f));
            const glm::vec3 wn = glm::normalize(normals * glm::vec3(n[0], n[1], n[2]));
            // Mirror x: right-handed file space to the engine's left-handed one.
            v.position = {-wp.x, wp.y, wp.z};
            v.normal = {-wn.x, wn.y, wn.z};
            // The file measures v from the top of the image and the engine from the bottom, so
            // 0.25 becomes 0.75.
            v.uv = {t[0], 1.0f - t[1]};
            out.vertices.push_back(v);
        }
        MeshData::Range range{static_cast<std::uint32_t>(out.indices.size()), 0};
        const std::size_t corners = primitive.indices >= 0 ? model.accessors[primitive.indices].count : count;
        // Front faces wind counter-clockwise in the file and clockwise here (the mirror keeps the order on screen): swap two corners.
        for (std::size_t i = 0; i + 3 <= corners; i += 3)
            for (std::size_t k : {i, i + 2, i + 1}) {
                // Without an index list, the corner's own number names the vertex. A failed read
                // sets index to count, which the check below rejects along with indices that are
                // too large.
                std::uint32_t index = static_cast<std::uint32_t>(k);
                if (primitive.indices >= 0 && !ReadIndex(model, model.accessors[primitive.indices], k, index))
                    index = static_cast<std::uint32_t>(count);
                if (index >= count) {
                    error = "bad index in mesh '" + mesh.name + "'";
                    return false;
                }
                out.indices.push_back(base + index);
            }
        // Counts what was really added: leftover corners that make no full triangle are dropped,
        // so 7 corners give 6 indices.
        range.count = static_cast<std::uint32_t>(out.indices.size()) - range.first;
        out.subMeshes.push_back(range);
    }
    return true;
}

bool AddNode(const tinygltf::Model& model, int index, const glm::mat4& parent, MeshData& out, std::string& error, int depth)
{
    // A bad node number is skipped and does not fail the load. The depth limit ends the descent
    // when nodes refer back to themselves; the roots start at 0, so level 64 is still visited.
    if (index < 0 || index >= static_cast<int>(model.nodes.size()) || depth > 64) return true;
    const auto& node = model.nodes[index];
    const glm::mat4 m = parent * NodeMatrix(node);
    // A node without a mesh has -1 here and only passes its matrix on. A mesh used by two nodes is
    // added twice, once at each place.
    if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size()) && !AddMesh(model, model.meshes[node.mesh], m, out, error))
        return false;
    for (int child : node.children)
        if (!AddNode(model, child, m, out, error, depth + 1)) return false;
    return true;
}
} // namespace

// Gives nullopt with the reason when the file is not found, cannot be parsed or has bad mesh data.
// A file without triangles still succeeds and gives empty data.
std::optional<MeshData> GltfModel::Load(const std::string& path, std::string& error)
{
    auto file = Content::Resolve(path, {"", ".gltf", ".glb"}, error);
    if (!file) return std::nullopt;
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string warning;
    const bool binary = file->extension() == ".glb";
    const bool ok = binary ? reader.LoadBinaryFromFile(&model, &error, &warning, file->string())
                           : reader.LoadASCIIFromFile(&model, &error, &warning, file->string());
    if (!ok) {
        error = Content::DisplayName(*file) + ": " + error;
        return std::nullopt;
    }
    MeshData data;
    // The reader leaves defaultScene at -1 when the file names none, and the first scene is then
    // used.
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < static_cast<int>(model.scenes.size())) {
        for (int node : model.scenes[sceneIndex].nodes)
            if (!AddNode(model, node, glm::mat4(1.0f), data, error, 0)) {
                error = Content::DisplayName(*file) + ": " + error;
                return std::nullopt;
            }
    } else {
        // With no scene to place them, the meshes are added as they stand, without any node's
        // transform.
        for (const auto& mesh : model.meshes)
            if (!AddMesh(model, mesh, glm::mat4(1.0f), data, error)) {
                error = Content::DisplayName(*file) + ": " + error;
                return std::nullopt;
            }
    }
    return data;
}

} // namespace engine::gl
