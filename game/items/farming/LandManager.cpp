/*
 * Waits for the game manager, then gives each plot in the scene its saved growth record.
 */
#include "game/items/farming/LandManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/items/farming/Land.h"
#include "game/items/farming/PlantSystem.h"

void LandManager::OnStart()
{
    GameManager::WaitUntilInitialize([self = engine::Ref<LandManager>(this)] {
        // The callback can run later than OnStart, so the reference is tested before use.
        if (self) self->BindLands();
    });
}

void LandManager::BindLands()
{
    PlantSystem* system = PlantSystem::Instance();
    // Empty entries in lands are skipped.
    for (const auto& land : lands)
        if (land) land->SetLand(system->GetLandData(land->landID));
}

void LandManager::Register() { engine::TypeRegistry::Component<LandManager>("LandManager").Field("lands", &LandManager::lands); }
