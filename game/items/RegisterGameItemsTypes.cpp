#include "game/items/Chest.h"
#include "game/items/ChestSceneInstance.h"
#include "game/items/InventoryManager.h"

namespace {

const bool registered = [] {
    InventoryManager::Register();
    Chest::Register();
    ChestSceneInstance::Register();
    return true;
}();

} // namespace
