#pragma once

namespace engine {

// The mouse button of a pointer event; touches count as Left.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

} // namespace engine
