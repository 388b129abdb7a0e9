#pragma once
#include "engine/render/gl/detail/Gl.h"

#include <map>
#include <string>

namespace engine::gl {

// Textures read from PNG files in content, kept once loaded; a missing file gives white (one warning).
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A 1 x 1 white texture.
    GLuint white();
    // The texture of a content path without extension (".png" is added), or white.
    GLuint Get(const std::string& path);
    // Size in pixels of a loaded texture (0, 0 for white or unknown).
    void Size(GLuint texture, int& width, int& height) const;
    // Skips this many mip levels on every texture (0: full size).
    void SetMipmapLimit(int limit);

private:
    struct Entry {
        GLuint id = 0;
        int width = 0, height = 0;
    };
    std::map<std::string, Entry, std::less<>> textures_;
    GLuint white_ = 0;
    int mipmapLimit_ = 0;
};

} // namespace engine::gl
