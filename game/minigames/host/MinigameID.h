#pragma once

// The minigames that switch colliders off through the scene's minigame host while they are played.
enum class MinigameID { MinigameFishing = 0, MinigameTreasureHunt = 1, MinigameObstacleCourse = 2 };
