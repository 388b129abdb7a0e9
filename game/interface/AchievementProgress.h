#pragma once
#include "game/interface/Registration.h"

#include <string>
#include <vector>

// The achievements as the layers beneath the achievement manager ask for them (progress is reported
// through GameSignals). The achievement manager implements it and registers while it lives.
class AchievementProgress : public Registration<AchievementProgress> {
public:
    virtual ~AchievementProgress() = default;
    // The IDs of the achievement definitions, in their authored order.
    virtual std::vector<std::string> AchievementIDs() const = 0;
};
