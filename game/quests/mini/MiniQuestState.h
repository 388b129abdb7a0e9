#pragma once

// Where an accepted mini-quest stands.
enum class MiniQuestState { Available = 0, OnProgress = 1, Completed = 2, Claimed = 3 };
