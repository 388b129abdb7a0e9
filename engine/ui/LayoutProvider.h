#pragma once
#include <glm/vec2.hpp>

namespace engine {

// A component that knows the size its element would like (labels, layout groups).
class LayoutProvider {
public:
    virtual ~LayoutProvider() = default;
    // The preferred width and height in canvas units.
    virtual glm::vec2 preferredSize() const = 0;
    // False while the provider is switched off (its element then keeps its rect size).
    virtual bool providesLayout() const = 0;
};

} // namespace engine
