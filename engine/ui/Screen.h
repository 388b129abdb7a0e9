#pragma once
#include <glm/vec2.hpp>

namespace engine {

// The size of the screen in pixels that the canvases cover (1920 x 1080 until a front end sets it).
// Screen points are pixels from the bottom-left corner, y up.
class Screen {
public:
    // Width in pixels.
    static int width();
    // Height in pixels.
    static int height();
    // Width and height in pixels.
    static glm::vec2 size();
    // Sets the size (each at least 1 pixel).
    static void SetSize(int width, int height);
};

} // namespace engine
