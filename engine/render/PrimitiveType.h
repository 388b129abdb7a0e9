#pragma once

namespace engine {

// The built-in shapes a mesh filter can draw.
enum class PrimitiveType { None = 0, Box = 1, Sphere = 2, Capsule = 3, Cylinder = 4, Plane = 5 };

} // namespace engine
