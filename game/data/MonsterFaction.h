#pragma once

// The faction of a monster species.
enum class MonsterFaction { Spirit = 0, Beast = 1, Desert = 2, Orient = 3, Unknown = 4 };
