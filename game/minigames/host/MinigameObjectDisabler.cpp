/*
 * Describes the record and the MinigameID enumeration to the content registry; the names and
 * numbers are written out by hand, so they must be kept equal to those in MinigameID.h.
 */
#include "game/minigames/host/MinigameObjectDisabler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"

void MinigameObjectDisabler::Register()
{
    engine::TypeRegistry::Enum<MinigameID>({{"MinigameFishing", 0}, {"MinigameTreasureHunt", 1}, {"MinigameObstacleCourse", 2}});
    engine::TypeRegistry::Record<MinigameObjectDisabler>("MinigameObjectDisabler")
        .Field("minigameID", &MinigameObjectDisabler::minigameID)
        .Field("objectToDisable", &MinigameObjectDisabler::objectToDisable);
}
