#pragma once

// The museum's popularity rating as the layers beneath the museum see it. The popularity manager
// implements it and registers its implementation.
class PopularityRating {
public:
    virtual ~PopularityRating() = default;
    // Adds to the rating (levels up when a threshold is reached).
    virtual void AddRating(float amount) = 0;

    // Makes the implementation the one in use (null: none).
    static void Register(PopularityRating* implementation);
    // The implementation in use, or null when no popularity manager registered one.
    static PopularityRating* Registered();
};
