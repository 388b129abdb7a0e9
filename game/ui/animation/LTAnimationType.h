#pragma once

// The property an animation preset moves.
enum class LTAnimationType { None = 0, LocalMovement = 1, LocalRotate = 2, Scale = 3, Alpha = 4 };
