#pragma once

namespace engine {

// Where a layout group places its children inside its padded rect when they do not fill it, and where a label sets its text.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

} // namespace engine
