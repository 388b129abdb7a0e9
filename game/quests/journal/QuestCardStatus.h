#pragma once

// Where a journal card stands: listed as active, upcoming or completed, or not shown.
enum class QuestCardStatus { Active = 0, Upcoming = 1, Inactive = 2, Invisible = 3 };
