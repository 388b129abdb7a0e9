#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/gl/detail/FrameTarget.h"
#include "engine/render/gl/detail/GlProgram.h"
#include "engine/render/gl/detail/MeshCache.h"
#include "engine/render/gl/detail/ShadowMap.h"
#include "engine/render/gl/detail/VertexStream.h"

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Camera;
class Material;
class MeshRenderer;
} // namespace engine

namespace engine::gl {

class TextureCache;

// Draws what one camera sees into the bound target: the sky, the sun's shadows, and every mesh
// renderer in one draw per material (vertices moved into world space here, so objects that share
// a material share a draw); solid materials nearest first, see-through ones last, farthest first.
class SceneDrawer {
public:
    explicit SceneDrawer(TextureCache& textures) : textures_(textures) {}
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Builds the programs; false with the reason.
    bool Init(std::string& error);
    // Draws the camera's view into the target, left bound; with shadows, the sun's shadow map around that view first.
    // Returns the view-projection it drew with, for what is drawn into the same view after it.
    glm::mat4 Draw(const Camera& camera, const FrameTarget& target, bool shadows, RenderStats& stats);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
        float receive;
    };
    // One draw: a material with the colour and texture a renderer's property block may override,
    // or the outline hull (no material) in the camera's line colour.
    struct Batch {
        const Material* material = nullptr;
        glm::vec4 color{1.0f};
        std::string baseMap;
        bool outline = false;
        std::vector<Vertex> vertices;
        float distance = 0.0f;
        GLint first = 0;
    };
    // A renderer in view with the mesh it draws.
    struct Visible {
        const MeshRenderer* renderer;
        const CachedMesh* mesh;
        glm::mat4 toWorld;
        float distance;
        float outline;
    };

    void Collect(const Camera& camera);
    void Append(const Visible& visible, bool transparent);
    Batch& BatchOf(const Material* material, glm::vec4 color, const std::string& baseMap, bool outline, float distance);
    bool DrawShadows(const Camera& camera, glm::mat4& lightViewProj, RenderStats& stats);
    void DrawSky(const glm::mat4& viewProj, RenderStats& stats);
    void SetFrameUniforms(const Camera& camera, const glm::mat4& viewProj, const glm::mat4& lightViewProj, bool shadows);
    void Upload();
    GLuint TextureOf(const Batch& batch);

    TextureCache& textures_;
    MeshCache meshes_;
    ShadowMap shadowMap_;
    GlProgram meshProgram_, shadowProgram_, skyProgram_;
    // The batches' vertices and the shadow casters' corners of the frame.
    VertexStream batchVertices_, casterVertices_;
    GLuint emptyVao_ = 0;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::vector<Visible> visible_;
    std::vector<std::size_t> order_;
    std::vector<glm::vec3> casters_;
    std::vector<Vertex> upload_;
    glm::vec4 outlineColor_{1.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace engine::gl
