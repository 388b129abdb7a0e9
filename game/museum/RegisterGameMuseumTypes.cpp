#include "game/museum/RegisterGameMuseumTypes.h"

#include "game/museum/achievements/AchievementData.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/achievements/UIAchievementCard.h"
#include "game/museum/achievements/UIAchievementScript.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/monsters/MonsterManager.h"

void RegisterGameMuseumTypes()
{
    MonsterManager::Register();
    JarScript::Register();
    AchievementData::Register();
    AchievementManager::Register();
    UIAchievementCard::Register();
    UIAchievementScript::Register();
}
