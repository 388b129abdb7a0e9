#include "game/museum/RegisterGameMuseumTypes.h"

#include "game/museum/monsters/JarScript.h"
#include "game/museum/monsters/MonsterManager.h"

void RegisterGameMuseumTypes()
{
    MonsterManager::Register();
    JarScript::Register();
}
