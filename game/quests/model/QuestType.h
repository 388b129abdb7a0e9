#pragma once

// Whether a quest belongs to the main line or is a side quest (its journal tab and its claim counter).
enum class QuestType { MainQuest = 0, SideQuest = 1 };
