#pragma once

// Kinds an entity can carry at once, one bit each, tested by trigger filters.
enum class EntityFlags { PlayerSpawnPedRadius = 1, Trash = 2, Sell = 4, BasketBall = 8 };
