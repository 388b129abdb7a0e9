#pragma once

// The periods of the day in which a quest can be marked and done.
enum class QuestAvailableTime { AllTheTime = 0, MorningOnly = 1, NoonOnly = 2, EveningOnly = 3, NightOnly = 4 };
