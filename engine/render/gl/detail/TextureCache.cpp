/*
 * Loads PNG files into mipmapped textures on first request and hands out their ids from a map
 * keyed by path. Failures are kept in the map too, as entries with id 0 that stand for the shared
 * white texture. The cache owns every id and deletes them at its end, so it must go while the GL
 * context is still current.
 */
#include "engine/render/gl/detail/TextureCache.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"

#include <algorithm>

#include <stb_image.h>

namespace engine::gl {

namespace {
// Skips mip levels, never past the smallest one the texture has.
void ApplyMipmapLimit(GLuint id, int width, int height, int limit)
{
    // Counts the halvings down to one pixel: 256 x 64 has 8 as its smallest level, so a limit of
    // 10 becomes 8.
    int top = 0;
    for (int size = std::max(width, height); size > 1; size /= 2) ++top;
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::min(limit, top));
}
} // namespace

TextureCache::~TextureCache()
{
    for (auto& [path, entry] : textures_)
        if (entry.id) glDeleteTextures(1, &entry.id);
    if (white_) glDeleteTextures(1, &white_);
}

GLuint TextureCache::white()
{
    if (!white_) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

GLuint TextureCache::Get(const std::string& path)
{
    if (path.empty()) return white();
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.id ? it->second.id : white();
    // The entry goes in before loading, so a failed path is found next time with id 0 and neither
    // read nor warned about again.
    Entry& entry = textures_[path];
    std::string error;
    auto file = Content::Resolve(path, {".png"}, error);
    if (!file) {
        Log::Warning("texture '{}' is not drawn: {}", path, error);
        return white();
    }
    // GL takes the lowest row first, PNG stores the top one first. The setting is global to
    // stb_image and stays on for later loads.
    stbi_set_flip_vertically_on_load(1);
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, which the upload below counts on.
    unsigned char* pixels = stbi_load(file->c_str(), &entry.width, &entry.height, &channels, 4);
    if (!pixels) {
        Log::Warning("texture '{}' is not drawn: {}", Content::DisplayName(*file), stbi_failure_reason());
        return white();
    }
    glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Comes after the mipmaps are made, because they are generated from the base level this call
    // raises.
    ApplyMipmapLimit(entry.id, entry.width, entry.height, mipmapLimit_);
    return entry.id;
}

void TextureCache::Size(GLuint texture, int& width, int& height) const
{
    // Stays 0, 0 for white, which is not in the map. The sizes are those of the full image,
    // whatever the mip limit.
    width = height = 0;
    for (const auto& [path, entry] : textures_)
        if (entry.id == texture) width = entry.width, height = entry.height;
}

void TextureCache::SetMipmapLimit(int limit)
{
    if (limit == mipmapLimit_) return;
    mipmapLimit_ = limit;
    // Updates what is loaded already; later textures take the stored limit in Get.
    for (auto& [path, entry] : textures_)
        if (entry.id) ApplyMipmapLimit(entry.id, entry.width, entry.height, limit);
}

} // namespace engine::gl
