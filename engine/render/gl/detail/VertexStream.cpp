/*
 * Keeps one vertex array and one buffer whose storage is replaced at each upload. Init must run
 * first, then Attribute while both are still bound, then Upload before each draw.
 */
#include "engine/render/gl/detail/VertexStream.h"

#include <algorithm>

namespace engine::gl {

// GL ignores the name 0, so a stream that was never initialised deletes nothing.
VertexStream::~VertexStream()
{
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void VertexStream::Init()
{
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void VertexStream::Attribute(GLuint index, GLint count, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
}

void VertexStream::Upload(const void* data, std::size_t bytes)
{
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Growth at least doubles: from 1000 bytes, a need of 1200 gives 2000 and a need of 3000 gives
    // 3000.
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    // Asking for new storage with no data lets the driver keep the old contents for draws still in
    // flight, instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

} // namespace engine::gl
