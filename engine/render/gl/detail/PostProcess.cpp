/*
 * Takes the finished scene image through an optional bloom chain and a final composite into the
 * default framebuffer. Bloom runs three passes at a quarter of the scene's width and height, going
 * back and forth between two targets because a pass must not read the texture it draws into. Init
 * has to succeed before Apply, as it makes the programs, the fallback texture and the fixed
 * sampler bindings.
 */
#include "engine/render/gl/detail/PostProcess.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/gl/detail/Shaders.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

PostProcess::~PostProcess()
{
    // GL ignores the name 0, so this also holds when Init failed before making them.
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteTextures(1, &black_);
}

bool PostProcess::Init(std::string& error)
{
    if (!bloomProgram_.Build(Shaders::fullscreenVertex, Shaders::bloomFragment, error) ||
        !compositeProgram_.Build(Shaders::fullscreenVertex, Shaders::compositeFragment, error))
        return false;
    glGenVertexArrays(1, &emptyVao_);
    const unsigned char pixel[4] = {0, 0, 0, 255};
    glGenTextures(1, &black_);
    glBindTexture(GL_TEXTURE_2D, black_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps, which this one-level texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // Sampler units are stored in the program, so setting them once here serves every later Apply.
    compositeProgram_.Use();
    glUniform1i(compositeProgram_.Uniform("uScene"), 0);
    glUniform1i(compositeProgram_.Uniform("uBloom"), 1);
    return true;
}

// The caller binds the target and sets the uniforms first. The source goes to the active texture
// unit, which Apply keeps at 0. The three vertices carry no attributes, yet a core profile still
// wants a vertex array bound.
void PostProcess::Pass(const GlProgram& program, GLuint source, RenderStats& stats)
{
    program.Use();
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

void PostProcess::Apply(const FrameTarget& scene, int width, int height, const PostProcessVolume* volume, const Camera& camera,
                        RenderStats& stats)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    // Stays in place when bloom is off, so the composite has a texture to sample on unit 1.
    GLuint bloom = black_;
    if (volume && volume->bloom && volume->bloomIntensity > 0.0f) {
        // A 1920x1080 scene gives 480x270; the lower bound keeps a tiny scene from asking for a
        // zero-sized target.
        const int w = std::max(scene.width() / 4, 1), h = std::max(scene.height() / 4, 1);
        bright_.Resize(w, h, 1, false);
        blurred_.Resize(w, h, 1, false);
        bloomProgram_.Use();
        glUniform1i(bloomProgram_.Uniform("uMode"), 0);
        glUniform1f(bloomProgram_.Uniform("uThreshold"), volume->bloomThreshold);
        bright_.Bind();
        Pass(bloomProgram_, scene.texture(), stats);
        glUniform1i(bloomProgram_.Uniform("uMode"), 1);
        // One texel along x, then one along y in the next pass: at 480 wide the step is 1/480.
        glUniform2f(bloomProgram_.Uniform("uStep"), 1.0f / static_cast<float>(w), 0.0f);
        blurred_.Bind();
        Pass(bloomProgram_, bright_.texture(), stats);
        glUniform2f(bloomProgram_.Uniform("uStep"), 0.0f, 1.0f / static_cast<float>(h));
        // The bright image has already been read into blurred_, so its target can be overwritten
        // with the final result.
        bright_.Bind();
        Pass(bloomProgram_, blurred_.texture(), stats);
        bloom = bright_.texture();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    compositeProgram_.Use();
    glUniform1f(compositeProgram_.Uniform("uBloomIntensity"), volume ? volume->bloomIntensity : 0.0f);
    glUniform1f(compositeProgram_.Uniform("uExposure"), volume ? volume->postExposure : 0.0f);
    // Maps -100..100 to a factor of 0..2 with 1 as neutral: a contrast of 50 gives 1.5.
    glUniform1f(compositeProgram_.Uniform("uContrast"), volume ? 1.0f + std::clamp(volume->contrast, -100.0f, 100.0f) / 100.0f : 1.0f);
    glUniform1f(compositeProgram_.Uniform("uSaturation"), volume ? 1.0f + std::clamp(volume->saturation, -100.0f, 100.0f) / 100.0f : 1.0f);
    const glm::vec3 filter = volume ? glm::vec3(volume->colorFilter) : glm::vec3(1.0f);
    glUniform3fv(compositeProgram_.Uniform("uFilter"), 1, glm::value_ptr(filter));
    // Brightness jumps smoothed: higher quality catches fainter edges.
    const float thresholds[] = {0.25f, 0.125f, 0.0625f};
    // The clamp keeps a quality outside the table on its nearest end; quality 1 picks 0.125, and
    // no antialiasing sends 0.
    const float edge =
        camera.antialiasing == CameraAntialiasing::None ? 0.0f : thresholds[std::clamp(static_cast<int>(camera.antialiasingQuality), 0, 2)];
    glUniform1f(compositeProgram_.Uniform("uEdgeThreshold"), edge);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bloom);
    // Unit 0 must be active again, because Pass binds the scene to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    Pass(compositeProgram_, scene.texture(), stats);
}

} // namespace engine::gl
