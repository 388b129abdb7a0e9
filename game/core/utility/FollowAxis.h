#pragma once

// Which Euler angle of the followed object an angle copies (none: it keeps its own).
enum class FollowAxis { none = 0, X = 1, Y = 2, Z = 3 };
