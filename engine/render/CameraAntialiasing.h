#pragma once

namespace engine {

// A camera's post-frame anti-aliasing.
enum class CameraAntialiasing { None = 0, FastApproximate = 1, SubpixelMorphological = 2 };

// The quality of a camera's anti-aliasing.
enum class AntialiasingQuality { Low = 0, Medium = 1, High = 2 };

} // namespace engine
