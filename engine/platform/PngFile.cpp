/*
 * Checks that the pixel buffer matches the image size, then hands it to stb_image_write.
 */
#include "engine/platform/PngFile.h"

#include <stb_image_write.h>

namespace engine {

bool PngFile::Write(const std::string& file, int width, int height, const std::vector<unsigned char>& rgba, std::string& error)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no frame to write";
        return false;
    }
    // The last argument is the row stride: four bytes a pixel, without padding.
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

} // namespace engine
