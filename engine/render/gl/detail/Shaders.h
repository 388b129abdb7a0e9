/*
 * Declares the shader texts as constant pointers to string literals, which live as long as the
 * program and are never freed; a vertex and a fragment text are built together into one program.
 */
#pragma once

namespace engine::gl {

// GLSL 3.30 sources of every program the renderer uses.
struct Shaders {
    static const char* const meshVertex;
    static const char* const meshFragment;
    static const char* const shadowVertex;
    static const char* const shadowFragment;
    static const char* const fullscreenVertex;
    static const char* const skyFragment;
    static const char* const bloomFragment;
    static const char* const compositeFragment;
    static const char* const uiVertex;
    static const char* const uiFragment;
    static const char* const particleVertex;
    static const char* const particleFragment;
};

} // namespace engine::gl
