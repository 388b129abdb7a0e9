#include "game/ui/SceneLoadManager.h"

namespace {

const bool registered = [] {
    SceneLoadManager::Register();
    return true;
}();

} // namespace
