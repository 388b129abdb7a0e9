#pragma once
#include "engine/render/gl/detail/Gl.h"

#include <string>

namespace engine::gl {

// A linked vertex + fragment shader program.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the compiler's log in error.
    bool Build(const char* vertex, const char* fragment, std::string& error);
    // Makes it the current program.
    void Use() const { glUseProgram(id_); }
    // The location of a uniform (-1 when the program has none of that name).
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

} // namespace engine::gl
