#pragma once
#include <string>
#include <vector>

// Achievement progress as the layers beneath the achievement manager see it. The achievement manager
// implements it and registers its implementation.
class AchievementProgress {
public:
    virtual ~AchievementProgress() = default;
    // The IDs of the achievement definitions, in their authored order.
    virtual std::vector<std::string> AchievementIDs() const = 0;
    // Adds to an achievement's saved progress.
    virtual void AddAchievementProgress(const std::string& achievementID, int amount) = 0;

    // Makes the implementation the one in use (null: none).
    static void Register(AchievementProgress* implementation);
    // The implementation in use, or null when no achievement manager registered one.
    static AchievementProgress* Registered();
};
