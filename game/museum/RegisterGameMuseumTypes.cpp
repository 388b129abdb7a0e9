/*
 * Gathers the registration of the museum's types in one function, so that startup code needs a
 * single call. Types are either registered directly through their own static Register or in bulk
 * through a group function such as RegisterRoomTypes. The function keeps no state and returns
 * nothing, so a caller gets no report of success from it. A new museum type needs its header
 * included here and a call below, unless one of the group functions already takes care of it.
 */
#include "game/museum/RegisterGameMuseumTypes.h"

#include "game/museum/achievements/AchievementData.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/achievements/UIAchievementCard.h"
#include "game/museum/achievements/UIAchievementScript.h"
#include "game/museum/cases/DisplayCaseExteriorData.h"
#include "game/museum/cases/DisplayCaseInteriorData.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/cases/DisplayCaseMonsterValueData.h"
#include "game/museum/cases/DisplayCaseScript.h"
#include "game/museum/cases/OnTriggerInteractDisplay.h"
#include "game/museum/casescreen/RegisterCaseScreenTypes.h"
#include "game/museum/combine/RegisterCombineTypes.h"
#include "game/museum/dex/UIMonsterDexPrefabScript.h"
#include "game/museum/dex/UIMonsterDexScript.h"
#include "game/museum/dex/UIMonsterInfoScript.h"
#include "game/museum/income/MuseumPassiveIncomeManager.h"
#include "game/museum/income/MuseumTicketPriceMultiplierScript.h"
#include "game/museum/lootbox/RegisterLootboxTypes.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/museum/pedestrians/Pedestrian.h"
#include "game/museum/pedestrians/PedestrianSpawner.h"
#include "game/museum/pedestrians/PedestrianSystemManager.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/museum/popularity/LevelProperty.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/museum/popularity/MuseumPopularityUI.h"
#include "game/museum/popularity/MuseumRatingMultiplierScript.h"
#include "game/museum/research/MonsterResearchScript.h"
#include "game/museum/rooms/RegisterRoomTypes.h"
#include "game/museum/shop/AddBagInventorySlotScript.h"
#include "game/museum/shop/BattleCupLimitedItemToReset.h"
#include "game/museum/shop/DestroyBuildItemScript.h"
#include "game/museum/shop/InteractionResetSpecialLimitedItem.h"
#include "game/museum/shop/OnTriggerBuyBuildItem.h"
#include "game/museum/shop/OnTriggerBuyUnlock.h"
#include "game/museum/summon/ItemSlotSummon.h"
#include "game/museum/summon/OnTriggerSummon.h"
#include "game/museum/summon/SummonAreaScript.h"
#include "game/museum/visitors/RegisterVisitorTypes.h"

// Runs straight through with no condition, so each call is made once per call of this function.
void RegisterGameMuseumTypes()
{
    MonsterManager::Register();
    OnTriggerBuyBuildItem::Register();
    OnTriggerBuyUnlock::Register();
    DestroyBuildItemScript::Register();
    BattleCupLimitedItemToReset::Register();
    InteractionResetSpecialLimitedItem::Register();
    AddBagInventorySlotScript::Register();
    JarScript::Register();
    DisplayCaseMonsterValueData::Register();
    DisplayCaseExteriorData::Register();
    DisplayCaseInteriorData::Register();
    DisplayCaseScript::Register();
    DisplayCaseManager::Register();
    OnTriggerInteractDisplay::Register();
    // A group function: types added to that group belong in its own list and not in this one.
    RegisterCaseScreenTypes();
    MonsterResearchScript::Register();
    SummonAreaScript::Register();
    ItemSlotSummon::Register();
    OnTriggerSummon::Register();
    // The asset type comes before the manager, whose listAchievementData field holds entries of
    // that type.
    AchievementData::Register();
    AchievementManager::Register();
    UIAchievementCard::Register();
    UIAchievementScript::Register();
    // Another group call, placed between the achievement types and the dex types.
    RegisterCombineTypes();
    UIMonsterInfoScript::Register();
    UIMonsterDexPrefabScript::Register();
    UIMonsterDexScript::Register();
    // These four are qualified with PedestrianSystem, so the scope has to be written out here.
    PedestrianSystem::Waypoint::Register();
    PedestrianSystem::Pedestrian::Register();
    PedestrianSystem::PedestrianSystemManager::Register();
    PedestrianSystem::PedestrianSpawner::Register();
    // Covers the room types as a group, while the popularity and income types after it are listed
    // singly.
    RegisterRoomTypes();
    LevelProperty::Register();
    MuseumPopularityManager::Register();
    MuseumPopularityUI::Register();
    MuseumRatingMultiplierScript::Register();
    MuseumPassiveIncomeManager::Register();
    MuseumTicketPriceMultiplierScript::Register();
    // The last two calls hand over to the visitor and lootbox groups, which keep their own lists.
    RegisterVisitorTypes();
    RegisterLootboxTypes();
}
