#pragma once
#include "engine/render/RenderStats.h"
#include "engine/render/gl/detail/FrameTarget.h"
#include "engine/render/gl/detail/GlProgram.h"

#include <string>

namespace engine {
class Camera;
class PostProcessVolume;
} // namespace engine

namespace engine::gl {

// Brings the scene image to the screen at full size, with the running volume's colour grade and
// bloom (none without a volume).
class PostProcess {
public:
    PostProcess() = default;
    ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    // Builds the programs; false with the reason.
    bool Init(std::string& error);
    // Draws the scene texture into the default framebuffer of this size, smoothing edges as the camera asks.
    void Apply(const FrameTarget& scene, int width, int height, const PostProcessVolume* volume, const Camera& camera, RenderStats& stats);

private:
    void Pass(const GlProgram& program, GLuint source, RenderStats& stats);

    GlProgram bloomProgram_, compositeProgram_;
    FrameTarget bright_, blurred_;
    GLuint emptyVao_ = 0, black_ = 0;
};

} // namespace engine::gl
