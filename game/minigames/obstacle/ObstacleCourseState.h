#pragma once

// The states of an obstacle course game.
enum class ObstacleCourseState { IDLE = 0, STARTING = 1, GAMEPLAY = 2, ENDING = 3 };
