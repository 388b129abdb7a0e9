#include "game/museum/MonsterManager.h"

namespace {

const bool registered = [] {
    MonsterManager::Register();
    return true;
}();

} // namespace
