#pragma once

// One row of the popularity level table: the level and the rating that completes it.
struct LevelProperty {
    // Adds the record type to the content registry.
    static void Register();

    // The level number.
    int level = 1;
    // Rating needed to complete this level.
    int requiredRatingThisLevel = 0;
};
