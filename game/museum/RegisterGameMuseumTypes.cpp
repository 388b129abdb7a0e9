#include "game/museum/RegisterGameMuseumTypes.h"

#include "game/museum/MonsterManager.h"

void RegisterGameMuseumTypes() { MonsterManager::Register(); }
