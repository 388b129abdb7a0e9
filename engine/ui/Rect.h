#pragma once
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    // Lower-left x.
    float x = 0.0f;
    // Lower-left y.
    float y = 0.0f;
    // Width.
    float width = 0.0f;
    // Height.
    float height = 0.0f;

    // Left edge.
    float xMin() const { return x; }
    // Bottom edge.
    float yMin() const { return y; }
    // Right edge.
    float xMax() const { return x + width; }
    // Top edge.
    float yMax() const { return y + height; }
    // Lower-left corner.
    glm::vec2 min() const { return {x, y}; }
    // Upper-right corner.
    glm::vec2 max() const { return {x + width, y + height}; }
    // Width and height.
    glm::vec2 size() const { return {width, height}; }
    // Middle point.
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // True when the point lies inside or on the edge.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

} // namespace engine
