#include "game/museum/RegisterGameMuseumTypes.h"

#include "game/museum/monsters/MonsterManager.h"

void RegisterGameMuseumTypes() { MonsterManager::Register(); }
