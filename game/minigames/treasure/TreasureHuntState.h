#pragma once

// The states of a treasure hunt game.
enum class TreasureHuntState { IDLE = 0, STARTING = 1, GAMEPLAY = 2, ENDING = 3 };
