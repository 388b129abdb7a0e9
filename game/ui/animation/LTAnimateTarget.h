#pragma once

// Which objects a stored preset is meant for.
enum class LTAnimateTarget { Parent = 0, AllChild = 1 };
