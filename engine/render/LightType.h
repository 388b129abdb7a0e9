#pragma once

namespace engine {

// How a light shines: from far away in one direction, from a point, or in a cone.
enum class LightType { Directional = 0, Point = 1, Spot = 2 };

// The shadows a light casts.
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

} // namespace engine
