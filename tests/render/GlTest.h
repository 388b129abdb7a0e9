#pragma once
#include "engine/core/Loop.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec4.hpp>

// A hidden window with an OpenGL 3.3 core context and a renderer in it; skipped without a display.
class GlTest : public ::testing::Test {
protected:
    static constexpr int width = 320;
    static constexpr int height = 180;

    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the GL tests need one (run them under xvfb-run)";
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(context_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<engine::GlRenderer>();
        std::string error;
        ASSERT_TRUE(renderer_->Init(error)) << error;
    }

    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::RenderSettings::Reset();
        engine::QualitySettings::Reset();
        renderer_.reset();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        // SDL stays initialised: the display and the GL driver stay loaded until the process ends,
        // so the leak checker can name (and pass over) what they keep.
    }

    // Draws one frame and keeps its pixels.
    void Render()
    {
        renderer_->DrawFrame(width, height);
        pixels_ = renderer_->ReadPixels(width, height);
    }
    // A pixel of the last frame (x from the left, y from the top), 0..1 per channel.
    glm::vec4 Pixel(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
        return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
    }
    const engine::GlRenderer& renderer() const { return *renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::vector<unsigned char> pixels_;
};
