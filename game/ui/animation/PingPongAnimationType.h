#pragma once

// What a ping-pong loop moves.
enum class PingPongAnimationType { LocalMovement = 0, LocalScale = 1, Color = 2 };
