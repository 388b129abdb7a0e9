#pragma once

namespace engine {

// Tags with a fixed meaning.
class Tags {
public:
    // The default tag.
    static constexpr const char* Untagged = "Untagged";
    // The player's body.
    static constexpr const char* Player = "Player";
    // Objects the interaction probe can target.
    static constexpr const char* Interactable = "Interactable";
    // Ladders.
    static constexpr const char* Climbable = "Climbable";
};

} // namespace engine
