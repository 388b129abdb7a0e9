#pragma once

namespace engine {

// Which shadows are drawn at all.
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

} // namespace engine
