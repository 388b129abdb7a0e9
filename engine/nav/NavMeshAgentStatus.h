#pragma once

namespace engine {

// How an agent's walk to its destination stands: Idle before any, Walking on the way, then Arrived
// (within the arrival radius), PathComplete (the path ended farther away) or Stuck (no path, or no progress).
enum class NavMeshAgentStatus { Idle = 0, Walking = 1, Arrived = 2, PathComplete = 3, Stuck = 4 };

} // namespace engine
