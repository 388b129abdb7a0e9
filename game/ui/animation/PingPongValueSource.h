#pragma once

// Where a ping-pong value comes from: the object or the component.
enum class PingPongValueSource { Object = 0, CustomValue = 1 };
