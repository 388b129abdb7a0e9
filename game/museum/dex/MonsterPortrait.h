#pragma once
#include "engine/ui/Sprite.h"

#include <string>

#include <glm/vec4.hpp>

namespace engine {
class Image;
class Label;
} // namespace engine
class MonsterDataItem;

// How a monster's picture is drawn in the dex: its sprite in white when discovered and as a black
// silhouette when not; a monster without a sprite gets a coloured tile with its name's first letter
// ("?" while undiscovered, on a black tile).
class MonsterPortrait {
public:
    // Shown on a tile without a sprite while the monster is undiscovered.
    static constexpr const char* kUndiscoveredLetter = "?";

    // Draws the picture on the image and, for a missing sprite, the letter on the label (hidden otherwise).
    static void Paint(engine::Image* image, engine::Label* letterLabel, const engine::Sprite& sprite, bool discovered,
                      const std::string& letter, glm::vec4 tileColour);
    // The first letter of the monster's name in the language in use (of its ID when it has no name), upper case.
    static std::string LetterOf(const MonsterDataItem& monster);
};
