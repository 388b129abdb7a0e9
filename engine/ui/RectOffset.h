#pragma once

namespace engine {

// Padding inside a layout group's rect, in canvas units.
struct RectOffset {
    // Left padding.
    float left = 0.0f;
    // Right padding.
    float right = 0.0f;
    // Top padding.
    float top = 0.0f;
    // Bottom padding.
    float bottom = 0.0f;
};

} // namespace engine
