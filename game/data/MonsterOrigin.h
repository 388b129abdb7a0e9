#pragma once

// Where a monster species comes from.
enum class MonsterOrigin { OrientHill = 0, EnchantedForest = 1, WinterVillage = 2, Special = 101, Evolution = 102 };
