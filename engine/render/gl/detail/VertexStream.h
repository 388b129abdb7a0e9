#pragma once
#include "engine/render/gl/detail/Gl.h"

#include <cstddef>

namespace engine::gl {

// A vertex array with one buffer that is filled anew for each draw, growing as needed.
class VertexStream {
public:
    VertexStream() = default;
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Makes the array and its buffer; both stay bound for the attributes that follow.
    void Init();
    // Declares attribute index as count floats at a byte offset in vertices of stride bytes.
    static void Attribute(GLuint index, GLint count, std::size_t stride, std::size_t offset);
    // Binds the array and puts these bytes at the start of its buffer.
    void Upload(const void* data, std::size_t bytes);
    // Binds the array.
    void Bind() const { glBindVertexArray(vao_); }

private:
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace engine::gl
