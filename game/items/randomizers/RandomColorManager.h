#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

#include <glm/vec4.hpp>

// Skin and hair colours to draw from at random.
class RandomColorManager : public engine::Behaviour {
public:
    // The skin colours.
    std::vector<glm::vec4> skinColors;
    // The hair colours.
    std::vector<glm::vec4> hairColors;

    // A skin colour chosen at random; white when there is none.
    glm::vec4 GetRandomSkinColor() const { return Pick(skinColors); }
    // A hair colour chosen at random; white when there is none.
    glm::vec4 GetRandomHairColor() const { return Pick(hairColors); }

    // Adds the type to the content registry.
    static void Register();

private:
    static glm::vec4 Pick(const std::vector<glm::vec4>& colors);
};
