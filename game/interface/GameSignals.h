#pragma once
#include "engine/core/Event.h"

#include <cstdint>
#include <string>

// Reports sent up that need no answer: the lower folders raise them and the upper managers connect
// to them, with themselves as the owner so that they leave when destroyed.
class GameSignals {
public:
    // Raised with (achievement ID, amount) when something adds to an achievement's progress.
    inline static engine::Event<const std::string&, int> achievementProgress;
    // Raised with the amount when the museum's popularity rating gains.
    inline static engine::Event<float> ratingGained;
    // Raised with (item ID, instance id, rating increase) when a decoration with a rating increase is placed or restored as placed.
    inline static engine::Event<const std::string&, std::int64_t, float> ratingDecorationPlaced;
    // Raised with (item ID, instance id) when a placed decoration with a rating increase is picked up.
    inline static engine::Event<const std::string&, std::int64_t> ratingDecorationRemoved;
    // Raised with (quest ID, amount) when something adds to a quest's progress.
    inline static engine::Event<const std::string&, int> questProgress;
    // Raised with (item ID, amount) when the player obtains an item.
    inline static engine::Event<const std::string&, int> itemObtained;
    // Raised with (monster ID, amount) when the player obtains monsters: summoned, combined or granted.
    inline static engine::Event<const std::string&, int> monsterObtained;
    // Raised with (chapter, quest step) when a story cutscene timeline has finished.
    inline static engine::Event<int, int> timelineFinished;
};
