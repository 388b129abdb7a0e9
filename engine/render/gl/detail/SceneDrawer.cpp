/*
 * Draws one camera's view of the mesh renderers: shadow map, sky, solid triangles, outlines, then
 * see-through ones. Draw sets the order: Collect culls and sorts the renderers, Append writes
 * their triangles in world space into batches, DrawShadows renders the gathered casters, and
 * Upload joins the batches into one buffer before they are drawn. As vertices are already in world
 * space, one batch can span many objects and costs one draw call. The lists are shared between
 * these steps and refilled for each camera, so the steps cannot be reordered. Init must succeed
 * first.
 */
#include "engine/render/gl/detail/SceneDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/detail/Shaders.h"
#include "engine/render/gl/detail/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {
// Sizes the arrays in SetFrameUniforms; further lights are skipped there.
constexpr int maxLights = 8;

// Uniform locations of the mesh program, read once.
struct MeshUniforms {
    // Init fills this by position, and all fields have the same type, so a changed order compiles
    // but mixes up the uniforms.
    GLint viewProj, lightViewProj, baseColor, emission, texture, shadowMap, shadowMode, shadowTexel, sunDirection, sunColor, ambientSky,
        ambientEquator, ambientGround, cameraPosition, fogMode, fogParams, fogColor, lightCount, lightPosition, lightColor, lightDirection;
} mesh;

// Width over height of the camera's viewport rectangle.
float ViewportAspect(const Camera& camera)
{
    const float w = std::clamp(camera.rect.z, 0.0f, 1.0f), h = std::clamp(camera.rect.w, 0.0f, 1.0f);
    // Draw multiplies this by the target's aspect: a half-wide, full-height rectangle gives 0.5,
    // turning 16:9 into 8:9. A zero height yields 1 instead of a division by zero.
    return h > 0.0f ? w / h : 1.0f;
}

// Narrows drawing to the camera's viewport rectangle; the rest of the target is cleared to black.
void ApplyViewport(const Camera& camera, const FrameTarget& target)
{
    const glm::vec4 r = glm::clamp(camera.rect, glm::vec4(0.0f), glm::vec4(1.0f));
    if (r == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) return;
    // glClear is not limited by the viewport, so this blackens the whole target before drawing is
    // narrowed.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());
    // The rectangle is in fractions of the target: (0.5, 0, 0.5, 1) on 1920x1080 starts at x 960
    // and is 960 wide.
    glViewport(static_cast<GLint>(r.x * w), static_cast<GLint>(r.y * h), static_cast<GLsizei>(r.z * w), static_cast<GLsizei>(r.w * h));
}

const Material& DefaultMaterial()
{
    // One shared instance, because BatchOf compares material addresses: renderers that fall back
    // to it can land in the same batch.
    static const Material fallback = [] {
        Material m;
        m.color = {0.8f, 0.8f, 0.8f, 1.0f};
        return m;
    }();
    return fallback;
}
} // namespace

SceneDrawer::~SceneDrawer() { glDeleteVertexArrays(1, &emptyVao_); }

bool SceneDrawer::Init(std::string& error)
{
    if (!meshProgram_.Build(Shaders::meshVertex, Shaders::meshFragment, error) ||
        !shadowProgram_.Build(Shaders::shadowVertex, Shaders::shadowFragment, error) ||
        !skyProgram_.Build(Shaders::fullscreenVertex, Shaders::skyFragment, error))
        return false;
    const GlProgram& p = meshProgram_;
    // Same order as the fields of MeshUniforms.
    mesh = {p.Uniform("uViewProj"),      p.Uniform("uLightViewProj"),  p.Uniform("uBaseColor"),     p.Uniform("uEmission"),
            p.Uniform("uTexture"),       p.Uniform("uShadowMap"),      p.Uniform("uShadowMode"),    p.Uniform("uShadowTexel"),
            p.Uniform("uSunDirection"),  p.Uniform("uSunColor"),       p.Uniform("uAmbientSky"),    p.Uniform("uAmbientEquator"),
            p.Uniform("uAmbientGround"), p.Uniform("uCameraPosition"), p.Uniform("uFogMode"),       p.Uniform("uFogParams"),
            p.Uniform("uFogColor"),      p.Uniform("uLightCount"),     p.Uniform("uLightPosition"), p.Uniform("uLightColor"),
            p.Uniform("uLightDirection")};

    batchVertices_.Init();
    VertexStream::Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    VertexStream::Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    VertexStream::Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    // Shadow receiving travels with each vertex, so renderers that differ in it can still share a
    // batch.
    VertexStream::Attribute(3, 1, sizeof(Vertex), offsetof(Vertex, receive));
    casterVertices_.Init();
    VertexStream::Attribute(0, 3, sizeof(glm::vec3), 0);
    glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(0);
    return true;
}

// Finds the batch for this look or opens a new one. Colour and base map are compared besides the
// material because a property block may override them per renderer, and such a renderer needs its
// own draw call.
SceneDrawer::Batch& SceneDrawer::BatchOf(const Material* material, glm::vec4 color, const std::string& baseMap, bool outline,
                                         float distance)
{
    // Renderers arrive sorted for their kind, so the first one sets the batch's distance.
    // Scenes have few materials: a linear search allocates nothing, unlike a map.
    for (std::size_t i = 0; i < batchCount_; ++i) {
        Batch& b = batches_[i];
        if (b.material == material && b.outline == outline && b.color == color && b.baseMap == baseMap) return b;
    }
    // Slots past batchCount_ are left from earlier cameras or frames; they are taken again before
    // the list grows, which saves allocating their vertex storage.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[batchCount_++];
    b.material = material;
    b.color = color;
    b.baseMap = baseMap;
    b.outline = outline;
    b.vertices.clear();
    // With solids at 2 and 5 sharing a batch this is 2; see-through renderers arrive in reverse,
    // so theirs would be 5.
    b.distance = distance;
    return b;
}

// Runs twice per visible renderer, for solid and for see-through materials. A sub-mesh matches
// just one of the two calls, so its triangles and shadow casters are added once.
void SceneDrawer::Append(const Visible& visible, bool transparent)
{
    const MeshRenderer& renderer = *visible.renderer;
    const glm::mat4& toWorld = visible.toWorld;
    const MeshData& data = visible.mesh->data;
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1)
    // the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched surface
    // direction (2, -1, 0).
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    // A mirroring transform turns the winding over; swapping two corners keeps front faces in front.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    const float receive = renderer.receiveShadows ? 1.0f : 0.0f;
    static const std::string noTexture;
    for (std::size_t s = 0; s < data.subMeshes.size(); ++s) {
        // A sub-mesh without a material of its own is not drawn; a renderer without any draws in grey.
        const Material* material = renderer.materials.empty()      ? &DefaultMaterial()
                                   : s < renderer.materials.size() ? renderer.materials[s].get()
                                                                   : nullptr;
        // An empty slot inside the material list also draws in grey; a sub-mesh past the end of
        // the list stays null and is skipped below.
        if (s < renderer.materials.size() && !material) material = &DefaultMaterial();
        if (!material || material->transparent != transparent) continue;
        const MaterialPropertyBlock* block = renderer.propertyBlock(static_cast<int>(s));
        const glm::vec4 color = block ? block->GetColor("_BaseColor", material->color) : material->color;
        const std::string baseMap = block ? block->GetTexture("_BaseMap", material->baseMap) : material->baseMap;
        Batch& batch = BatchOf(material, color, baseMap, false, visible.distance);
        // The outline is the sub-mesh again, pushed out along its normals and seen from inside.
        const float outline = visible.outline;
        Batch* hull = outline > 0.0f ? &BatchOf(nullptr, outlineColor_, noTexture, true, visible.distance) : nullptr;
        const MeshData::Range range = data.subMeshes[s];
        // A range that runs past the index list is cut off, and the loop takes whole triangles: 8
        // indices from 0 give those at 0 and 3, and the last two are dropped.
        const std::uint32_t end = std::min<std::uint32_t>(range.first + range.count, static_cast<std::uint32_t>(data.indices.size()));
        for (std::uint32_t i = range.first; i + 3 <= end; i += 3) {
            // In a mirrored object the corners 0, 1, 2 are written as 0, 2, 1.
            const std::uint32_t corner[3] = {data.indices[i], data.indices[i + (mirrored ? 2 : 1)], data.indices[i + (mirrored ? 1 : 2)]};
            for (std::uint32_t k : corner) {
                const MeshData::Vertex& v = data.vertices[k];
                const glm::vec3 world = glm::vec3(toWorld * glm::vec4(v.position, 1.0f));
                const glm::vec3 normal = glm::normalize(normals * v.normal);
                batch.vertices.push_back({world, normal, v.uv, receive});
                // The normal is of unit length in world space, so the line is equally thick in
                // world units whatever the object's scale. The trailing 0 turns shadow receiving
                // off for the hull.
                if (hull) hull->vertices.push_back({world + normal * outline, normal, v.uv, 0.0f});
                // World positions are enough here, since the shadow pass uses no other attribute.
                if (renderer.castShadows) casters_.push_back(world);
            }
        }
    }
}

// Rebuilds the visible list, the batches and the casters for one camera. Everything later in Draw
// works from these, so this has to run first.
void SceneDrawer::Collect(const Camera& camera)
{
    // Clearing keeps the vertex storage, and a zero count marks all slots as free for BatchOf.
    for (std::size_t i = 0; i < batchCount_; ++i) batches_[i].vertices.clear();
    batchCount_ = 0;
    casters_.clear();
    const auto* effect = camera.GetComponent<OutlineEffect>();
    outlineColor_ = effect ? effect->lineColor0 : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    const float thickness = effect ? std::max(effect->lineThickness, 0.0f) : 0.03f;
    const glm::vec3 eye = camera.transform()->position();
    visible_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::allRenderers()) {
        const auto* filter = renderer->GetComponent<MeshFilter>();
        const CachedMesh* cached = filter ? meshes_.Get(*filter) : nullptr;
        if (!cached) continue;
        const Transform* t = renderer->transform();
        // Mirrored objects have negative scale, which would spoil the maximum below.
        const glm::vec3 scale = glm::abs(t->lossyScale());
        // The largest axis holds the mesh in any rotation: radius 2 with scale (1, 3, 1) gives 6.
        const float radius = cached->radius * std::max({scale.x, scale.y, scale.z});
        const float distance = glm::length(t->position() - eye);
        // Compares distance from the eye in any direction, so objects behind the camera stay in
        // and can still cast shadows into view. With a far plane of 1000, an object at 1004 with
        // radius 5 is kept, as its near side is at 999.
        if (distance - radius > camera.farClipPlane) continue;
        const GameObject* object = renderer->gameObject();
        const auto* outline = object->GetComponentInParent<Outline>();
        const bool outlined = outline && outline->isActiveAndEnabled() && thickness > 0.0f;
        visible_.push_back({renderer, cached, t->localToWorldMatrix(), distance, outlined ? thickness : 0.0f});
    }
    // Solid triangles nearest first, so the depth test spares the shading of what they hide;
    // see-through ones farthest first, so nearer ones blend over them.
    std::stable_sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) { return a.distance < b.distance; });
    for (const Visible& v : visible_) Append(v, false);
    // Walks the same sorted list backwards, so one sort serves both orders.
    for (auto v = visible_.rbegin(); v != visible_.rend(); ++v) Append(*v, true);
}

// Lays the batches end to end in one buffer and notes where each starts, counted in vertices:
// batches of 300 and 90 begin at 0 and 300. Must follow Collect, since the offsets are valid just
// for that filling.
void SceneDrawer::Upload()
{
    upload_.clear();
    for (std::size_t i = 0; i < batchCount_; ++i) {
        batches_[i].first = static_cast<GLint>(upload_.size());
        upload_.insert(upload_.end(), batches_[i].vertices.begin(), batches_[i].vertices.end());
    }
    batchVertices_.Upload(upload_.data(), upload_.size() * sizeof(Vertex));
}

// Renders the casters into the shadow map as the sun sees them. Returns false when there is
// nothing to do, leaving lightViewProj as the caller set it. On true a sun is known to exist,
// which SetFrameUniforms relies on.
bool SceneDrawer::DrawShadows(const Camera& camera, glm::mat4& lightViewProj, RenderStats& stats)
{
    const Light* sun = Light::sun();
    // Shadows beyond the far plane would not be seen, so the shorter distance wins.
    const float reach = std::min(QualitySettings::shadowDistance(), camera.farClipPlane);
    if (!sun || sun->shadows == LightShadows::None || QualitySettings::shadowQuality() == ShadowQuality::Disable || reach <= 0.0f ||
        casters_.empty())
        return false;
    // An orthographic box around the part of the view that gets shadows.
    const Transform* eye = camera.transform();
    // A reach of 40 with a 60 degree field of view gives 20 / 0.866, about 23. The floor of 0.3
    // stops very wide views from growing the box past 3.3 times half the reach, which would spread
    // the map's texels thin.
    const float radius = reach * 0.5f / std::max(std::cos(glm::radians(camera.fieldOfView * 0.5f)), 0.3f);
    const glm::vec3 centre = eye->position() + eye->forward() * (reach * 0.5f);
    const glm::vec3 direction = sun->transform()->forward();
    // A sun shining almost straight down or up is parallel to the y axis, and the view matrix
    // cannot be built from parallel vectors, so z takes over as up.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye stands two radii before the centre and the depth range is four radii, which puts the
    // centre midway and leaves room for casters between the sun and the view.
    const glm::mat4 view = glm::lookAtLH(centre - direction * radius * 2.0f, centre, up);
    // The NO variant yields depth from -1 to 1, GL's default clip range.
    lightViewProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 4.0f) * view;

    shadowMap_.Begin(QualitySettings::renderPipeline().shadowResolution);
    casterVertices_.Upload(casters_.data(), casters_.size() * sizeof(glm::vec3));
    shadowProgram_.Use();
    glUniformMatrix4fv(shadowProgram_.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    // Both sides of a triangle cast, so open or single-sided meshes throw shadows whichever way
    // they face.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on steep slopes, so that lit surfaces do not
    // shadow themselves in stripes. It is switched off after the draw because it would shift the
    // scene's depth too.
    glPolygonOffset(1.5f, 2.0f);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(casters_.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats.drawCalls;
    ++stats.shadowPasses;
    return true;
}

// Fills the viewport with one attribute-free triangle before any mesh, so that everything drawn
// later covers it.
void SceneDrawer::DrawSky(const glm::mat4& viewProj, RenderStats& stats)
{
    const Environment& env = RenderSettings::environment();
    // 0 is full day and 1 full night; 0.25 mixes three parts day with one part night.
    const float night = std::clamp(env.skyboxTransition, 0.0f, 1.0f);
    const glm::vec3 top = glm::mix(glm::vec3(env.skyTopColor), glm::vec3(env.nightSkyTopColor), night);
    const glm::vec3 horizon = glm::mix(glm::vec3(env.skyHorizonColor), glm::vec3(env.nightSkyHorizonColor), night);
    // Two fifths horizon and three fifths ambient ground, so the lower half also follows the
    // change to night.
    const glm::vec3 ground = glm::mix(horizon, glm::vec3(env.ambientGroundColor), 0.6f);
    skyProgram_.Use();
    glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
    glUniform3fv(skyProgram_.Uniform("uTop"), 1, glm::value_ptr(top));
    glUniform3fv(skyProgram_.Uniform("uHorizon"), 1, glm::value_ptr(horizon));
    glUniform3fv(skyProgram_.Uniform("uGround"), 1, glm::value_ptr(ground));
    glBindVertexArray(emptyVao_);
    glDisable(GL_DEPTH_TEST);
    // The depth mask is still off on return; the batch loop in Draw sets it for each batch.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

// Sets what is the same for all batches of one camera. It leaves the mesh program current and
// texture unit 0 active, and the batch loop depends on both when it sets colours and binds
// textures.
void SceneDrawer::SetFrameUniforms(const Camera& camera, const glm::mat4& viewProj, const glm::mat4& lightViewProj, bool shadows)
{
    const Environment& env = RenderSettings::environment();
    meshProgram_.Use();
    glUniformMatrix4fv(mesh.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(mesh.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform1i(mesh.texture, 0);
    glUniform1i(mesh.shadowMap, 1);
    int shadowMode = 0;
    const Light* sun = Light::sun();
    if (shadows) {
        // Soft shadows need both the light and the quality setting to allow them; otherwise mode 1
        // is used, and 0 means none.
        const bool soft = sun->shadows == LightShadows::Soft && QualitySettings::shadowQuality() == ShadowQuality::All;
        shadowMode = soft ? 2 : 1;
        glUniform2f(mesh.shadowTexel, 1.0f / static_cast<float>(shadowMap_.size()), 1.0f / static_cast<float>(shadowMap_.size()));
    }
    glUniform1i(mesh.shadowMode, shadowMode);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    glActiveTexture(GL_TEXTURE0);
    // The shader gets the direction towards the sun, hence the minus. Without a sun it is straight
    // up with a black colour.
    const glm::vec3 toSun = sun ? -sun->transform()->forward() : glm::vec3(0, 1, 0);
    const glm::vec3 sunColor = sun ? glm::vec3(sun->color) * sun->intensity : glm::vec3(0.0f);
    glUniform3fv(mesh.sunDirection, 1, glm::value_ptr(toSun));
    glUniform3fv(mesh.sunColor, 1, glm::value_ptr(sunColor));
    glUniform3fv(mesh.ambientSky, 1, glm::value_ptr(glm::vec3(env.ambientSkyColor)));
    glUniform3fv(mesh.ambientEquator, 1, glm::value_ptr(glm::vec3(env.ambientEquatorColor)));
    glUniform3fv(mesh.ambientGround, 1, glm::value_ptr(glm::vec3(env.ambientGroundColor)));
    glUniform3fv(mesh.cameraPosition, 1, glm::value_ptr(camera.transform()->position()));
    glUniform1i(mesh.fogMode, env.fog ? static_cast<int>(env.fogMode) : 0);
    glUniform4f(mesh.fogParams, env.fogDensity, env.fogStartDistance, env.fogEndDistance, 0.0f);
    glUniform3fv(mesh.fogColor, 1, glm::value_ptr(glm::vec3(env.fogColor)));

    glm::vec4 positions[maxLights], colors[maxLights], directions[maxLights];
    int count = 0;
    for (const Light* light : Light::allLights()) {
        // Directional lights do not take part in this list. The rest are taken in list order until
        // the arrays are full.
        if (light->type == LightType::Directional || count == maxLights) continue;
        const Transform* t = light->transform();
        // The fourth component carries the range, kept above zero.
        positions[count] = glm::vec4(t->position(), std::max(light->range, 1e-3f));
        // The fourth component tells the kind of light: 2 for a spot, 1 for the others.
        colors[count] = glm::vec4(glm::vec3(light->color) * light->intensity, light->type == LightType::Spot ? 2.0f : 1.0f);
        // The fourth component is the cosine of half the cone: a 60 degree spot sends about 0.866.
        directions[count] = glm::vec4(t->forward(), std::cos(glm::radians(light->spotAngle * 0.5f)));
        ++count;
    }
    glUniform1i(mesh.lightCount, count);
    if (count) {
        glUniform4fv(mesh.lightPosition, count, glm::value_ptr(positions[0]));
        glUniform4fv(mesh.lightColor, count, glm::value_ptr(colors[0]));
        glUniform4fv(mesh.lightDirection, count, glm::value_ptr(directions[0]));
    }
}

GLuint SceneDrawer::TextureOf(const Batch& batch) { return textures_.Get(batch.baseMap); }

// Draws the whole scene for one camera into the target and returns the view projection it used, so
// that later drawing over the same image can line up with it.
glm::mat4 SceneDrawer::Draw(const Camera& camera, const FrameTarget& target, bool shadows, RenderStats& stats)
{
    const auto start = std::chrono::steady_clock::now();
    Collect(camera);
    // Counts the CPU time of Collect alone, before any GL call of this method.
    stats.ownSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const float aspect = static_cast<float>(target.width()) / static_cast<float>(target.height());
    const glm::mat4 viewProj = camera.projectionMatrix(aspect * ViewportAspect(camera)) * camera.viewMatrix();
    glm::mat4 lightViewProj(1.0f);
    // From here on the flag means that the shadow map was really drawn for this camera.
    shadows = shadows && DrawShadows(camera, lightViewProj, stats);

    // Has to come after the shadow pass, which renders into its own map.
    target.Bind();
    // Clearing depth obeys the mask, so it must be on or the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    ApplyViewport(camera, target);
    DrawSky(viewProj, stats);

    Upload();
    SetFrameUniforms(camera, viewProj, lightViewProj, shadows);
    batchVertices_.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    // Front faces are clockwise; Append has already reordered mirrored triangles to match.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Solid materials first (grouped by material, nearest first), then see-through ones from far to near.
    const int meshDrawsBefore = stats.meshDrawCalls;
    order_.clear();
    // Sorting indices avoids moving the batches and their vertex lists, and leaves the offsets
    // from Upload in place.
    for (std::size_t i = 0; i < batchCount_; ++i) order_.push_back(i);
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        // Solids, then outlines, then see-through batches.
        const Batch &x = batches_[a], &y = batches_[b];
        // Outline must be tested first, because such a batch has a null material.
        const int rankX = x.outline ? 1 : x.material->transparent ? 2 : 0, rankY = y.outline ? 1 : y.material->transparent ? 2 : 0;
        if (rankX != rankY) return rankX < rankY;
        if (rankX == 0) return x.distance < y.distance;
        // Outlines compare as equal, so the stable sort leaves them in the order they were opened.
        return rankX == 2 && x.distance > y.distance;
    });
    for (std::size_t index : order_) {
        const Batch& batch = batches_[index];
        if (batch.outline) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            // Dropping the hull's front faces leaves its far inside, which the solid object covers
            // except for a rim around its silhouette.
            glCullFace(GL_FRONT);
            // The line colour goes in as emission over a black base, since an outline has no
            // material to supply either.
            glUniform4f(mesh.baseColor, 0.0f, 0.0f, 0.0f, 1.0f);
            glUniform3fv(mesh.emission, 1, glm::value_ptr(glm::vec3(batch.color)));
            glBindTexture(GL_TEXTURE_2D, TextureOf(batch));
            glDrawArrays(GL_TRIANGLES, batch.first, static_cast<GLsizei>(batch.vertices.size()));
            // Later batches expect back faces to be culled.
            glCullFace(GL_BACK);
            ++stats.drawCalls;
            ++stats.meshDrawCalls;
            continue;
        }
        const Material& m = *batch.material;
        if (m.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // See-through surfaces are tested against solid depth but leave none behind, so one
            // cannot cut another out of the picture.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glUniform4fv(mesh.baseColor, 1, glm::value_ptr(batch.color));
        glUniform3fv(mesh.emission, 1, glm::value_ptr(m.emission));
        glBindTexture(GL_TEXTURE_2D, TextureOf(batch));
        glDrawArrays(GL_TRIANGLES, batch.first, static_cast<GLsizei>(batch.vertices.size()));
        ++stats.drawCalls;
        ++stats.meshDrawCalls;
    }
    // Keeps the highest batch count of any camera rather than a sum; the line below records this
    // camera's own figures.
    stats.materials = std::max(stats.materials, static_cast<int>(batchCount_));
    stats.cameras.push_back({stats.meshDrawCalls - meshDrawsBefore, static_cast<int>(batchCount_)});
    // Puts the shared state back, as the last batch may have left blending on and depth writes
    // off.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return viewProj;
}

} // namespace engine::gl
