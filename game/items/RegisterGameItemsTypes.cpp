#include "game/items/InventoryManager.h"

namespace {

const bool registered = [] {
    InventoryManager::Register();
    return true;
}();

} // namespace
