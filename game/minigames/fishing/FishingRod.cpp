/*
 * Draws a fishing line by stretching one model between two transforms. SetLine and
 * DisableFishingLine only switch a flag and the model's visibility, while OnLateUpdate does the
 * stretching as long as the flag is set and all references are filled.
 */
#include "game/minigames/fishing/FishingRod.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

void FishingRod::Register()
{
    engine::TypeRegistry::Component<FishingRod>("FishingRod")
        .Field("fishingLine", &FishingRod::fishingLine)
        .Field("rodTip", &FishingRod::rodTip)
        .Field("lure", &FishingRod::lure)
        .Field("isLineActive", &FishingRod::isLineActive);
}

void FishingRod::SetLine(engine::Transform* lureTransform)
{
    lure = lureTransform;
    isLineActive = true;
    if (fishingLine) fishingLine->SetActive(true);
}

void FishingRod::DisableFishingLine()
{
    isLineActive = false;
    if (fishingLine) fishingLine->SetActive(false);
}

void FishingRod::OnLateUpdate()
{
    if (!isLineActive || !lure || !rodTip || !fishingLine) return;
    const glm::vec3 from = rodTip->position();
    const glm::vec3 to = lure->position();
    const float length = glm::length(to - from);
    // Coinciding ends have no direction, and the division below would put NaN into the rotation.
    if (length <= 0.0f) return;
    engine::Transform* line = fishingLine->transform();
    // The midpoint suits a model centred on its origin: ends 4 apart place it 2 from each.
    line->SetPosition((from + to) * 0.5f);
    line->SetRotation(glm::quatLookAt((to - from) / length, glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 scale = line->localScale();
    line->SetLocalScale({scale.x, scale.y, length});
}
