#pragma once

// The periods of the day.
enum class DayPeriod { Morning = 0, Noon = 1, Evening = 2, Night = 3 };
