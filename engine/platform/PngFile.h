#pragma once
#include <string>
#include <vector>

namespace engine {

// Writes images as PNG files.
class PngFile {
public:
    // Writes RGBA8 pixels, top row first; false with the reason in error when the file cannot be written.
    static bool Write(const std::string& file, int width, int height, const std::vector<unsigned char>& rgba, std::string& error);
};

} // namespace engine
