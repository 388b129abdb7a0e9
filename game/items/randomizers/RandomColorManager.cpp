/*
 * Draws a colour from the list it is given, each entry with the same chance, so a colour listed
 * twice comes up twice as often.
 */
#include "game/items/randomizers/RandomColorManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"

void RandomColorManager::Register()
{
    engine::TypeRegistry::Component<RandomColorManager>("RandomColorManager")
        .Field("skinColors", &RandomColorManager::skinColors)
        .Field("hairColors", &RandomColorManager::hairColors);
}

glm::vec4 RandomColorManager::Pick(const std::vector<glm::vec4>& colors)
{
    if (colors.empty()) return glm::vec4(1.0f);
    return colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
}
