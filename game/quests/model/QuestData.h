#pragma once
#include <string>
#include <utility>

// The progress of one quest: -1 until it starts, then counting up without an upper bound.
struct QuestData {
    // The quest's ID.
    std::string QuestID;
    // -1: not started; 0: just started.
    int CurrentProgress = -1;
    // Set once the quest is claimed.
    bool isClaimed = false;

    QuestData() = default;
    // A record of the quest with that progress and claimed flag.
    QuestData(std::string id, int progress, bool claimed) : QuestID(std::move(id)), CurrentProgress(progress), isClaimed(claimed) {}

    // True once the progress is 0 or more.
    bool IsStarted() const { return CurrentProgress >= 0; }
    // Adds n (any value) to the progress.
    void AddProgress(int n) { CurrentProgress += n; }
};
