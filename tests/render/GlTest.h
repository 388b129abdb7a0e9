#pragma once
#include "engine/core/Loop.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"
#include "support/ForeignAllocations.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

// A hidden window with an OpenGL 3.3 core context and a renderer in it; skipped without a display.
class GlTest : public ::testing::Test {
protected:
    // A window of the size in pixels.
    explicit GlTest(int windowWidth = 320, int windowHeight = 180) : width(windowWidth), height(windowHeight) {}

    const int width;
    const int height;

    void SetUp() override
    {
        const bool display = [] {
            support::ForeignAllocations foreign;
            return engine::Window::DisplayAvailable();
        }();
        if (!display) GTEST_SKIP() << "no display: the drawing tests need one (run them under xvfb-run)";
        engine::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.hidden = true;
        std::string error;
        {
            support::ForeignAllocations foreign;
            ASSERT_TRUE(window_.Open(settings, error)) << error;
        }
        ASSERT_EQ(window_.drawableSize(), glm::ivec2(width, height)) << "the frame is read at the size asked for";
        renderer_ = std::make_unique<engine::GlRenderer>();
        bool ready = false;
        {
            // The GL driver keeps what it allocates for shaders and draws (see Render).
            support::ForeignAllocations foreign;
            ready = renderer_->Init(error);
        }
        ASSERT_TRUE(ready) << error;
    }

    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::RenderSettings::Reset();
        engine::QualitySettings::Reset();
        renderer_.reset();
    }

    // Draws one frame and keeps its pixels. The software GL driver keeps some of what it allocates
    // while drawing and unloads before the leak check can name it, so drawing is left out of that
    // check (the address and behaviour checks still run).
    void Render()
    {
        support::ForeignAllocations foreign;
        renderer_->DrawFrame(width, height);
        pixels_ = renderer_->ReadPixels(width, height);
    }
    // The last frame's pixels, RGBA8, top row first.
    const std::vector<unsigned char>& Pixels() const { return pixels_; }
    // What the renderer did in the last frame.
    const engine::RenderStats& Stats() const { return renderer_->stats(); }
    // The pixel (x from the left, y from the top) where the camera shows a world point.
    glm::ivec2 PixelOf(const engine::Camera& camera, glm::vec3 world) const
    {
        const glm::vec4 clip = camera.projectionMatrix(float(width) / float(height)) * camera.viewMatrix() * glm::vec4(world, 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {int((ndc.x * 0.5f + 0.5f) * width), int((0.5f - ndc.y * 0.5f) * height)};
    }
    // A pixel of the last frame (x from the left, y from the top), 0..1 per channel.
    glm::vec4 Pixel(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
        return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
    }

private:
    engine::Window window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::vector<unsigned char> pixels_;
};
