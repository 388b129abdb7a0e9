#pragma once

// Which stored value a stopped ping-pong loop is left at.
enum class PingPongValueSlot { ValueFrom = 0, ValueTo = 1, ValueFinal = 2 };
