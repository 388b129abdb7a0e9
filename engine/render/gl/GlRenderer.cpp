/*
 * Runs a frame by passing the work to the scene, particle, post-processing and UI drawers, which
 * add to one shared RenderStats. Render-texture cameras are drawn first, then the main camera goes
 * into an offscreen target that post-processing brings to the screen, and the UI comes last. Init
 * must succeed before a frame is drawn.
 */
#include "engine/render/gl/GlRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/detail/FrameTarget.h"
#include "engine/render/gl/detail/Gl.h"
#include "engine/render/gl/detail/ParticleDrawer.h"
#include "engine/render/gl/detail/PostProcess.h"
#include "engine/render/gl/detail/RenderTargets.h"
#include "engine/render/gl/detail/SceneDrawer.h"
#include "engine/render/gl/detail/TextureCache.h"
#include "engine/render/gl/detail/UiDrawer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

// Members are built from top to bottom and destroyed in reverse, so textures and targets must stay
// above the drawers that hold references to them.
struct GlRenderer::Parts {
    gl::TextureCache textures;
    gl::RenderTargets targets;
    gl::SceneDrawer scene{textures};
    gl::PostProcess post;
    gl::UiDrawer ui{textures, targets};
    gl::ParticleDrawer particles;
    gl::FrameTarget sceneTarget;
    std::vector<Camera*> cameras;
    RenderStats stats;
};

GlRenderer::GlRenderer() : parts_(std::make_unique<Parts>()) {}

// Defined here because unique_ptr can delete Parts only where the type is complete.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(std::string& error)
{
    // The chain stops at the first part that fails, so error keeps that part's reason and the
    // later parts are not started.
    Parts& p = *parts_;
    return p.scene.Init(error) && p.post.Init(error) && p.ui.Init(error) && p.particles.Init(error);
}

void GlRenderer::DrawView(const Camera& camera, const gl::FrameTarget& target, bool shadows)
{
    Parts& p = *parts_;
    // The world canvases and particles reuse the matrix the scene was drawn with, so they line up
    // with the meshes. Resolve has to come last, since it copies the finished image into the
    // texture.
    const glm::mat4 viewProj = p.scene.Draw(camera, target, shadows, p.stats);
    p.ui.DrawWorld(camera, viewProj, target.height(), p.stats);
    p.particles.Draw(camera, viewProj, p.stats);
    target.Resolve();
}

void GlRenderer::DrawFrame(int width, int height)
{
    using Clock = std::chrono::steady_clock;
    Parts& p = *parts_;
    p.stats = {};
    // A window of size 0 is treated as one pixel, which keeps the sizes below valid.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const auto start = Clock::now();
    p.textures.SetMipmapLimit(QualitySettings::globalTextureMipmapLimit());

    // Sorting a copy leaves the order of Camera::allCameras() alone. The sort is stable, so
    // cameras of equal depth keep that order.
    p.cameras.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    std::stable_sort(p.cameras.begin(), p.cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : p.cameras) {
        // Cameras with a texture are drawn before the main view, so whatever shows their images
        // there or in the UI gets this frame's.
        if (!camera->targetTexture) continue;
        DrawView(*camera, p.targets.Get(*camera->targetTexture), false);
    }

    if (const Camera* main = Camera::main()) {
        const RenderPipelineAsset& pipeline = QualitySettings::renderPipeline();
        // A renderScale of 0.5 turns 1920x1080 into a 960x540 scene target, and a setting of 3 is
        // held at 2. The UI below still uses the full size.
        const float scale = std::clamp(pipeline.renderScale, 0.1f, 2.0f);
        p.sceneTarget.Resize(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
                             QualitySettings::antiAliasing(), true);
        DrawView(*main, p.sceneTarget, true);
        p.post.Apply(p.sceneTarget, width, height, PostProcessVolume::active(), *main, p.stats);
    } else {
        // Without a main camera the screen is cleared here; otherwise the UI would be drawn over
        // whatever the framebuffer held.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const auto sceneDone = Clock::now();
    p.ui.Draw(width, height, p.stats);
    p.stats.sceneSeconds = std::chrono::duration<double>(sceneDone - start).count();
    p.stats.uiSeconds = std::chrono::duration<double>(Clock::now() - sceneDone).count();
}

// OpenGL returns the bottom row first, so the rows are copied in reverse: with a height of 3, row
// 0 goes to row 2.
std::vector<unsigned char> GlRenderer::ReadPixels(int width, int height) const
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows must be packed without gaps to fit the buffer. With an alignment of 8, a row of 3
    // pixels (12 bytes) would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> pixels(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * y), row,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)));
    return pixels;
}

const RenderStats& GlRenderer::stats() const { return parts_->stats; }

} // namespace engine
