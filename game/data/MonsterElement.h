#pragma once

// The element of a monster species.
enum class MonsterElement { Normal = 0, Fire = 1, Water = 2, Grass = 3, Dark = 4, Ice = 5 };
