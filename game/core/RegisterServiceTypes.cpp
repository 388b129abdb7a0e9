#include "game/core/CooldownManager.h"
#include "game/core/ItemDropChances.h"
#include "game/core/SceneChanger.h"

namespace {

const bool registered = [] {
    CooldownManager::Register();
    ItemDropChances::Register();
    SceneChanger::Register();
    return true;
}();

} // namespace
